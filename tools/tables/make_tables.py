#!/usr/bin/env python3
"""Writes the game's data tables (content/Datas/*.txt) and checks them against each other.

Run from anywhere: python3 tools/tables/make_tables.py
The output is committed; edit the data here and run the script again.
"""

import os
import re
import sys

sys.dont_write_bytecode = True

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from countries import COUNTRIES, player_names  # noqa: E402
from texts import COLUMNS, PLACEHOLDER_KEYS, TEXTS  # noqa: E402

OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "Datas")

WEAPON_ENUM = [
    "M1911", "M9", "CZ83", "DesertEagle", "DesertEagleGOLD", "AKMS", "M4A1", "P90", "MK14", "M134",
    "MP5", "RPD", "M4PRO", "SCAR", "HK121", "AKMSPRO", "M134GOLD", "M40A5", "AWM", "PDW",
    "Beretta", "QBU88", "RPG", "Helmet", "Boots", "Grenade", "BloodPack", "RPGbullet", "MAC10",
    "UMP", "M4", "AUG", "M870", "BOW", "XM1014", "CROSSBOW", "MGL140", "Dagger", "Knife", "Axe",
    "Baton", "Katana", "AWP", "TRG42", "M200",
]
PROP_ENUM = ["Grenade", "Fragments", "BloodPack", "Gold", "LargeGold", "RPGbullet", "Helmet",
             "Boots", "Bullet", "RemoveAds", "GrenadeMore"]
BOX_ENUM = ["GoldBox", "SilverBox", "IronBox"]

PISTOL, ASSAULT, SNIPER, RPG, PROP, ZOMBIE, KNIFE = range(7)
FRAGMENTS, GOLD, RECHARGE, SIGNIN, GIFTPACK, DEFAULT = range(6)

# Scenes the map tables name; each is also a text key (shown as the map's title).
PVE_SCENES = ["AisleWay", "Factory", "SnowWorld", "StoreHouse", "Dustdesert", "India"]


def weapon(name, display, wtype, damage, magazine, ammo, rng, rate, move, price, approach, level,
           frags=0, seq=0, trial=0):
    # PVE enemies grow tougher with the level number, so PVE damage runs half again higher.
    return {
        "Name": name, "DisplayName": display, "TryWeapon": trial, "WeaponType": wtype,
        "UnlockSequence": seq, "FragmentsNumber": frags, "Damage": damage,
        "MagazineCapacity": magazine, "Ammo": ammo, "Range": rng, "FireRate": rate,
        "MoveSpeedBonus": move, "Price": price, "Approach": ",".join(str(a) for a in approach),
        "PVEDamage": damage * 3 // 2, "WeaponLevel": level,
    }


# Rows follow the weapon enumeration. Fire rates are whole shots per second because the shop
# prints them as "<rate>.0/s". Walk speed is five times MoveSpeedBonus.
WEAPONS = [
    weapon("M1911", "M1911", PISTOL, 30, 7, 70, 40, 4, 1.1, 0, [DEFAULT], 1),
    weapon("M9", "M9", PISTOL, 32, 15, 90, 45, 5, 1.1, 2500, [GOLD], 2, frags=30),
    weapon("CZ83", "CZ83", PISTOL, 28, 12, 96, 40, 6, 1.1, 3500, [FRAGMENTS, GOLD], 2,
           frags=40, seq=1),
    weapon("DesertEagle", "Desert Eagle", PISTOL, 55, 7, 56, 55, 3, 1.05, 9000, [GOLD, SIGNIN], 4,
           frags=90),
    weapon("DesertEagleGOLD", "Desert Eagle Gold", PISTOL, 65, 8, 64, 60, 3, 1.05, 24000,
           [FRAGMENTS, GOLD], 5, frags=200, seq=16, trial=10),
    weapon("AKMS", "AKMS", ASSAULT, 28, 30, 180, 80, 9, 1.0, 0, [DEFAULT], 1),
    weapon("M4A1", "M4A1", ASSAULT, 27, 30, 210, 85, 11, 1.0, 6000, [GOLD, SIGNIN], 2, frags=60),
    weapon("P90", "P90", ASSAULT, 20, 50, 250, 60, 15, 1.05, 7500, [FRAGMENTS, GOLD], 3,
           frags=80, seq=5),
    weapon("MK14", "MK14", SNIPER, 70, 20, 100, 200, 3, 0.95, 9500, [GOLD], 3, frags=95),
    weapon("M134", "M134 Minigun", ASSAULT, 22, 150, 450, 70, 25, 0.75, 30000, [GOLD], 4,
           frags=300, trial=20),
    weapon("MP5", "MP5", ASSAULT, 21, 30, 240, 55, 13, 1.05, 4000, [GOLD], 2, frags=40),
    weapon("RPD", "RPD", ASSAULT, 34, 100, 300, 85, 10, 0.85, 14000, [FRAGMENTS, GOLD], 4,
           frags=120, seq=10),
    weapon("M4PRO", "M4 Pro", ASSAULT, 33, 35, 245, 95, 12, 1.0, 26000, [FRAGMENTS, GOLD], 5,
           frags=180, seq=15, trial=15),
    weapon("SCAR", "SCAR", ASSAULT, 36, 25, 200, 90, 9, 0.95, 16000, [GOLD], 4, frags=160,
           trial=10),
    weapon("HK121", "HK121", ASSAULT, 38, 120, 360, 90, 11, 0.8, 20000, [GOLD], 4, frags=200,
           trial=10),
    weapon("AKMSPRO", "AKMS Pro", ASSAULT, 35, 35, 245, 90, 10, 1.0, 22000, [FRAGMENTS, GOLD], 5,
           frags=160, seq=14, trial=15),
    weapon("M134GOLD", "M134 Gold", ASSAULT, 26, 200, 600, 75, 28, 0.75, 48000, [GOLD], 5,
           frags=480, trial=10),
    weapon("M40A5", "M40A5", SNIPER, 120, 5, 40, 300, 1, 0.9, 0, [DEFAULT], 1),
    weapon("AWM", "AWM", SNIPER, 200, 5, 35, 450, 1, 0.85, 28000, [FRAGMENTS, GOLD], 5,
           frags=200, seq=17, trial=15),
    weapon("PDW", "PDW", ASSAULT, 22, 40, 240, 60, 14, 1.05, 5000, [FRAGMENTS, GOLD], 3,
           frags=70, seq=3),
    weapon("Beretta", "Beretta", PISTOL, 34, 17, 102, 45, 6, 1.1, 5500, [FRAGMENTS, GOLD], 3,
           frags=80, seq=6),
    weapon("QBU88", "QBU88", SNIPER, 80, 10, 80, 250, 2, 0.95, 5000, [GOLD], 2, frags=50),
    weapon("RPG", "RPG", RPG, 250, 1, 10, 100, 1, 0.8, 0, [DEFAULT], 2),
    weapon("Helmet", "Helmet", PROP, 0, 1, 1, 1, 1, 1.0, 500, [RECHARGE], 1),
    weapon("Boots", "Boots", PROP, 0, 1, 1, 1, 1, 1.0, 500, [RECHARGE], 1),
    weapon("Grenade", "Grenade", PROP, 150, 1, 1, 15, 1, 1.0, 300, [RECHARGE], 1),
    weapon("BloodPack", "Medkit", PROP, 0, 1, 1, 1, 1, 1.0, 300, [RECHARGE], 1),
    weapon("RPGbullet", "Rocket", PROP, 0, 1, 1, 1, 1, 1.0, 400, [RECHARGE], 1),
    weapon("MAC10", "MAC-10", ASSAULT, 19, 32, 256, 45, 16, 1.1, 3000, [GOLD], 1, frags=30),
    weapon("UMP", "UMP", ASSAULT, 25, 25, 200, 60, 11, 1.05, 4500, [FRAGMENTS, GOLD], 2,
           frags=60, seq=2),
    weapon("M4", "M4", ASSAULT, 29, 30, 210, 85, 11, 1.0, 8000, [GOLD], 3, frags=80),
    weapon("AUG", "AUG", ASSAULT, 31, 30, 210, 90, 10, 1.0, 12000, [FRAGMENTS, GOLD], 4,
           frags=100, seq=7),
    weapon("M870", "M870", ASSAULT, 60, 7, 56, 25, 1, 0.95, 6500, [GOLD], 3, frags=65),
    weapon("BOW", "Bow", SNIPER, 150, 1, 30, 150, 1, 1.0, 7000, [GOLD], 3, frags=70),
    weapon("XM1014", "XM1014", ASSAULT, 55, 8, 64, 30, 3, 0.95, 15000, [FRAGMENTS, GOLD], 4,
           frags=120, seq=11, trial=10),
    weapon("CROSSBOW", "Crossbow", SNIPER, 170, 1, 30, 180, 1, 1.0, 12000, [FRAGMENTS, GOLD], 4,
           frags=100, seq=8),
    weapon("MGL140", "MGL-140", RPG, 160, 6, 24, 80, 2, 0.85, 16000, [FRAGMENTS, GOLD], 4,
           frags=150, seq=13, trial=10),
    weapon("Dagger", "Dagger", KNIFE, 50, 1, 1, 2, 2, 1.2, 0, [DEFAULT], 1),
    weapon("Knife", "Combat Knife", KNIFE, 60, 1, 1, 2, 2, 1.2, 2000, [GOLD], 2, frags=20),
    weapon("Axe", "Axe", KNIFE, 90, 1, 1, 2, 1, 1.1, 5000, [GOLD], 3, frags=50),
    weapon("Baton", "Baton", KNIFE, 55, 1, 1, 2, 3, 1.2, 3000, [FRAGMENTS, GOLD], 2, frags=50,
           seq=4),
    weapon("Katana", "Katana", KNIFE, 110, 1, 1, 3, 2, 1.15, 12000, [FRAGMENTS, GOLD], 4,
           frags=100, seq=9, trial=10),
    weapon("AWP", "AWP", SNIPER, 180, 5, 35, 400, 1, 0.85, 18000, [GOLD], 4, frags=180, trial=10),
    weapon("TRG42", "TRG-42", SNIPER, 160, 5, 40, 380, 1, 0.88, 14000, [FRAGMENTS, GOLD], 4,
           frags=140, seq=12),
    weapon("M200", "M200", SNIPER, 230, 7, 42, 500, 1, 0.82, 36000, [GOLD], 5, frags=360,
           trial=10),
]


def box_props(entries):
    """Box contents: prop, count range bottom:top (top excluded), chance in percent, quality."""
    return ";".join(f"{p},{lo}:{hi},{chance},{q}" for p, lo, hi, chance, q in entries)


# Rows 0 to 3 hold the three boxes (the lottery reads only those rows), then the single rewards.
AD_REWARDS = [
    ("IronBox", "IronBox", box_props([("Gold", 300, 601, 100, 0), ("Grenade", 1, 4, 60, 0),
                                      ("BloodPack", 1, 4, 60, 0), ("Fragments", 5, 11, 30, 1)])),
    ("SilverBox", "SilverBox", box_props([("Gold", 600, 1201, 100, 1), ("Grenade", 2, 5, 70, 0),
                                          ("BloodPack", 2, 5, 70, 0), ("Helmet", 1, 3, 50, 1),
                                          ("Fragments", 10, 21, 50, 1)])),
    ("GoldBox", "GoldBox", box_props([("LargeGold", 1500, 3001, 100, 2),
                                      ("Fragments", 20, 41, 80, 2), ("RPGbullet", 3, 7, 60, 1),
                                      ("Helmet", 2, 4, 60, 1), ("Boots", 2, 4, 60, 1)])),
    ("Gold", "Gold", box_props([("Gold", 1200, 1200, 100, 1)])),
    ("Grenade", "Grenade", box_props([("Grenade", 3, 3, 100, 0)])),
    ("BloodPack", "BloodPack", box_props([("BloodPack", 3, 3, 100, 0)])),
    ("Fragments", "Fragments", box_props([("Fragments", 10, 10, 100, 1)])),
    ("RPGbullet", "RPGbullet", box_props([("RPGbullet", 5, 5, 100, 1)])),
    ("Helmet", "Helmet", box_props([("Helmet", 2, 2, 100, 1)])),
    ("Boots", "Boots", box_props([("Boots", 2, 2, 100, 1)])),
]

# Weights match the odds the lottery's rules pop-up prints (LargeGold takes the remaining 15).
LOTTERY = [
    ("Grenade", 12, 0, 1), ("BloodPack", 12, 0, 1), ("Gold", 21, 0, 300), ("RPGbullet", 12, 1, 2),
    ("Helmet", 11, 1, 1), ("Boots", 11, 1, 1), ("Fragments", 6, 2, 5), ("LargeGold", 15, 2, 800),
]

LOTTERY_BOX = [("Gold", 500), ("Grenade", 3), ("BloodPack", 3), ("Helmet", 2), ("Boots", 2),
               ("RPGbullet", 3), ("Fragments", 10), ("LargeGold", 2000)]


def item(name, count, kind=0):
    return f"{name},{count},{kind}"


# Rows 0 to 6: the first week; rows 7 to 13: every later week. Day 7 holds a weapon.
DAILY = [
    ([item("Gold", 500)], 0),
    ([item("Grenade", 3), item("BloodPack", 2)], 0),
    ([item("Gold", 800)], 0),
    ([item("Fragments", 20)], 1),
    ([item("Helmet", 2), item("Boots", 2)], 1),
    ([item("Gold", 1500)], 1),
    ([item("M4A1", 1, 1)], 2),
    ([item("Gold", 1000)], 0),
    ([item("Grenade", 5), item("BloodPack", 3)], 0),
    ([item("RPGbullet", 5), item("Gold", 500)], 0),
    ([item("Fragments", 30)], 1),
    ([item("Helmet", 3), item("Boots", 3)], 1),
    ([item("Gold", 2000)], 1),
    ([item("DesertEagle", 1, 1), item("Fragments", 20)], 2),
]

# MapName, MVP count and box, trophies to unlock, won, lost, cap, entry fee.
PVP_MAPS = [
    ("Cargoship", 3, "IronBox", 0, 20, 10, 300, 50),
    ("Townlet", 3, "IronBox", 100, 20, 10, 400, 100),
    ("Corridor", 4, "SilverBox", 250, 25, 12, 500, 150),
    ("Desert", 4, "SilverBox", 450, 25, 12, 600, 200),
    ("Iceworld", 5, "SilverBox", 700, 30, 15, 700, 300),
    ("CitySquare", 5, "GoldBox", 1000, 30, 15, 800, 400),
    ("MiddleEastDay", 6, "GoldBox", 1400, 35, 18, 900, 500),
    ("DustNight", 6, "GoldBox", 1900, 35, 18, 1000, 600),
    ("TacticsAlley", 8, "GoldBox", 2500, 40, 20, 1200, 800),
    ("SnowBase", 8, "GoldBox", 3200, 40, 20, 1500, 1000),
]
VORX_MAPS = [
    ("CityCenter", 3, "IronBox", 0, 30, 15, 500, 100),
    ("CityPark", 4, "SilverBox", 300, 35, 18, 700, 200),
    ("Bridge", 5, "SilverBox", 800, 40, 20, 900, 300),
    ("OilStorage", 6, "GoldBox", 1500, 50, 25, 1200, 500),
]
# "Random" picks one of the other maps at start, so it has no scene of its own.
ZOMBIE_MAPS = [("Random", 0), ("Arena", 0), ("WalledTrap", 150), ("Industry", 400)]

LEVEL_COUNT = 180


def level_row(level):
    """Enemies, damage factor, health and scene of PVE level `level` (1-based)."""
    boss = level % 10 == 0
    if level <= 2:
        enemies = level + 1
    else:
        enemies = min(4 + (level - 3) // 8 + (3 if boss else 0), 30)
    damage = round(0.3 + 0.7 * (level - 1) / (LEVEL_COUNT - 1) + (0.05 if boss else 0), 2)
    hp = 100 + 4 * (level - 1) + (50 if boss else 0)
    scene = PVE_SCENES[((level - 1) // 5) % len(PVE_SCENES)]
    return {"EnemyNum": enemies, "EnemyDamage": damage, "EnemyHP": hp, "Map": scene}


def fmt(value):
    if isinstance(value, float):
        text = repr(value)
        return text[:-2] if text.endswith(".0") else text
    return str(value)


def write_table(name, sections):
    lines = []
    for key, cells in sections:
        lines.append(f"[{key}]")
        for column, value in cells.items():
            text = fmt(value)
            assert "\n" not in text and "\r" not in text, (name, key, column)
            assert text == text.strip(), (name, key, column, text)
            lines.append(f"{column}={text}")
        lines.append("")
    with open(os.path.join(OUT_DIR, name), "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(lines))


def numbered(rows):
    return [(str(i), row) for i, row in enumerate(rows)]


def weapon_sections():
    assert [w["Name"] for w in WEAPONS] == WEAPON_ENUM
    return numbered(WEAPONS)


def map_sections(maps):
    return numbered([{
        "MapId": i + 1, "MapName": name, "MVPReward": f"{count},{box}",
        "MapUnlockLevel": unlock, "WinAddTrophy": win, "LostSubtractTrophy": lost,
        "ChapterMaxTrophy": cap, "EnterFee": fee,
    } for i, (name, count, box, unlock, win, lost, cap, fee) in enumerate(maps)])


def build():
    language_keys = {t[0] for t in TEXTS}
    tables = {
        "Weapon.txt": weapon_sections(),
        "ADReward.txt": numbered([{"Name": n, "DisplayName": d, "FreeTimes": 3, "Props": p}
                                  for n, d, p in AD_REWARDS]),
        "Lottery.txt": numbered([{"RewardItems": n, "Probability": w, "Quality": q, "Count": c}
                                 for n, w, q, c in LOTTERY]),
        "LotteryBox.txt": numbered([{"RewardItems": n, "Count": c} for n, c in LOTTERY_BOX]),
        "DailyReward.txt": numbered([{"Prop": ";".join(items), "NumberRound": 0 if i < 7 else 1,
                                      "Quality": q} for i, (items, q) in enumerate(DAILY)]),
        "LevelData.txt": numbered([level_row(n) for n in range(1, LEVEL_COUNT + 1)]),
        "PVPMap.txt": map_sections(PVP_MAPS),
        "VORXMap.txt": map_sections(VORX_MAPS),
        "ZombieMap.txt": numbered([{"MapId": i + 1, "MapName": n, "MapUnlockLevel": u}
                                   for i, (n, u) in enumerate(ZOMBIE_MAPS)]),
        "PVPName.txt": numbered([{"CountryNameCN": cn, "CountryNameEN": en, "Flags": flag,
                                  "Name": ",".join(player_names(names))}
                                 for cn, en, flag, names in COUNTRIES]),
        "Language.txt": [(t[0], dict(zip(COLUMNS, t[1:]))) for t in TEXTS],
    }
    check(tables, language_keys)
    os.makedirs(OUT_DIR, exist_ok=True)
    for name, sections in tables.items():
        write_table(name, sections)
        assert read_back(name) == {key: {c: fmt(v) for c, v in cells.items()}
                                   for key, cells in sections}, name
    return tables


def rows(tables, name):
    return [cells for _, cells in tables[name]]


def check(tables, language_keys):
    weapons = rows(tables, "Weapon.txt")
    for w in weapons:
        assert w["FireRate"] > 0 and w["MoveSpeedBonus"] > 0, w["Name"]
    for t in {w["WeaponType"] for w in weapons} - {PROP}:
        assert any(w["WeaponType"] == t and str(DEFAULT) in w["Approach"].split(",")
                   for w in weapons), t
    for t in (PISTOL, ASSAULT, SNIPER, RPG):
        levels = {w["WeaponLevel"] for w in weapons if w["WeaponType"] == t}
        assert min(levels) <= 3 and max(levels) >= 4, t
    for consumable in ("Helmet", "Boots", "Grenade", "BloodPack", "RPGbullet"):
        assert next(w for w in weapons if w["Name"] == consumable)["WeaponType"] == PROP
    fragment_seqs = [w["UnlockSequence"] for w in weapons if "0" in w["Approach"].split(",")]
    assert len(fragment_seqs) == len(set(fragment_seqs)), "unlock order must be strict"

    boxes = rows(tables, "ADReward.txt")
    assert {b["Name"] for b in boxes[:4]} >= set(BOX_ENUM)
    for b in boxes:
        assert b["Name"] in BOX_ENUM + PROP_ENUM and b["DisplayName"] in language_keys
        for entry in b["Props"].split(";"):
            prop, counts, _, quality = entry.split(",")
            lo, hi = (int(x) for x in counts.split(":"))
            assert prop in PROP_ENUM and lo <= hi and -1 <= int(quality) <= 2, entry

    lottery = {r["RewardItems"] for r in rows(tables, "Lottery.txt")}
    assert {"Fragments", "Gold", "LargeGold"} <= lottery <= set(PROP_ENUM)

    daily = rows(tables, "DailyReward.txt")
    assert len(daily) >= 14
    for d in daily:
        for entry in d["Prop"].split(";"):
            name, _, kind = entry.split(",")
            assert name in (WEAPON_ENUM if kind == "1" else PROP_ENUM), entry

    levels = rows(tables, "LevelData.txt")
    assert len(levels) == LEVEL_COUNT and levels[0]["EnemyNum"] == 2 and levels[1]["EnemyNum"] == 3

    box_names = {b["Name"] for b in boxes if b["Name"] in BOX_ENUM}
    for name in ("PVPMap.txt", "VORXMap.txt"):
        for i, m in enumerate(rows(tables, name)):
            assert m["MapId"] == i + 1 and m["MapName"] in language_keys
            assert m["MVPReward"].split(",")[1] in box_names
    assert len(rows(tables, "VORXMap.txt")) == 4
    zombie = rows(tables, "ZombieMap.txt")
    assert zombie[0]["MapName"] == "Random" and len(zombie) >= 3
    assert all(z["MapName"] in language_keys for z in zombie)

    countries = rows(tables, "PVPName.txt")
    assert len(countries) >= 57
    for c in countries:
        names = c["Name"].split(",")
        assert len(set(names)) == len(names) >= 20 and all(n and n == n.strip() for n in names), c
    assert len({c["Flags"] for c in countries}) == len(countries)

    for key, cells in tables["Language.txt"]:
        assert all(cells[col] for col in COLUMNS), key
        assert ("{0}" in "".join(cells.values())) == (key in PLACEHOLDER_KEYS), key
        if key in PLACEHOLDER_KEYS:
            assert all("{0}" in cells[col] for col in COLUMNS), key

    for scene in scene_names(tables):
        assert re.fullmatch(r"[A-Za-z0-9_]+", scene), scene


# Number columns of every table; the reader fails on a cell that does not parse as its type.
INT_COLUMNS = {"FreeTimes", "NumberRound", "Quality", "EnemyNum", "EnemyHP", "Probability", "Count",
               "MapId", "MapUnlockLevel", "WinAddTrophy", "LostSubtractTrophy", "ChapterMaxTrophy",
               "EnterFee", "TryWeapon", "WeaponType", "UnlockSequence", "FragmentsNumber", "Damage",
               "MagazineCapacity", "Ammo", "Range", "Price", "PVEDamage", "WeaponLevel"}
FLOAT_COLUMNS = {"EnemyDamage", "FireRate", "MoveSpeedBonus"}


def read_back(name):
    """Parses a written file the way the game does and checks every number cell."""
    with open(os.path.join(OUT_DIR, name), encoding="utf-8") as src:
        text = src.read()
    sections, current = {}, None
    for raw in text.split("\n"):
        line = raw.strip()
        if not line:
            continue
        if line.startswith("["):
            current = line[1:-1].strip()
            assert current not in sections, (name, current)
            sections[current] = {}
            continue
        key, value = line.split("=", 1)
        assert current is not None and key not in sections[current], (name, line)
        sections[current][key] = value
        if key in INT_COLUMNS:
            int(value)
        elif key in FLOAT_COLUMNS:
            assert re.fullmatch(r"-?[0-9]+(\.[0-9]+)?", value), (name, current, key, value)
    if name != "Language.txt":
        assert list(sections) == [str(i) for i in range(len(sections))], name
    return sections


def scene_names(tables):
    scenes = []
    for name, column in (("LevelData.txt", "Map"), ("PVPMap.txt", "MapName"),
                         ("VORXMap.txt", "MapName"), ("ZombieMap.txt", "MapName")):
        for cells in rows(tables, name):
            if cells[column] != "Random" and cells[column] not in scenes:
                scenes.append(cells[column])
    return scenes


if __name__ == "__main__":
    built = build()
    print("scenes:", " ".join(scene_names(built)))

#!/usr/bin/env python3
"""Weapon templates built from primitives: content/Resources/WeaponPrefab/<Name>.json.

One template per weapon of the weapon table that can be equipped or picked up (pistols, assault
rifles, snipers, launchers, knives), plus the weapon animator and the two close-up bullets
(Props3D/Bullet, Props3D/Shotgun_bullet). The record gives damage, magazine, reserve and rate at
run time; a template holds what the record does not: fire mode, spread, kick, reload times,
sounds, muzzle objects, the blade trail and the model: the first-person arm, both hands in the
camp's sleeves on a gun of several parts per kind. Also the other camp's arm (Player3D/Arm02),
which takes over any of these guns, and the unarmed slot (WeaponPrefab/Empty). Run by hand;
standard library only.
"""

import json
import math
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
RESOURCES = ROOT / "content" / "Resources"
TABLE = ROOT / "content" / "Datas" / "Weapon.txt"

PISTOL, ASSAULT, SNIPER, RPG, KNIFE = 0, 1, 2, 3, 6
SHELL_POOL = 3  # "Pool/Shell"
ARROW_POOL = 6  # "Pool/Arrow"
TYPE_NAMES = {PISTOL: "Pistol", ASSAULT: "Assault", SNIPER: "Sniper", RPG: "RPG", KNIFE: "Knife"}
FIRST_PERSON_LAYER = 11

# Template values by weapon type; PER_WEAPON below overrides them.
BY_TYPE = {
    PISTOL: dict(semiAuto=True, shotSpread=0.02, kickUp=5, kickSide=1.5, readyTime=0.4,
                 reloadTime=1.4, PistolSprintAnim=True, range=100, barrelSmokeShots=3,
                 fireSnd="Audio/Weapon/PistolShot", model=(0.05, 0.1, 0.2)),
    ASSAULT: dict(shotSpread=0.03, useRecoilIncrease=True, useViewClimb=True, kickUp=3,
                  kickSide=1.5, fireModeSelectable=True, range=150, barrelSmokeShots=6,
                  fireSnd="Audio/Weapon/RifleShot", model=(0.06, 0.1, 0.6)),
    SNIPER: dict(semiAuto=True, shotSpread=0.0, kickUp=9, kickSide=2, useViewClimb=True,
                 viewClimbRight=0, reloadTime=2.2, range=500, canJumpZoom=False, barrelSmokeShots=1,
                 fireSnd="Audio/Weapon/SniperShot", model=(0.06, 0.1, 0.9)),
    RPG: dict(semiAuto=True, isRPG=True, shotSpread=0.0, kickUp=10, kickSide=1, reloadTime=2.5,
              range=150, barrelSmokeShots=1, useTracers=False, spawnShell=False, fireSnd="Audio/Weapon/RocketShot", model=(0.12, 0.12, 0.9)),
    KNIFE: dict(meleeSwingDelay=0.15, TrailWaitTime=0.1, TrailShowTime=0.25, range=2.0,
                readyTime=0.3, shotSpread=0.0, model=(0.02, 0.03, 0.3)),
}

PER_WEAPON = {
    "DesertEagle": dict(kickUp=8), "DesertEagleGOLD": dict(kickUp=8, color="Gold"),
    "Beretta": dict(isDual=True),
    "M134": dict(fireModeSelectable=False, shotSpread=0.05, readyTime=1.0, model=(0.12, 0.12, 0.7)),
    "M134GOLD": dict(fireModeSelectable=False, shotSpread=0.05, readyTime=1.0,
                     model=(0.12, 0.12, 0.7), color="Gold"),
    "RPD": dict(fireModeSelectable=False, shotSpread=0.04, model=(0.08, 0.12, 0.7)),
    "HK121": dict(fireModeSelectable=False, shotSpread=0.04, model=(0.08, 0.12, 0.7)),
    "P90": dict(shotSpread=0.035), "MP5": dict(shotSpread=0.035), "PDW": dict(shotSpread=0.035),
    "MAC10": dict(shotSpread=0.045, fireModeSelectable=False), "UMP": dict(shotSpread=0.035),
    "AKMSPRO": dict(color="Dark"), "M4PRO": dict(color="Dark"),
    "AUG": dict(burstFire=True, burstShots=3, fireModeSelectable=False),
    "M870": dict(isShotGun=True, semiAuto=True, projectileCount=8, shotSpread=0.09, barrelSmokeShots=1,
                 useRecoilIncrease=False, fireModeSelectable=False, kickUp=9,
                 fireSnd="Audio/Weapon/ShotgunShot", reloadLastSnd="Audio/Weapon/ShellLast"),
    "XM1014": dict(isShotGun=True, projectileCount=8, shotSpread=0.1, useRecoilIncrease=False,
                   barrelSmokeShots=2,
                   fireModeSelectable=False, kickUp=7, fireSnd="Audio/Weapon/ShotgunShot",
                   reloadLastSnd="Audio/Weapon/ShellLast"),
    "MK14": dict(shotSpread=0.01), "QBU88": dict(shotSpread=0.01),
    "BOW": dict(fireOnRelease=True, pullTime=0.4, releaseTime=0.2, maxHoldTime=1.5,
                pullSnd="Audio/Weapon/BowPull", fireSnd="Audio/Weapon/BowRelease",
                kickUp=2, kickSide=0.5, reloadTime=0.8, projectilePoolIndex=ARROW_POOL,
                projectileForce=30.0, pullProjectileForce=True, bow=True, thirdPersonAnimType=6),
    "CROSSBOW": dict(fireOnRelease=True, pullTime=0.3, releaseTime=0.1, maxHoldTime=1.0,
                     pullSnd="Audio/Weapon/BowPull", fireSnd="Audio/Weapon/BowRelease",
                     kickUp=3, kickSide=0.5, reloadTime=1.5, projectilePoolIndex=ARROW_POOL,
                     projectileForce=40.0, pullProjectileForce=True, bow=True),
    "MGL140": dict(isRPG=False, projectilePoolIndex=5, projectileForce=25.0, reloadTime=3.0,
                   spawnShell=False),
    "Axe": dict(meleeSwingDelay=0.25, model=(0.05, 0.12, 0.45)),
    "Baton": dict(model=(0.03, 0.03, 0.45)),
    "Katana": dict(meleeSwingDelay=0.1, bladeSweep=True, model=(0.02, 0.04, 0.8)),
}

MATERIALS = {None: "WeaponPrefab/Gunmetal", "Gold": "WeaponPrefab/Gold", "Dark": "WeaponPrefab/Dark"}
FIRST_PERSON_DARK = "WeaponPrefab/Dark"

# Fields passed straight through to the weapon component.
COMPONENT_KEYS = [
    "semiAuto", "burstFire", "burstShots", "fireOnRelease", "pullTime", "releaseTime",
    "maxHoldTime", "meleeSwingDelay", "TrailWaitTime", "TrailShowTime", "isRPG", "isShotGun",
    "isDual", "PistolSprintAnim", "canJumpZoom", "readyTime", "range", "projectileCount",
    "projectilePoolIndex", "projectileForce", "pullProjectileForce", "shotSpread", "useRecoilIncrease", "useViewClimb", "viewClimbRight",
    "fireModeSelectable", "kickUp", "kickSide", "reloadTime", "barrelSmokeShots", "useTracers",
    "thirdPersonAnimType",
]

# Muzzle smoke and the barrel smoke after a burst: soft grey puffs drifting up.
SMOKE = dict(playOnAwake=False, startSpeed=0.3, startLifetime=0.8, startSize=0.06,
             startColor=[0.8, 0.8, 0.8, 0.25], maxParticles=60)

ANIM_STATES = {
    "Idle": (1.0, True), "Fire": (0.15, False), "FireL": (0.15, False), "FireR": (0.15, False),
    "Reload": (1.0, False), "Neutral": (0.3, False), "Ready": (0.4, False), "Pull": (0.5, True),
    "MeleeSwingLeft": (0.3, False), "MeleeSwingRight": (0.3, False), "Switch": (0.3, False),
    "SwitchReverse": (0.3, False), "SprintBack": (0.3, False), "IdleForward": (0.3, False),
}


def read_table():
    records = []
    for block in TABLE.read_text(encoding="utf-8").split("[")[1:]:
        cells = dict(line.split("=", 1) for line in block.splitlines()[1:] if "=" in line)
        records.append(cells)
    return records


def box(name, position, scale, material, mesh="Cube", rotation=None):
    transform = {"position": list(position), "scale": list(scale)}
    if rotation:
        transform["rotation"] = list(rotation)
    return {"name": name, "layer": FIRST_PERSON_LAYER, "transform": transform,
            "components": [{"type": "MeshRenderer", "mesh": mesh, "material": material}]}


def marker(name, position, children=None):
    node = {"name": name, "layer": FIRST_PERSON_LAYER, "transform": {"position": list(position)}}
    if children:
        node["children"] = children
    return node


def muzzle_flash(name, position):
    """Shown by its renderer, which the weapon hides when it starts and after each flash."""
    return box(name, position, (0.06, 0.06, 0.1), "Npc/MuzzleFlash", mesh="Sphere")


def muzzle_light(position):
    """Lit for a moment by each shot; the weapon switches it off when it starts."""
    node = marker("MuzzleLight", position)
    node["components"] = [{"type": "Light", "lightType": "Point", "color": [1, 0.75, 0.4, 1],
                           "intensity": 0, "range": 4}]
    return node


def smoke(name, rate):
    node = marker(name, (0, 0, 0))
    node["components"] = [dict(type="ParticleSystem", emissionRate=rate, **SMOKE)]
    return node


def tube(name, position, diameter, length, material):
    """A cylinder lying along the gun (the primitive stands along y, two units tall)."""
    return box(name, position, (diameter, length / 2, diameter), material, mesh="Cylinder",
               rotation=(90, 0, 0))


def rod_between(name, start, end, thickness, material, mesh="Capsule"):
    """A capsule (or box) from `start` to `end`, both in the parent's space."""
    d = [e - s for s, e in zip(start, end)]
    length = math.sqrt(sum(v * v for v in d))
    pitch = math.degrees(math.asin(-d[1] / length))
    yaw = math.degrees(math.atan2(d[0], d[2]))
    mid = [round((a + b) / 2, 4) for a, b in zip(start, end)]
    if mesh == "Capsule":
        # The capsule stands along y: tip it onto z first.
        return box(name, mid, (thickness, round(length / 2 + thickness / 4, 4), thickness),
                   material, mesh, rotation=(round(90 + pitch, 2), round(yaw, 2), 0))
    return box(name, mid, (thickness, thickness, round(length, 4)), material, mesh,
               rotation=(round(pitch, 2), round(yaw, 2), 0))


# The arm is drawn in the view's own space at the hip, the eye at the origin: the gun's grip at
# HIP, the hands and elbows around it. Shots, rockets, arrows and damage fall-off start at the
# muzzle, so each weapon's drawing is then scaled about the eye and slid along the line of sight
# until its muzzle lies exactly where the game has always had it: the picture stays the same and
# no match plays differently.
HIP = (0.19, -0.2, 0.12)
GRIP = (0.0, -0.085 * 1.4, -0.01)
# The off hand under the fore-end, and cupping the grip hand on a pistol.
SUPPORT = {"long": (-0.005 * 1.4, -0.045 * 1.4, 0.27), "pistol": (-0.028, -0.16, 0.03),
           "knife": (-0.3, -0.2, 0.05)}
# Elbows below the view's edges, where the forearms leave the picture.
ELBOW = {"R": (0.3, -0.45, 0.02), "L": (-0.14, -0.42, 0.26)}
# The weapon's offset from the eye at the hip (the sights' defaults): the eye in the arm's space.
EYE = (-0.2, 0.25, -0.35)
# Where the game's weapons have their muzzle in the arm's space, before the model's length.
OLD_MUZZLE = (0.12, -0.12, 0.35)
OLD_DUAL_SPACING = 0.24
# Guns and hands are drawn thicker than life: a phone's small screen reads a chunky gun at once.
BULK = 1.4
FIRST_PERSON_SLEEVES = {"Arm01": "Npc/PoliceBody", "Arm02": "Npc/TerroristBody"}
FIRST_PERSON_GLOVE = "Player3D/Skin"

SMGS = {"P90", "MP5", "PDW", "MAC10", "UMP"}
SHOTGUNS = {"M870", "XM1014"}
HEAVY = {"M134", "M134GOLD", "RPD", "HK121"}


def rifle_parts(name, metal, wood, length):
    """Receiver, stock, grip, magazine, handguard, barrel and sights, nose at `length`."""
    furniture = wood if name.startswith("AK") else FIRST_PERSON_DARK
    hand = length * 0.5
    parts = [
        box("Receiver", (0, 0, 0.06), (0.05, 0.07, 0.3), metal),
        box("Stock", (0, -0.02, -0.22), (0.04, 0.085, 0.2), furniture),
        box("Grip", (0, -0.075, -0.01), (0.032, 0.095, 0.045), furniture, rotation=(-15, 0, 0)),
        box("TriggerGuard", (0, -0.05, 0.04), (0.008, 0.012, 0.06), metal),
        box("Handguard", (0, -0.004, 0.21 + hand / 2), (0.056, 0.062, hand), furniture),
        tube("Barrel", (0, 0.004, 0.21 + (length - 0.21) / 2 + 0.03), 0.02, length - 0.15, metal),
        tube("Muzzle", (0, 0.004, length - 0.01), 0.03, 0.05, metal),
        box("RearSight", (0, 0.045, 0.03), (0.036, 0.022, 0.03), metal),
        box("FrontSight", (0, 0.04, length - 0.08), (0.008, 0.045, 0.012), metal),
    ]
    if name in SHOTGUNS:
        parts.append(tube("TubeMagazine", (0, -0.045, 0.21 + hand / 2), 0.03, hand + 0.1, metal))
        parts.append(box("Pump", (0, -0.045, 0.3), (0.05, 0.045, 0.12), furniture))
    elif name in HEAVY:
        parts.append(box("AmmoBox", (-0.02, -0.11, 0.12), (0.09, 0.11, 0.1), "WeaponPrefab/Olive"))
        parts.append(tube("HeatShield", (0, 0.01, 0.21 + hand / 2), 0.045, hand, metal))
    else:
        parts.append(box("Magazine", (0, -0.105, 0.14), (0.03, 0.14, 0.065), FIRST_PERSON_DARK,
                         rotation=(12, 0, 0)))
    return parts


def sniper_parts(name, metal, wood, length):
    parts = rifle_parts(name, metal, wood, length)
    parts = [p for p in parts if p["name"] not in ("RearSight", "FrontSight", "Magazine")]
    parts += [
        tube("Scope", (0, 0.075, 0.08), 0.042, 0.32, FIRST_PERSON_DARK),
        tube("ScopeBell", (0, 0.075, 0.25), 0.055, 0.04, FIRST_PERSON_DARK),
        tube("ScopeLens", (0, 0.075, 0.272), 0.046, 0.004, "Npc/Tracer"),
        box("ScopeMount", (0, 0.045, 0.08), (0.02, 0.03, 0.14), metal),
        box("BoltHandle", (0.04, 0.02, -0.02), (0.05, 0.014, 0.014), metal),
        box("Magazine", (0, -0.075, 0.12), (0.03, 0.07, 0.08), FIRST_PERSON_DARK),
    ]
    return parts


def pistol_parts(name, metal, length, x=0.0):
    return [
        box("Slide", (x, 0.012, 0.04 + length / 2 - 0.05), (0.034, 0.038, length), metal),
        box("Frame", (x, -0.02, 0.04 + length / 2 - 0.07), (0.03, 0.03, length - 0.04),
            FIRST_PERSON_DARK),
        box("Grip", (x, -0.075, -0.01), (0.03, 0.1, 0.045), FIRST_PERSON_DARK,
            rotation=(-15, 0, 0)),
        box("TriggerGuard", (x, -0.045, 0.04), (0.008, 0.012, 0.045), metal),
        box("RearSight", (x, 0.036, -0.0), (0.03, 0.012, 0.012), metal),
        box("FrontSight", (x, 0.036, length - 0.02), (0.006, 0.012, 0.01), metal),
    ]


def launcher_parts(name, metal, length):
    if name == "MGL140":
        return [tube("Drum", (0, -0.005, 0.14), 0.12, 0.18, FIRST_PERSON_DARK),
                tube("Barrel", (0, 0.01, 0.34), 0.05, 0.3, metal),
                box("Stock", (0, -0.02, -0.2), (0.04, 0.085, 0.2), FIRST_PERSON_DARK),
                box("Grip", (0, -0.075, -0.01), (0.032, 0.095, 0.045), FIRST_PERSON_DARK,
                    rotation=(-15, 0, 0)),
                box("Sight", (0, 0.08, 0.1), (0.02, 0.04, 0.04), metal)]
    return [tube("Tube", (0, 0.02, length / 2 - 0.25), 0.1, length + 0.2, "WeaponPrefab/Olive"),
            tube("Rear", (0, 0.02, -0.32), 0.12, 0.06, FIRST_PERSON_DARK),
            box("Grip", (0, -0.075, -0.01), (0.032, 0.095, 0.045), FIRST_PERSON_DARK,
                rotation=(-15, 0, 0)),
            box("FrontGrip", (0, -0.065, 0.27), (0.03, 0.08, 0.04), FIRST_PERSON_DARK),
            box("Sight", (-0.065, 0.06, 0.12), (0.03, 0.07, 0.05), FIRST_PERSON_DARK)]


def bow_parts(name, length):
    wood = "WeaponPrefab/Wood"
    if name == "CROSSBOW":
        return [box("Stock", (0, -0.01, 0.12), (0.04, 0.05, 0.5), wood),
                box("Grip", (0, -0.075, -0.01), (0.032, 0.095, 0.045), FIRST_PERSON_DARK,
                    rotation=(-15, 0, 0)),
                box("Prod", (0, 0.02, 0.36), (0.5, 0.02, 0.03), FIRST_PERSON_DARK),
                box("String", (0, 0.02, 0.2), (0.46, 0.004, 0.004), "Npc/Tracer"),
                box("Bolt", (0, 0.03, 0.28), (0.008, 0.008, 0.3), wood)]
    # Held upright in the grip hand, the string drawn back towards the eye.
    return [box("Riser", (0, 0.0, 0.0), (0.03, 0.14, 0.04), wood),
            rod_between("LimbUp", (0, 0.06, 0.0), (0, 0.28, -0.06), 0.02, wood, mesh="Cube"),
            rod_between("LimbDown", (0, -0.06, 0.0), (0, -0.28, -0.06), 0.02, wood, mesh="Cube"),
            rod_between("StringUp", (0, 0.28, -0.06), (0, 0.02, -0.14), 0.004, FIRST_PERSON_DARK,
                        mesh="Cube"),
            rod_between("StringDown", (0, -0.28, -0.06), (0, 0.02, -0.14), 0.004,
                        FIRST_PERSON_DARK, mesh="Cube"),
            box("Arrow", (0, 0.02, 0.1), (0.008, 0.008, 0.48), wood),
            box("ArrowHead", (0, 0.02, 0.35), (0.02, 0.02, 0.04), "Props3D/Steel")]


def blade_parts(name, settings, metal):
    length = settings["model"][2]
    w, h = settings["model"][0], settings["model"][1]
    # The blade leans forward and up out of the fist.
    parts = [box("Handle", (0, 0, 0), (0.03, 0.11, 0.032), FIRST_PERSON_DARK)]
    if name == "Axe":
        parts += [box("Haft", (0, length / 2, 0), (0.03, length, 0.035), "WeaponPrefab/Wood"),
                  box("Head", (0, length - 0.04, 0.06), (0.015, 0.1, 0.14), metal)]
    elif name == "Baton":
        parts += [box("Shaft", (0, length / 2, 0), (0.03, length, 0.03), FIRST_PERSON_DARK)]
    else:
        steel = metal if settings.get("color") else "Props3D/Steel"
        parts += [box("Guard", (0, 0.06, 0), (0.02, 0.015, 0.08), metal),
                  box("Blade", (0, 0.065 + length / 2, 0), (w, length, h), steel)]
    return parts


def gun_model(name, settings, weapon_type, dual_spacing=0.21):
    """Child 3 of the arm, in the view's space: the part the arm swap keeps."""
    length = settings["model"][2]
    metal = MATERIALS[settings.get("color")]
    wood = "WeaponPrefab/Wood"
    node_name = "RPG" if weapon_type == RPG else "Gun"
    node = {"name": node_name, "layer": FIRST_PERSON_LAYER, "transform": {"position": list(HIP)}}
    if weapon_type == KNIFE:
        children = blade_parts(name, settings, metal)
        trail = marker("Trail", (0, 0.065 + length, 0.0))
        trail["components"] = [{"type": "TrailRenderer", "time": 0.2, "startWidth": 0.05,
                                "endWidth": 0.0}]
        children.append(trail)
        node["transform"] = {"position": list(in_view(GRIP, KNIFE_HOLD)),
                             "rotation": list(KNIFE_TURN)}
        node["children"] = label(children)
        return node, (0, 0.065 + length, 0.0)
    if settings.get("bow"):
        children = bow_parts(name, length)
        nose = 0.35
    elif weapon_type == PISTOL:
        length = min(length, 0.2)
        children = pistol_parts(name, metal, length)
        if settings.get("isDual"):
            children += [dict(p, name="Left" + p["name"]) for p in
                         pistol_parts(name, metal, length, x=-dual_spacing)]
        nose = length + 0.02
    elif weapon_type == SNIPER:
        length = max(length, 0.8)
        children = sniper_parts(name, metal, wood, length)
        nose = length + 0.02
    elif weapon_type == RPG:
        children = launcher_parts(name, metal, length)
        nose = length - 0.08 if name != "MGL140" else 0.5
    else:
        length = 0.45 if name in SMGS else length
        children = rifle_parts(name, metal, wood, length)
        nose = length + 0.02
    if not settings.get("bow"):
        thicken(children)
    flash_y = (0.02 if weapon_type == RPG else 0.004) * BULK
    muzzle = (0, flash_y, nose)
    if settings.get("isDual"):
        children.append(muzzle_flash("MuzzleFlashL", (-dual_spacing, flash_y, nose)))
        children.append(muzzle_flash("MuzzleFlashR", muzzle))
    else:
        # A bow's stays dark (the weapon hides it) but marks where the arrow leaves.
        children.append(muzzle_flash("MuzzleFlash", muzzle))
    if not settings.get("bow"):
        children.append(muzzle_light((0, flash_y, nose + 0.05)))
    if weapon_type == RPG and name != "MGL140":
        # The loaded round, which the rack moves onto the muzzle while one is in.
        children.append({"name": "MagazinePoint", "layer": FIRST_PERSON_LAYER,
                         "transform": {"position": list(muzzle)}, "children": [
                             box("Warhead", (0, 0, 0.08), (0.11, 0.11, 0.2),
                                 "WeaponPrefab/Olive", mesh="Sphere"),
                             box("Nose", (0, 0, 0.18), (0.04, 0.04, 0.06), metal,
                                 mesh="Sphere")]})
    elif weapon_type == RPG:
        children.append(marker("MagazinePoint", muzzle))
    node["children"] = label(children)
    return node, muzzle


def thicken(parts):
    """Widens and heightens the parts across the gun's length by BULK, not along it."""
    for node in parts:
        t = node["transform"]
        t["position"] = [t["position"][0] * BULK, t["position"][1] * BULK, t["position"][2]]
        if "scale" in t:
            across = (0, 2) if t.get("rotation", [0])[0] == 90 else (0, 1)  # tubes lie along y
            t["scale"] = [v * BULK if i in across else v for i, v in enumerate(t["scale"])]
            t["position"] = [round(v, 5) for v in t["position"]]
            t["scale"] = [round(v, 5) for v in t["scale"]]


# The blade leans forward and up out of the fist, turned in a little, held higher than a gun:
# nothing pins it to a muzzle.
KNIFE_TURN = (70, -16, 0)
KNIFE_HOLD = (0.21, -0.1, 0.3)


def label(children):
    for child in children:
        child["layer"] = FIRST_PERSON_LAYER
        label(child.get("children", []))
    return children


def in_view(point, origin=HIP):
    """A point of the gun's space (grip at its origin) in the view's."""
    return tuple(round(h + p, 4) for h, p in zip(origin, point))


def hand(name, at, material, toward):
    """A fist at `at` with its fingers wrapped towards `toward`."""
    return {"name": name, "layer": FIRST_PERSON_LAYER, "transform": {"position": list(at)},
            "children": label([
                box("Palm", (0, 0, 0), (0.065, 0.11, 0.11), material),
                box("Fingers", (toward * 0.03, -0.006, 0.025), (0.04, 0.1, 0.075), material),
                rod_between("Thumb", (-toward * 0.026, 0.04, -0.01), (-toward * 0.03, 0.06, 0.065),
                            0.03, material),
            ])}


def arm_parts(support, sleeve, origin):
    """Both forearms in their sleeves, reaching from below the view to the two hands."""
    parts = []
    for side, at, toward in (("R", in_view(GRIP, origin), -1), ("L", in_view(support, origin), 1)):
        elbow = ELBOW[side]
        wrist = tuple(a + (e - a) * 0.12 for a, e in zip(at, elbow))
        cuff = tuple(a + (e - a) * 0.35 for a, e in zip(at, elbow))
        parts += [rod_between(f"{side}Wrist", wrist, cuff, 0.05, "Player3D/Skin"),
                  rod_between(f"{side}Sleeve", cuff, elbow, 0.085, sleeve),
                  hand(f"{side}Hand", at, FIRST_PERSON_GLOVE, toward)]
    return parts


class Placement:
    """From the view's space to the arm's: scaled by `k` about the eye after sliding by `t`."""

    def __init__(self, k=1.6, t=(0.0, 0.0, 0.0)):
        self.k, self.t = k, t

    @staticmethod
    def onto(drawn, wanted):
        """The placement that takes the drawn point `drawn` exactly onto the arm-space `wanted`."""
        reach = [w - e for w, e in zip(wanted, EYE)]
        k = math.sqrt(sum(v * v for v in reach)) / math.sqrt(sum(v * v for v in drawn))
        return Placement(k, tuple(r / k - d for r, d in zip(reach, drawn)))

    def point(self, p):
        return [round(e + self.k * (v + t), 5) for e, v, t in zip(EYE, p, self.t)]

    def node(self, node):
        """Moves `node` (placed in the view) into the arm, its children grown by `k`; the node
        keeps a scale of one, since the arm swap resets it."""
        node["transform"]["position"] = self.point(node["transform"]["position"])
        for child in node.get("children", []):
            t = child.setdefault("transform", {})
            t["position"] = [round(v * self.k, 5) for v in t.get("position", [0, 0, 0])]
            t["scale"] = [round(v * self.k, 5) for v in t.get("scale", [1, 1, 1])]
        return node


# Aimed, the line over the sights runs just under the middle of the view, the gun's back end far
# enough from the eye to leave the view open. The rear sight's top in the gun's space by kind.
REAR_SIGHT = {"long": (0, 0.056 * BULK, 0.03), "pistol": (0, 0.042 * BULK, 0.0),
              "scope": (0, 0.075 * BULK, 0.08), "launcher": (-0.065 * BULK, 0.095 * BULK, 0.12)}
AIMED_BELOW_CENTRE = 0.01
AIMED_BACK_END = 0.35  # metres from the eye to the gun's back end


def sight_kind(settings, weapon_type):
    if weapon_type == PISTOL:
        return "pistol"
    if weapon_type == SNIPER and not settings.get("bow"):
        return "scope"
    if weapon_type == RPG:
        return "launcher"
    return "long"


def aimed_pose(settings, weapon_type, placement):
    """The weapon's offset from the eye when aimed, in the sights' fields."""
    sight = REAR_SIGHT[sight_kind(settings, weapon_type)]
    at = placement.point([h + v for h, v in zip(HIP, sight)])
    ahead = AIMED_BACK_END + placement.k * (sight[2] + 0.1)
    return {"zoomXPosition": round(-at[0], 4),
            "zoomYPosition": round(-AIMED_BELOW_CENTRE - at[1], 4),
            "zoomZPosition": round(ahead - at[2], 4)}


def old_muzzle(settings, left=False):
    length = settings["model"][2]
    x = OLD_MUZZLE[0] - (OLD_DUAL_SPACING if left else 0.0)
    return (x, OLD_MUZZLE[1], OLD_MUZZLE[2] + length)


def rifle_placement():
    """The placement of a rifle's arm, which the swapped-in arm of the other camp keeps."""
    settings = dict(BY_TYPE[ASSAULT])
    _, muzzle = gun_model("AKMS", settings, ASSAULT)
    return Placement.onto([h + m for h, m in zip(HIP, muzzle)], old_muzzle(settings))


def quaternion_of_euler(x, y, z):
    """The rotation of Euler angles in degrees, turned z first, then x, then y."""
    def axis(angle, i):
        q = [0.0, 0.0, 0.0, math.cos(math.radians(angle) / 2)]
        q[i] = math.sin(math.radians(angle) / 2)
        return q
    return multiply(multiply(axis(y, 1), axis(x, 0)), axis(z, 2))


def multiply(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return [aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw, aw * bw - ax * bx - ay * by - az * bz]


def unturn(q, v):
    """`v` turned by the inverse of `q`."""
    inverse = [-q[0], -q[1], -q[2], q[3]]
    x, y, z, _ = multiply(multiply(inverse, [v[0], v[1], v[2], 0.0]), q)
    return [x, y, z]


def arm_node(name, support, placement, gun=None, origin=HIP):
    """The first-person arm: skeleton, hand, arms and (for a weapon's own arm) the gun.

    Children 2 and 3 are what the sights hide; child 1 marks the grip hand and draws nothing,
    so a raised scope leaves no hand floating in the view.
    """
    arms = {"name": "ArmMesh", "layer": FIRST_PERSON_LAYER, "transform": {"position": [0, 0, 0]},
            "children": arm_parts(support, FIRST_PERSON_SLEEVES[name], origin)}
    children = [
        marker("Bip001", (0, 0, 0)),
        marker("Hand", placement.point(in_view(GRIP, origin))),
        placement.node(arms),
    ]
    if gun:
        children.append(gun)
    node = {"name": name, "layer": FIRST_PERSON_LAYER, "children": children}
    if gun:
        node["components"] = [{"type": "Animator", "controller": "WeaponPrefab/WeaponAnim"}]
    return node


def support_of(settings, weapon_type, placement):
    if weapon_type == KNIFE:
        return SUPPORT["knife"]
    if weapon_type != PISTOL:
        return SUPPORT["long"]
    if settings.get("isDual"):
        return (-OLD_DUAL_SPACING / placement.k, GRIP[1], GRIP[2])
    return SUPPORT["pistol"]


def arm(settings, weapon_type, name):
    """The weapon's arm with its gun, and the gun's muzzle in the view's space at the hip."""
    gun, muzzle = gun_model(name, settings, weapon_type)
    if weapon_type == KNIFE:
        # No muzzle to keep: the blade is drawn where it is held.
        placement = Placement(1.0)
        placement.node(gun)
        if settings.get("bladeSweep"):
            # The sweep's ray aims at the blade's tip: kept where it always was.
            at = gun["transform"]["position"]
            old_tip = old_muzzle(settings)
            old_tip = (old_tip[0], old_tip[1], old_tip[2] - 0.05)  # the blade's end, no muzzle
            tip = unturn(quaternion_of_euler(*KNIFE_TURN), [o - a for o, a in zip(old_tip, at)])
            gun["children"].append(marker("BladeTip", [round(v, 5) for v in tip]))
        return arm_node("Arm01", SUPPORT["knife"], placement, gun, KNIFE_HOLD), None
    placement = Placement.onto([h + m for h, m in zip(HIP, muzzle)], old_muzzle(settings))
    if settings.get("isDual"):
        # The left gun at the old spacing once grown.
        gun, muzzle = gun_model(name, settings, weapon_type, OLD_DUAL_SPACING / placement.k)
    placement.node(gun)
    node = arm_node("Arm01", support_of(settings, weapon_type, placement), placement, gun)
    # Launchers and bows fire their round from the muzzle and scopes hide the gun: those keep
    # the sights' default pose, so a rocket still leaves from where it always did.
    if weapon_type in (PISTOL, ASSAULT) and not settings.get("bow"):
        node["_aimed"] = aimed_pose(settings, weapon_type, placement)
    return node, [round(m - e, 4) for m, e in zip(old_muzzle(settings), EYE)]


def empty_hands():
    """The unarmed slot: bare fists, no gun."""
    component = {"type": "WeaponBehavior", "WeaponType": "Knife", "haveWeapon": True,
                 "weaponMesh": "@Arm01", "bulletsPerClip": 1}
    return {"name": "Empty", "layer": FIRST_PERSON_LAYER, "components": [component],
            "children": [arm_node("Arm01", SUPPORT["knife"], Placement(1.0), origin=KNIFE_HOLD)]}


def weapon_template(record):
    name = record["Name"]
    weapon_type = int(record["WeaponType"])
    settings = dict(BY_TYPE[weapon_type])
    settings.update(PER_WEAPON.get(name, {}))
    arm_node, muzzle = arm(settings, weapon_type, name)
    aimed = arm_node.pop("_aimed", None)
    gun = arm_node["children"][3]
    gun_path = "@Arm01/" + gun["name"]
    component = {"type": "WeaponBehavior", "WeaponType": TYPE_NAMES[weapon_type],
                 "haveWeapon": True, "weaponMesh": "@Arm01"}
    component.update({k: settings[k] for k in COMPONENT_KEYS if k in settings})
    if aimed:
        component.update(aimed)
    if weapon_type == KNIFE:
        component["meleeSnd"] = "Audio/Weapon/Swing"
        if settings.get("bladeSweep"):
            component["KinfeRayPoint"] = gun_path + "/BladeTip"
    else:
        component["fireSnd"] = settings["fireSnd"]
        component["noammoSnd"] = "Audio/Weapon/DryFire"
        component["reloadSnd"] = "Audio/Weapon/Reload"
        component["reloadLastSnd"] = settings.get("reloadLastSnd", "Audio/Weapon/Reload")
        if settings.get("isDual"):
            component["muzzleFlash"] = gun_path + "/MuzzleFlashR"
            component["muzzleFlashL"] = gun_path + "/MuzzleFlashL"
            component["muzzleFlashR"] = gun_path + "/MuzzleFlashR"
        else:
            component["muzzleFlash"] = gun_path + "/MuzzleFlash"
        component.update(muzzle_effects(settings, gun_path, muzzle))
    component["readySnd"] = "Audio/Weapon/Draw"
    if "pullSnd" in settings:
        component["pullSnd"] = settings["pullSnd"]
    sources = [{"type": "AudioSource", "playOnAwake": False, "spatialBlend": 0} for _ in range(3)]
    children = [arm_node]
    if weapon_type != KNIFE and not settings.get("bow"):
        children += [smoke("MuzzleSmoke", 3), smoke("BarrelSmoke", 1)]
    return {"name": name, "layer": FIRST_PERSON_LAYER, "components": sources + [component],
            "children": children}


def muzzle_effects(settings, gun_path, muzzle):
    """Flash light, smoke, tracer and shell settings of a gun; a bow only flies its arrow."""
    if settings.get("bow"):
        return {"muzzActive": False, "useTracers": False}
    # `muzzle`: the offset from the camera to the muzzle at the hip.
    effects = {"muzzleLightObj": gun_path + "/MuzzleLight", "muzzleSmokeParticles": "@MuzzleSmoke",
               "muzzleSmokeOffset": muzzle, "barrelSmokeParticles": "@BarrelSmoke",
               "barrelSmokeOffset": muzzle, "tracerOffset": muzzle, "tracerDist": 3.0,
               "tracerSwimDist": 1.0, "tracerDistTp": 2.0}
    if settings.get("spawnShell", True):
        effects.update(spawnShell=True, shellRBPoolIndex=SHELL_POOL, shellForce=0.04)
    return effects


def animator():
    parameters = [{"name": state, "type": "Trigger"} for state in ANIM_STATES if state != "Idle"]
    states = [{"name": state, "length": length, "loop": loop}
              for state, (length, loop) in ANIM_STATES.items()]
    transitions = []
    for state in ANIM_STATES:
        if state == "Idle":
            continue
        transitions.append({"from": "*", "to": state,
                            "conditions": [{"parameter": state, "mode": "If"}],
                            "canTransitionToSelf": True})
        if state != "Pull":
            transitions.append({"from": state, "to": "Idle", "exitTime": 1})
    return {"parameters": parameters,
            "layers": [{"name": "Base Layer", "weight": 1, "defaultState": "Idle",
                        "states": states, "transitions": transitions}]}


def close_up_bullet(name, radius, length):
    """The model bullet the close-up camera follows: a case and a tip along its forward axis."""
    return {"name": name, "layer": 0, "children": [
        {"name": "Case", "layer": 0,
         "transform": {"position": [0, 0, 0], "rotation": [90, 0, 0],
                       "scale": [radius * 2, length / 2, radius * 2]},
         "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "material": "WeaponPrefab/Gold"}]},
        {"name": "Tip", "layer": 0,
         "transform": {"position": [0, 0, length / 2], "scale": [radius * 2, radius * 2, radius * 3]},
         "components": [{"type": "MeshRenderer", "mesh": "Sphere", "material": "Npc/WeaponMetal"}]},
    ]}


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=2) + "\n", encoding="utf-8")


def main():
    weapons = RESOURCES / "WeaponPrefab"
    for record in read_table():
        if int(record["WeaponType"]) in BY_TYPE:
            write(weapons / (record["Name"] + ".json"), weapon_template(record))
    write(weapons / "WeaponAnim.controller.json", animator())
    write(RESOURCES / "Player3D" / "Arm02.json",
          arm_node("Arm02", SUPPORT["long"], rifle_placement()))
    write(weapons / "Empty.json", empty_hands())
    write(weapons / "Gold.mat", {"color": [0.85, 0.68, 0.2, 1]})
    write(weapons / "Dark.mat", {"color": [0.12, 0.12, 0.14, 1]})
    write(weapons / "Gunmetal.mat", {"color": [0.27, 0.28, 0.3, 1]})
    write(RESOURCES / "Props3D" / "Bullet.json", close_up_bullet("Bullet", 0.02, 0.08))
    write(RESOURCES / "Props3D" / "Shotgun_bullet.json", close_up_bullet("Shotgun_bullet", 0.05, 0.12))


if __name__ == "__main__":
    main()

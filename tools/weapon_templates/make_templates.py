#!/usr/bin/env python3
"""Weapon templates built from primitives: content/Resources/WeaponPrefab/<Name>.json.

One template per weapon of the weapon table that can be equipped or picked up (pistols, assault
rifles, snipers, launchers, knives), plus the weapon animator and the two close-up bullets
(Props3D/Bullet, Props3D/Shotgun_bullet). The record gives damage, magazine, reserve and rate at
run time; a template holds what the record does not: fire mode, spread, kick, reload times,
sounds, muzzle objects, the blade trail and the model. Run by hand; standard library only.
"""

import json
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
                projectileForce=30.0, pullProjectileForce=True, bow=True),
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

MATERIALS = {None: "Npc/WeaponMetal", "Gold": "WeaponPrefab/Gold", "Dark": "WeaponPrefab/Dark"}

# Fields passed straight through to the weapon component.
COMPONENT_KEYS = [
    "semiAuto", "burstFire", "burstShots", "fireOnRelease", "pullTime", "releaseTime",
    "maxHoldTime", "meleeSwingDelay", "TrailWaitTime", "TrailShowTime", "isRPG", "isShotGun",
    "isDual", "PistolSprintAnim", "canJumpZoom", "readyTime", "range", "projectileCount",
    "projectilePoolIndex", "projectileForce", "pullProjectileForce", "shotSpread", "useRecoilIncrease", "useViewClimb", "viewClimbRight",
    "fireModeSelectable", "kickUp", "kickSide", "reloadTime", "barrelSmokeShots", "useTracers",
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


def gun_model(name, settings, weapon_type):
    """Child 3 of the arm: the part the arm swap keeps."""
    w, h, length = settings["model"]
    material = MATERIALS[settings.get("color")]
    children = [box("Body", (0, 0, length / 2), (w, h, length), material)]
    if weapon_type == KNIFE:
        children.append(box("Grip", (0, 0, -0.05), (0.03, 0.03, 0.1), "Npc/WeaponMetal"))
        trail = marker("Trail", (0, 0, length))
        trail["components"] = [{"type": "TrailRenderer", "time": 0.2, "startWidth": 0.05,
                                "endWidth": 0.0}]
        children.append(trail)
        if settings.get("bladeSweep"):
            children.append(marker("BladeTip", (0, 0, length)))
        return {"name": "Gun", "layer": FIRST_PERSON_LAYER,
                "transform": {"position": [0.12, -0.12, 0.3]}, "children": children}
    children.append(box("Grip", (0, -h, 0.05), (w * 0.8, h * 1.2, 0.06), material))
    if settings.get("isDual"):
        children.append(box("LeftBody", (-0.24, 0, length / 2), (w, h, length), material))
        children.append(muzzle_flash("MuzzleFlashL", (-0.24, 0, length + 0.05)))
        children.append(muzzle_flash("MuzzleFlashR", (0, 0, length + 0.05)))
    else:
        children.append(muzzle_flash("MuzzleFlash", (0, 0, length + 0.05)))
    if not settings.get("bow"):
        children.append(muzzle_light((0, 0, length + 0.1)))
    if weapon_type == RPG:
        # The rack shows the loaded round at "Arm01/RPG/MagazinePoint".
        children.append(box("MagazinePoint", (0, 0, length + 0.1), (0.08, 0.08, 0.2), material))
        name = "RPG"
    else:
        name = "Gun"
    return {"name": name, "layer": FIRST_PERSON_LAYER,
            "transform": {"position": [0.12, -0.12, 0.3]}, "children": children}


def arm(settings, weapon_type):
    """The first-person arm: skeleton, hand and sleeve like "Player3D/Arm02", then the gun."""
    gun = gun_model("Gun", settings, weapon_type)
    return {
        "name": "Arm01", "layer": FIRST_PERSON_LAYER,
        "components": [{"type": "Animator", "controller": "WeaponPrefab/WeaponAnim"}],
        "children": [
            marker("Bip001", (0, 0, 0)),
            box("Hand", (0.05, -0.1, 0.25), (0.08, 0.08, 0.12), "Player3D/Skin"),
            box("ArmMesh", (0.05, -0.15, 0.05), (0.08, 0.2, 0.08), "Player3D/Skin",
                mesh="Capsule", rotation=(80, 0, 0)),
            gun,
        ],
    }


def weapon_template(record):
    name = record["Name"]
    weapon_type = int(record["WeaponType"])
    settings = dict(BY_TYPE[weapon_type])
    settings.update(PER_WEAPON.get(name, {}))
    arm_node = arm(settings, weapon_type)
    gun_path = "@Arm01/" + arm_node["children"][3]["name"]
    component = {"type": "WeaponBehavior", "WeaponType": TYPE_NAMES[weapon_type],
                 "haveWeapon": True, "weaponMesh": "@Arm01"}
    component.update({k: settings[k] for k in COMPONENT_KEYS if k in settings})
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
        component.update(muzzle_effects(settings, gun_path))
    component["readySnd"] = "Audio/Weapon/Draw"
    if "pullSnd" in settings:
        component["pullSnd"] = settings["pullSnd"]
    sources = [{"type": "AudioSource", "playOnAwake": False, "spatialBlend": 0} for _ in range(3)]
    children = [arm_node]
    if weapon_type != KNIFE and not settings.get("bow"):
        children += [smoke("MuzzleSmoke", 3), smoke("BarrelSmoke", 1)]
    return {"name": name, "layer": FIRST_PERSON_LAYER, "components": sources + [component],
            "children": children}


def muzzle_effects(settings, gun_path):
    """Flash light, smoke, tracer and shell settings of a gun; a bow only flies its arrow."""
    if settings.get("bow"):
        return {"muzzActive": False, "useTracers": False}
    # Offsets from the camera to the muzzle: right, up, and along the look (less smokeForward).
    muzzle = [0.12, -0.12, settings["model"][2] + 0.2]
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
    write(weapons / "Gold.mat", {"color": [0.85, 0.68, 0.2, 1]})
    write(weapons / "Dark.mat", {"color": [0.12, 0.12, 0.14, 1]})
    write(RESOURCES / "Props3D" / "Bullet.json", close_up_bullet("Bullet", 0.02, 0.08))
    write(RESOURCES / "Props3D" / "Shotgun_bullet.json", close_up_bullet("Shotgun_bullet", 0.05, 0.12))


if __name__ == "__main__":
    main()

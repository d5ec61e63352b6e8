#!/usr/bin/env python3
"""Dresses the NPC templates (content/Resources/Npc/<camp>/<n>.json) as jointed soldiers and
zombies of primitives on their bones: hips, legs with knees and boots on the pelvis, arms on the
spine reaching for the weapon hand, a chest on the spine, a neck and a head with a helmet, cap or
bare scalp, and the belly on the "Body" object (the body's second child, whose material the game
blinks). Dresses the player's two third-person skeletons in the player template the same way, by
camp, with the infected player's head and rags on the zombie object.

Run by hand from anywhere; edits the templates in place and can run again: the parts it adds are
named below and replaced on each run. Bones, colliders, layers and gameplay fields stay untouched.
"""

import json
import math
from pathlib import Path

NPC = Path(__file__).resolve().parents[2] / "content" / "Resources" / "Npc"

SKIN = {"Police": "Player3D/Skin", "Terrorist": "Player3D/Skin", "Zombie": "Player3D/ZombieSkin"}
CLOTH = {"Police": "Npc/PoliceBody", "Terrorist": "Npc/TerroristBody", "Zombie": "Npc/ZombieBody"}
BOOTS = "WeaponPrefab/Dark"
GEAR = {"Police": "Npc/PoliceGear", "Terrorist": "Npc/TerroristGear", "Zombie": "Npc/ZombieRags"}
# Shoulder and hands in the spine's space; the right hand is the template's weapon hand.
SHOULDER = 0.24
HANDS = {"R": [0.28, 0.05, 0.3], "L": [0.04, 0.08, 0.5]}
ZOMBIE_HANDS = {"R": [0.2, 0.1, 0.55], "L": [-0.2, 0.1, 0.55]}

ADDED = {"Hips", "Bip001 L Thigh", "Bip001 R Thigh", "Bip001 L UpperArm", "Bip001 R UpperArm",
         "HeadMesh", "Helmet", "Visor", "Cap", "Scarf", "Vest", "Belt", "Jaw", "Chest", "NeckMesh"}


def part(name, position, scale, material, mesh="Cube", rotation=None, children=None):
    node = {"name": name, "transform": {"position": position, "scale": scale},
            "components": [{"type": "MeshRenderer", "mesh": mesh, "material": material}]}
    if rotation:
        node["transform"]["rotation"] = rotation
    if children:
        node["children"] = children
    return node


def joint(name, position, children):
    return {"name": name, "transform": {"position": position}, "children": children}


def leg(side, camp):
    x = -0.11 if side == "L" else 0.11
    boot = part("Boot", [0, -0.43, 0.05], [0.13, 0.08, 0.26], BOOTS)
    calf = joint(f"Bip001 {side} Calf", [0, -0.44, 0],
                 [part("CalfMesh", [0, -0.2, 0], [0.12, 0.4, 0.13], CLOTH[camp]), boot])
    return joint(f"Bip001 {side} Thigh", [x, -0.04, 0],
                 [part("ThighMesh", [0, -0.22, 0], [0.15, 0.44, 0.16], CLOTH[camp]), calf])


def limb_towards(name, start, end, thickness, material):
    """A box from `start` to `end`, both in the parent's space."""
    d = [e - s for s, e in zip(start, end)]
    length = math.sqrt(sum(v * v for v in d))
    pitch = math.degrees(math.asin(-d[1] / length))
    yaw = math.degrees(math.atan2(d[0], d[2]))
    mid = [round((s + e) / 2, 3) for s, e in zip(start, end)]
    return part(name, mid, [thickness, thickness, round(length, 3)], material,
                rotation=[round(pitch, 1), round(yaw, 1), 0])


def arm(side, camp):
    x = -SHOULDER if side == "L" else SHOULDER
    shoulder = [x, 0.22, 0]
    hand = (ZOMBIE_HANDS if camp == "Zombie" else HANDS)[side]
    elbow = [x * 1.1, -0.05, 0.12 if camp != "Zombie" else 0.25]
    local = lambda p: [round(a - b, 3) for a, b in zip(p, shoulder)]
    children = [limb_towards("UpperArmMesh", [0, 0, 0], local(elbow), 0.11, CLOTH[camp]),
                limb_towards("ForearmMesh", local(elbow), local(hand), 0.095,
                             SKIN[camp] if camp == "Zombie" else CLOTH[camp]),
                part("HandMesh", local(hand), [0.09, 0.09, 0.1], SKIN[camp])]
    return joint(f"Bip001 {side} UpperArm", shoulder, children)


def head_parts(camp):
    parts = [part("HeadMesh", [0, 0.03, 0], [0.24, 0.27, 0.25], SKIN[camp], "Sphere")]
    if camp == "Police":
        parts += [part("Helmet", [0, 0.1, -0.01], [0.28, 0.17, 0.29], GEAR[camp], "Sphere"),
                  part("Visor", [0, 0.04, 0.11], [0.2, 0.06, 0.04], BOOTS)]
    elif camp == "Terrorist":
        parts += [part("Cap", [0, 0.09, 0], [0.26, 0.14, 0.27], GEAR[camp], "Sphere"),
                  part("Scarf", [0, -0.07, 0.03], [0.24, 0.1, 0.22], GEAR[camp])]
    else:
        parts += [part("Jaw", [0, -0.08, 0.06], [0.16, 0.06, 0.12], "Npc/ZombieRags")]
    return parts


# The limb parts that take shots: each box is its part's own drawn size, so a shot hits what it
# sees. They are hit boxes only: rays and sweeps find them, and they touch and trigger nothing,
# so a crowd of animated limbs costs the physics step nothing. The hips keep the pelvis bone's
# box, cut down from the old block that reached the ground.
LIMB_PARTS = ("ThighMesh", "CalfMesh", "UpperArmMesh", "ForearmMesh")
HIT_BOX = {"type": "BoxCollider", "queryOnly": True}
PELVIS_BOX = {"type": "BoxCollider", "center": [0, 0.0, 0], "size": [0.36, 0.26, 0.22]}


def add_hit_boxes(node, tag, layer):
    """A box collider on every limb part below `node`, tagged and layered as the body's bones.
    A part that sits unturned on its bone gives its box to the bone, which the physics step then
    places without working out the part's own pose."""
    for child in node.get("children", []):
        if child.get("name") in LIMB_PARTS:
            carrier = child
            box = dict(HIT_BOX)
            if "rotation" not in child["transform"]:
                carrier = node
                box.update(center=child["transform"]["position"], size=child["transform"]["scale"])
            carrier["tag"] = tag
            carrier["layer"] = layer
            carrier.setdefault("components", []).append(box)
        add_hit_boxes(child, tag, layer)


def strip(node):
    node["children"] = [strip(c) for c in node.get("children", []) if c.get("name") not in ADDED]
    if not node["children"]:
        del node["children"]
    return node


def find(node, name):
    if node.get("name") == name:
        return node
    for child in node.get("children", []):
        found = find(child, name)
        if found:
            return found
    return None


def dress(template, camp, build):
    strip(template)
    pelvis = find(template, "Bip001 Pelvis")
    spine = find(template, "Bip001 Spine")
    head = find(template, "Bip001 Head")
    pelvis.setdefault("children", [])
    pelvis["children"] += [part("Hips", [0, 0.0, 0], [0.36, 0.26, 0.22], CLOTH[camp]),
                           leg("L", camp), leg("R", camp)]
    spine.setdefault("children", [])
    # The chest rides the spine, so it leans with the aim, from the belly up to the neck.
    spine["children"] += [part("Chest", [0, 0.0, 0], [0.4 * build, 0.66, 0.25 * build],
                               CLOTH[camp]), arm("L", camp), arm("R", camp)]
    neck = find(template, "Bip001 Neck")
    neck.setdefault("children", [])
    neck["children"].append(part("NeckMesh", [0, 0.05, 0], [0.12, 0.1, 0.12],
                                 SKIN[camp], "Cylinder"))
    if camp != "Zombie":
        spine["children"].append(part("Vest", [0, -0.05, 0.01], [0.44, 0.42, 0.3], GEAR[camp]))
        spine["children"].append(part("Belt", [0, -0.37, 0], [0.4, 0.07, 0.26], BOOTS))
    head.setdefault("children", [])
    head["children"] += head_parts(camp)
    pelvis["components"] = [PELVIS_BOX]
    add_hit_boxes(template, "Flesh", pelvis["layer"])
    # The belly: the body object keeps its place as the second child and the material the game
    # blinks; the chest above it is on the spine.
    body = template["children"][1]
    assert body["name"] == "Body"
    body["transform"] = {"position": [0, 1.12, 0], "scale": [0.38 * build, 0.22, 0.24 * build]}
    body["components"][0]["mesh"] = "Cube"


ARM = "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 {} UpperArm"


def curve(path, property, keys):
    return {"path": path, "property": property, "keys": [[round(t, 3), round(v, 2)] for t, v in keys]}


def at(keys, t):
    """The piecewise-linear value of `keys` (times 0..1) at `t`."""
    for (t0, v0), (t1, v1) in zip(keys, keys[1:]):
        if t0 <= t <= t1:
            return v0 + (v1 - v0) * (t - t0) / (t1 - t0) if t1 > t0 else v1
    return keys[-1][1]


def legs(thigh, calf, phase_shift):
    """Both legs; the right one runs the left one's cycle `phase_shift` of a cycle later."""
    out = []
    grid = [i / 8 for i in range(9)]
    for side, shift in (("L", 0.0), ("R", phase_shift)):
        joint = f"Bip001/Bip001 Pelvis/Bip001 {side} Thigh"
        for path, keys in ((joint, thigh), (joint + f"/Bip001 {side} Calf", calf)):
            cycle = keys if shift == 0 else [(t, at(keys, (t + shift) % 1.0)) for t in grid]
            out.append(curve(path, "localEulerAngles.x", cycle))
    return out


def arms(left, right):
    return [curve(ARM.format("L"), "localEulerAngles.x", left),
            curve(ARM.format("R"), "localEulerAngles.x", right)]


# Clip name: (seconds, wrap, curves). Forward swing of a thigh is a negative x turn; a knee
# bends with a positive one. Lengths match the animator states they go with.
CLIPS = {
    "Stand": (1.0, "Loop", legs([(0, 0), (1, 0)], [(0, 0), (1, 0)], 0.0)),
    "Move": (0.8, "Loop", legs([(0, -28), (0.5, 24), (1, -28)],
                               [(0, 8), (0.25, 10), (0.6, 55), (0.8, 20), (1, 8)], 0.5)),
    "Squat": (1.0, "Loop", legs([(0, -70), (1, -70)], [(0, 95), (1, 95)], 0.0)),
    "Jump": (0.6, "Loop", legs([(0, -35), (0.5, -45), (1, -35)], [(0, 60), (1, 60)], 0.0)),
    "Idle": (1.0, "Loop", arms([(0, 0), (0.5, 3), (1, 0)], [(0, 0), (0.5, 2), (1, 0)])),
    "ShootTree": (0.3, "Loop", arms([(0, -6), (0.3, 0), (1, -6)], [(0, -8), (0.3, 0), (1, -8)])),
    "ReloadTree": (2.0, "Once", arms([(0, 0), (0.2, 40), (0.5, 45), (0.75, 10), (1, 0)],
                                     [(0, 0), (0.3, 10), (0.7, 10), (1, 0)])),
    "ThrowGrenades": (1.2, "Once", arms([(0, 0), (0.5, -30), (1, 0)],
                                        [(0, 0), (0.35, 70), (0.6, -90), (0.8, -40), (1, 0)])),
    "HoldGrenades": (1.0, "Loop", arms([(0, 0), (1, 0)], [(0, 40), (1, 40)])),
}


def write_clips(folder=NPC / "Clips", clips=None):
    folder.mkdir(exist_ok=True)
    for name, (length, wrap, curves) in (clips or CLIPS).items():
        # Keys are written in seconds; the table gives them in parts of the clip.
        timed = [dict(c, keys=[[round(t * length, 3), v] for t, v in c["keys"]]) for c in curves]
        body = {"length": length, "wrapMode": wrap, "curves": timed}
        (folder / f"{name}.clip.json").write_text(json.dumps(body) + "\n")


def add_motion(template):
    template["components"] = [c for c in template["components"] if c["type"] != "LimbMotion"]
    template["components"].append({"type": "LimbMotion", "clips": [
        f"{state}=Npc/Clips/{state}" for state in CLIPS]})


def dump(value, depth=0):
    """JSON as the templates are written: two-space indents, lists of plain values on one line."""
    pad, inner = "  " * depth, "  " * (depth + 1)
    if isinstance(value, dict) and value:
        items = [f"{inner}{json.dumps(k)}: {dump(v, depth + 1)}" for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list) and value and any(isinstance(v, (dict, list)) for v in value):
        return "[\n" + ",\n".join(inner + dump(v, depth + 1) for v in value) + "\n" + pad + "]"
    return json.dumps(value, ensure_ascii=False)


def write_materials():
    gear = {"Npc/PoliceGear": [0.12, 0.16, 0.3, 1], "Npc/TerroristGear": [0.36, 0.33, 0.22, 1],
            "Npc/ZombieRags": [0.3, 0.24, 0.2, 1]}
    for path, colour in gear.items():
        (NPC.parent / (path + ".mat")).write_text(json.dumps({"color": colour}) + "\n")


PLAYER = NPC.parent / "Player" / "Player.json"
# The player's skeletons by camp, and where their arm joints sit in a two-handed hold: each
# joint's position from its parent (shoulder to elbow, elbow to wrist). The right hand carries
# the third-person weapon, which points along the hand's forward.
PLAYER_LAYER = 11
PLAYER_SKELETONS = {"Bip001": "Police", "Bip002": "Terrorist"}
PLAYER_ARMS = {"R": {"Forearm": [0.04, -0.26, 0.1], "Hand": [-0.06, 0.04, 0.26]},
               "L": {"Forearm": [0.02, -0.24, 0.16], "Hand": [0.1, 0.06, 0.24]}}
PLAYER_ADDED = (ADDED - {"Bip001 L UpperArm", "Bip001 R UpperArm"}) | {"Torso", "UpperArmMesh",
                                                                "ForearmMesh", "HandMesh"}
# Walking is the running stride at the walk state's slower speed.
PLAYER_CLIPS = {"Stand": "Npc/Clips/Stand", "Walk": "Npc/Clips/Move", "Sprint": "Npc/Clips/Move",
                "Crouch": "Npc/Clips/Squat", "Air": "Npc/Clips/Jump"}
PLAYER_ARM = "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 {0} Clavicle/Bip001 {0} UpperArm"


def player_arms(left, right):
    return [curve(PLAYER_ARM.format("L"), "localEulerAngles.x", left),
            curve(PLAYER_ARM.format("R"), "localEulerAngles.x", right)]


# The torso layer's states move the arms from the hold; each clip ends back in it. Clip name:
# (seconds, wrap, curves), as the NPC clips.
HOLD = [(0, 0), (1, 0)]
PLAYER_ARM_CLIPS = {
    "ArmsHold": (1.0, "Loop", player_arms(HOLD, HOLD)),
    "ArmsFire": (0.15, "Once", player_arms([(0, -5), (0.4, 0), (1, 0)], [(0, -7), (0.4, 0), (1, 0)])),
    "ArmsReload": (1.0, "Once", player_arms([(0, 0), (0.2, 40), (0.55, 45), (0.8, 10), (1, 0)],
                                            [(0, 0), (0.3, 12), (0.7, 12), (1, 0)])),
    "ArmsThrow": (1.0, "Once", player_arms([(0, 0), (0.5, -30), (1, 0)],
                                           [(0, 0), (0.35, 70), (0.6, -90), (0.8, -40), (1, 0)])),
    "ArmsSwing": (1.0, "Once", player_arms(HOLD, [(0, 0), (0.3, -50), (0.6, 20), (1, 0)])),
}
PLAYER_ARM_STATES = {"Unarmed": "ArmsHold", "Idle": "ArmsHold", "Aim": "ArmsHold",
                     "Fire": "ArmsFire", "Reload": "ArmsReload", "ReloadSingle": "ArmsReload",
                     "ReloadLast": "ArmsReload", "Throw": "ArmsThrow", "SwingLeft": "ArmsSwing",
                     "SwingRight": "ArmsSwing"}


def strip_player(node):
    node["children"] = [strip_player(c) for c in node.get("children", [])
                        if c.get("name") not in PLAYER_ADDED]
    if not node["children"]:
        del node["children"]
    return node


def player_arm(skeleton, side, camp):
    clavicle = find(skeleton, f"Bip001 {side} Clavicle")
    upper = find(clavicle, f"Bip001 {side} UpperArm")
    forearm = find(upper, f"Bip001 {side} Forearm")
    hand = find(forearm, f"Bip001 {side} Hand")
    pose = PLAYER_ARMS[side]
    forearm["transform"] = {"position": pose["Forearm"]}
    hand["transform"] = {"position": pose["Hand"]}
    upper.setdefault("children", [])
    upper["children"].append(limb_towards("UpperArmMesh", [0, 0, 0], pose["Forearm"], 0.11,
                                          CLOTH[camp]))
    forearm.setdefault("children", [])
    forearm["children"].append(limb_towards("ForearmMesh", [0, 0, 0], pose["Hand"], 0.095,
                                            CLOTH[camp]))
    hand.setdefault("children", [])
    hand["children"].append(part("HandMesh", [0, 0, 0], [0.09, 0.09, 0.1], SKIN[camp]))


def dress_player_skeleton(skeleton, camp):
    """Legs, hips, torso, vest, arms and head on the bones the player's code looks up."""
    pelvis = find(skeleton, "Bip001 Pelvis")
    spine1 = find(skeleton, "Bip001 Spine1")
    head = find(skeleton, "Bip001 Head")
    pelvis.setdefault("children", [])
    pelvis["children"] += [part("Hips", [0, 0.0, 0], [0.36, 0.26, 0.22], CLOTH[camp]),
                           leg("L", camp), leg("R", camp)]
    spine1.setdefault("children", [])
    spine1["children"] += [
        part("Torso", [0, 0.05, 0], [0.42, 0.5, 0.26], CLOTH[camp]),
        part("Vest", [0, 0.02, 0.01], [0.44, 0.4, 0.3], GEAR[camp]),
        part("Belt", [0, -0.23, 0], [0.4, 0.07, 0.26], BOOTS)]
    for side in ("L", "R"):
        player_arm(skeleton, side, camp)
    head.setdefault("children", [])
    head["children"] += head_parts(camp)
    # What NPC bullets hit on the player: the limbs, the hips, the torso and the head bone, whose
    # name makes a hit on it a head shot.
    add_hit_boxes(skeleton, "Player", PLAYER_LAYER)
    for node in (find(pelvis, "Hips"), find(spine1, "Torso")):
        node.update(tag="Player", layer=PLAYER_LAYER)
        node["components"].append(dict(HIT_BOX))
    head.update(tag="Player", layer=PLAYER_LAYER)
    head["components"] = [{"type": "SphereCollider", "queryOnly": True, "center": [0, 0.03, 0],
                           "radius": 0.13}]


# The infected player keeps the soldier's skeleton: the swap shows a rotting head and rags over
# it. Given in the body's space, put into the zombie object's (a metre up, at nine tenths).
ZOMBIE_OVERLAY = [("ZombieHead", [0, 1.64, 0.01], [0.29, 0.32, 0.3], "Player3D/ZombieSkin",
                   "Sphere"),
                  ("ZombieJaw", [0, 1.53, 0.08], [0.17, 0.07, 0.13], "Npc/ZombieRags", "Cube"),
                  ("ZombieRags", [0, 1.3, 0.0], [0.48, 0.56, 0.34], "Npc/ZombieRags", "Cube")]
ZOMBIE_OBJECT_HEIGHT = 0.917
ZOMBIE_OBJECT_SCALE = 0.9


def infected_overlay():
    out = []
    for name, at, size, material, mesh in ZOMBIE_OVERLAY:
        local = [round(v / ZOMBIE_OBJECT_SCALE, 4) for v in
                 (at[0], at[1] - ZOMBIE_OBJECT_HEIGHT, at[2])]
        scale = [round(v / ZOMBIE_OBJECT_SCALE, 4) for v in size]
        node = part(name, local, scale, material, mesh)
        node["layer"] = 11
        out.append(node)
    return out


def dress_player():
    """The player's third-person bodies: a soldier of each camp on its own skeleton, standing on
    the ground under the player's capsule, its legs moved by the body's animator states."""
    template = json.loads(PLAYER.read_text())
    body = find(template, "PlayerBody")
    # The player's capsule is two metres tall around its centre: the feet stand a metre below.
    body["transform"] = {"position": [0, -1, 0]}
    for name, camp in PLAYER_SKELETONS.items():
        skeleton = next(c for c in body["children"] if c["name"] == name)
        strip_player(skeleton)
        dress_player_skeleton(skeleton, camp)
    for model in ("PoliceBody", "TerroristBody"):
        soldier = find(find(body, model), "Plice00")
        # The soldier is drawn on the skeleton now; the mesh object stays for the zombie swap.
        soldier.pop("components", None)
        zombie = find(find(body, model), "Zombie01")
        zombie.pop("components", None)
        zombie["children"] = infected_overlay()
    body["components"] = [c for c in body["components"] if c["type"] != "LimbMotion"]
    clips = dict(PLAYER_CLIPS)
    clips.update({state: f"Player3D/Clips/{clip}" for state, clip in PLAYER_ARM_STATES.items()})
    body["components"].append({"type": "LimbMotion", "clips": [
        f"{state}={clip}" for state, clip in clips.items()]})
    # Written as the player template always was, so the edit shows as the parts it adds.
    PLAYER.write_text(json.dumps(template, indent=2) + "\n")


def main():
    write_clips(NPC.parent / "Player3D" / "Clips", PLAYER_ARM_CLIPS)
    dress_player()
    write_materials()
    write_clips()
    builds = [1.0, 1.06, 0.95]
    for camp in ("Police", "Terrorist", "Zombie"):
        for n, build in enumerate(builds):
            path = NPC / camp / f"{n}.json"
            template = json.loads(path.read_text())
            dress(template, camp, build)
            add_motion(template)
            path.write_text(dump(template) + "\n")
    print("dressed the NPC templates")


if __name__ == "__main__":
    main()

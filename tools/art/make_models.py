#!/usr/bin/env python3
"""Placeholder model templates of the interface and the battle royale, built from primitives:
the consumables shown in the weapon shop (Props3D/), the three opening gift boxes with their
clip and their sparks (GiftBox3D/), the drop plane, the poison circle and the two interface
effects (Effect/).

Run by hand from anywhere; writes content/Resources/<path>.json (and .mat, .clip.json) for each
entry of the tables below. Standard library only.
"""

import json
import math
from pathlib import Path

RESOURCES = Path(__file__).resolve().parents[2] / "content" / "Resources"
UI_3D_LAYER = 22

# material path: colour (alpha below 1 is see-through)
MATERIALS = {
    "Props3D/Olive": [0.34, 0.42, 0.22, 1],
    "Props3D/Leather": [0.45, 0.3, 0.17, 1],
    "Props3D/Rubber": [0.12, 0.12, 0.13, 1],
    "Props3D/Steel": [0.6, 0.62, 0.65, 1],
    "Props3D/Medic": [0.85, 0.2, 0.2, 1],
    "Props3D/White": [0.95, 0.95, 0.95, 1],
    "Props3D/Brass": [0.85, 0.65, 0.25, 1],
    "GiftBox3D/Gold": [0.96, 0.77, 0.26, 1],
    "GiftBox3D/Silver": [0.79, 0.82, 0.85, 1],
    "GiftBox3D/Bronze": [0.79, 0.5, 0.29, 1],
    "GiftBox3D/Ribbon": [0.8, 0.15, 0.15, 1],
    "Effect/PlaneBody": [0.55, 0.6, 0.55, 1],
    "Effect/PlaneGlass": [0.2, 0.3, 0.4, 1],
    "Effect/Poison": [0.55, 0.1, 0.75, 0.35],
}


def part(name, mesh, material, position, scale, rotation=None, children=None):
    transform = {"position": position, "scale": scale}
    if rotation:
        transform["rotation"] = rotation
    node = {"name": name, "transform": transform,
            "components": [{"type": "MeshRenderer", "mesh": mesh, "material": material}]}
    if children:
        node["children"] = children
    return node


def model(name, children, components=None, layer=None):
    root = {"name": name, "children": children}
    if components:
        root["components"] = components
    if layer is not None:
        # Every object of the tree: the interface camera only sees its own layer.
        def tag(node):
            node["layer"] = layer
            for child in node.get("children", []):
                tag(child)
        tag(root)
    return root


def helmet():
    return model("Helmet", [
        part("Shell", "Sphere", "Props3D/Olive", [0, 0.05, 0], [0.3, 0.22, 0.32]),
        part("Rim", "Cylinder", "Props3D/Olive", [0, 0, 0], [0.34, 0.01, 0.36]),
        part("Strap", "Cube", "Props3D/Rubber", [0, -0.08, 0.05], [0.31, 0.02, 0.02]),
    ])


def boots():
    def boot(side, x):
        return part(side, "Cube", "Props3D/Leather", [x, 0.08, 0], [0.09, 0.18, 0.1], children=[
            part("Foot", "Cube", "Props3D/Leather", [0, -0.35, 0.6], [1, 0.3, 1.6]),
            part("Sole", "Cube", "Props3D/Rubber", [0, -0.55, 0.35], [1.05, 0.12, 2.2]),
        ])
    return model("Boots", [boot("Left", -0.07), boot("Right", 0.07)])


def grenade():
    return model("Grenade", [
        part("Body", "Sphere", "Props3D/Olive", [0, 0, 0], [0.1, 0.13, 0.1]),
        part("Fuse", "Cylinder", "Props3D/Steel", [0, 0.08, 0], [0.04, 0.02, 0.04]),
        part("Lever", "Cube", "Props3D/Steel", [0.03, 0.04, 0], [0.012, 0.1, 0.03],
             [0, 0, -20]),
    ])


def blood_pack():
    return model("BloodPack", [
        part("Case", "Cube", "Props3D/Medic", [0, 0, 0], [0.3, 0.2, 0.12]),
        part("CrossUp", "Cube", "Props3D/White", [0, 0, -0.061], [0.05, 0.14, 0.005]),
        part("CrossSide", "Cube", "Props3D/White", [0, 0, -0.061], [0.14, 0.05, 0.005]),
        part("Handle", "Cube", "Props3D/Rubber", [0, 0.12, 0], [0.12, 0.03, 0.03]),
    ])


def rpg_bullet():
    return model("RPGbullet", [
        part("Tube", "Cylinder", "Props3D/Olive", [0, 0, -0.1], [0.04, 0.15, 0.04], [90, 0, 0]),
        part("Warhead", "Sphere", "Props3D/Olive", [0, 0, 0.1], [0.09, 0.09, 0.2]),
        part("Tip", "Cylinder", "Props3D/Brass", [0, 0, 0.22], [0.025, 0.03, 0.025], [90, 0, 0]),
        part("Fins", "Cube", "Props3D/Rubber", [0, 0, -0.24], [0.14, 0.01, 0.06]),
        part("FinsUp", "Cube", "Props3D/Rubber", [0, 0, -0.24], [0.01, 0.14, 0.06]),
    ])


def gift_box(name, metal):
    """A box whose lid hinges at its back edge, so the opening clip only turns the hinge."""
    material = "GiftBox3D/" + metal
    ribbon = "GiftBox3D/Ribbon"
    lid = {"name": "Lid", "transform": {"position": [0, 0.5, 0.5]}, "children": [
        part("Top", "Cube", material, [0, 0.06, -0.5], [1.08, 0.12, 1.08]),
        part("RibbonTop", "Cube", ribbon, [0, 0.06, -0.5], [0.2, 0.13, 1.09]),
        part("BowLeft", "Sphere", ribbon, [-0.15, 0.18, -0.5], [0.26, 0.16, 0.14]),
        part("BowRight", "Sphere", ribbon, [0.15, 0.18, -0.5], [0.26, 0.16, 0.14]),
    ]}
    return model(name, [
        part("Base", "Cube", material, [0, 0, 0], [1, 1, 1]),
        part("RibbonFront", "Cube", ribbon, [0, 0, 0], [0.2, 1.01, 1.01]),
        part("RibbonSide", "Cube", ribbon, [0, 0, 0], [1.01, 1.01, 0.2]),
        lid,
    ], components=[{"type": "Animation", "clip": "GiftBox3D/BoxOpen",
                    "playAutomatically": True}], layer=UI_3D_LAYER)


def box_effect(name, colour):
    """Sparks bursting out of the opened box, in the box's own colour."""
    sparks = {"type": "ParticleSystem", "playOnAwake": True, "burstCount": 36,
              "emissionRate": 6, "startSpeed": 2.2, "startLifetime": 1.2, "startSize": 0.12,
              "startColor": colour, "maxParticles": 60}
    glow = {"name": "Glow", "transform": {"position": [0, 0.6, 0]},
            "components": [{"type": "ParticleSystem", "playOnAwake": True, "burstCount": 1,
                            "emissionRate": 2, "startSpeed": 0.0, "startLifetime": 0.8,
                            "startSize": 1.6, "startColor": colour[:3] + [0.35],
                            "maxParticles": 4}]}
    return model(name, [glow], components=[sparks], layer=UI_3D_LAYER)


# The box squats, hops and flings its lid back.
BOX_OPEN = {
    "length": 1.0,
    "wrapMode": "Once",
    "curves": [
        {"property": "localScale.y", "keys": [[0, 1], [0.25, 0.8], [0.45, 1.15], [0.7, 1]]},
        {"property": "localScale.x", "keys": [[0, 1], [0.25, 1.12], [0.45, 0.92], [0.7, 1]]},
        {"property": "localScale.z", "keys": [[0, 1], [0.25, 1.12], [0.45, 0.92], [0.7, 1]]},
        {"path": "Lid", "property": "localEulerAngles.x",
         "keys": [[0, 0], [0.4, 0], [0.7, 120], [0.85, 105], [1.0, 110]]},
    ],
}


def plane():
    body = "Effect/PlaneBody"
    return model("Plane", [
        part("Fuselage", "Capsule", body, [0, 0, 0], [2.2, 7, 2.2], [90, 0, 0]),
        part("Cockpit", "Sphere", "Effect/PlaneGlass", [0, 0.6, 5.2], [1.6, 1, 2]),
        part("Wings", "Cube", body, [0, 0, 0.5], [18, 0.25, 2.6]),
        part("Tail", "Cube", body, [0, 0, -6.2], [6, 0.2, 1.4]),
        part("Fin", "Cube", body, [0, 1.4, -6.2], [0.2, 2.6, 1.6]),
        part("EngineLeft", "Cylinder", "Props3D/Rubber", [-4.5, -0.6, 1.2], [0.9, 1.2, 0.9],
             [90, 0, 0]),
        part("EngineRight", "Cylinder", "Props3D/Rubber", [4.5, -0.6, 1.2], [0.9, 1.2, 0.9],
             [90, 0, 0]),
    ], components=[{"type": "AudioSource", "clip": "Audio/Game/PlaneEngine", "loop": True,
                    "playOnAwake": True, "spatialBlend": 1.0, "minDistance": 20.0,
                    "maxDistance": 400.0}])


def poison(panels=32, radius=50.0, height=40.0):
    """An open ring of upright panels of radius 50 at scale 1, rising from the object's origin.

    The match puts the circle 50 below the ground and scales it by (radius / 50, 5, radius / 50),
    so the wall stands from under the map to far above it. No lid: the cylinder's caps would roof
    the play area over.
    """
    width = 2 * radius * math.tan(math.pi / panels) * 1.01  # a hair wider: no slits at the joins
    walls = []
    for i in range(panels):
        turn = 360.0 * i / panels
        t = math.radians(turn)
        # The quad faces its own back; turned by the angle it faces the centre.
        walls.append(part(f"Wall{i:02d}", "Quad", "Effect/Poison",
                          [round(radius * math.sin(t), 4), height / 2,
                           round(radius * math.cos(t), 4)],
                          [round(width, 4), height, 1], [0, round(turn, 4), 0]))
    return model("Poison", walls)


def ui_picture(name, sprite, stretch):
    rect = {"type": "RectTransform"}
    if stretch:
        rect.update({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})
    else:
        rect.update({"sizeDelta": [420, 240]})
    return {"name": name, "components": [rect, {"type": "Image", "sprite": sprite,
                                                "raycastTarget": False}]}


def versus_effect():
    """The versus picture with sparks thrown from it while the search runs."""
    effect = ui_picture("VS", "Effect/VSPicture", False)
    # The cards cover both sides, so the sparks rise up the gap between them and fall back.
    sparks = {"type": "ParticleEffect", "sprite": "UI/Effect/Spark", "color": [1, 0.85, 0.45, 1],
              "burstCount": 30, "emissionRate": 24, "lifetime": [0.8, 1.4], "direction": 90,
              "spread": 50, "startSpeed": [320, 620], "startSize": [20, 40], "gravity": 520,
              "sizeOverLifetime": [1, 0.6, 0.2], "colorOverLifetime": [[1, 1, 1, 1], [1, 1, 1, 0]]}
    effect["children"] = [{"name": "Sparks", "components": [
        {"type": "RectTransform", "sizeDelta": [200, 100]}, sparks]}]
    return effect


# resource path: object tree
MODELS = {
    "Props3D/Helmet": helmet(),
    "Props3D/Boots": boots(),
    "Props3D/Grenade": grenade(),
    "Props3D/BloodPack": blood_pack(),
    "Props3D/RPGbullet": rpg_bullet(),
    "GiftBox3D/GoldBox": gift_box("GoldBox", "Gold"),
    "GiftBox3D/SilverBox": gift_box("SilverBox", "Silver"),
    "GiftBox3D/IronBox": gift_box("IronBox", "Bronze"),
    "GiftBox3D/GoldBoxEffect": box_effect("GoldBoxEffect", [1.0, 0.85, 0.3, 1]),
    "GiftBox3D/SilverBoxEffect": box_effect("SilverBoxEffect", [0.85, 0.92, 1.0, 1]),
    "GiftBox3D/IronBoxEffect": box_effect("IronBoxEffect", [1.0, 0.6, 0.35, 1]),
    "Plane": plane(),
    "Effect/Poison": poison(),
    "Effect/SpriteBg": ui_picture("SpriteBg", "Effect/SpriteBgPicture", True),
    "Effect/VS": versus_effect(),
}

CLIPS = {"GiftBox3D/BoxOpen": BOX_OPEN}


def write(path, data):
    target = RESOURCES / path
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(json.dumps(data, indent=2) + "\n")
    print(path)


def main():
    for path, colour in MATERIALS.items():
        write(path + ".mat", {"color": colour})
    for path, clip in CLIPS.items():
        write(path + ".clip.json", clip)
    for path, tree in MODELS.items():
        write(path + ".json", tree)


if __name__ == "__main__":
    main()

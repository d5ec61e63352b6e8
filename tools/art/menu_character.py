#!/usr/bin/env python3
"""The menu's 3D character and its camera pivot, made from the police figure the matches use.

Run by hand from anywhere; writes content/Resources/Menu/Home_Police.json (the figure's meshes
only, on the interface model layer, with its look-around animator), Menu/CameraPoint.json (the
pivot the home page tilts, holding the camera that draws that layer for the page), the
animator controller and its two look-around clips. Standard library only.
"""

import json
from pathlib import Path

RESOURCES = Path(__file__).resolve().parents[2] / "content" / "Resources"
OUT = RESOURCES / "Menu"
MODEL_LAYER = 22
# Far below every map, so the menu's figure never shows in another camera.
STAGE = [0.0, -200.0, 0.0]
SPINE = "Bip001/Bip001 Pelvis/Bip001 Spine"
HEAD = SPINE + "/Bip001 Neck/Bip001 Head"


def meshes_only(node):
    """The node's name, transform and mesh renderers, and its children's, on the model layer."""
    out = {"name": node["name"], "layer": MODEL_LAYER}
    if "transform" in node:
        out["transform"] = node["transform"]
    kept = [c for c in node.get("components", []) if c["type"] == "MeshRenderer"]
    if kept:
        out["components"] = kept
    children = [meshes_only(c) for c in node.get("children", [])]
    if children:
        out["children"] = children
    return out


def character():
    police = json.loads((RESOURCES / "Npc" / "Police" / "0.json").read_text())
    figure = meshes_only(police)
    figure["name"] = "Home_Police"
    figure["transform"] = {"position": STAGE, "rotation": [0, 180, 0]}
    figure["components"] = [
        {"type": "Animator", "controller": "Menu/HomePlayer"},
        {"type": "HomePlayer"},
    ]
    return figure


def camera_point():
    return {
        "name": "CameraPoint",
        "transform": {"position": [STAGE[0], STAGE[1] + 1.1, STAGE[2]]},
        "children": [
            {
                "name": "MenuCamera",
                # Right of the figure and back from it, so it stands left of the page's middle,
                # below the page's top row and above its weapon bar.
                "transform": {"position": [0.42, 0.15, -6.0]},
                "components": [
                    {
                        "type": "Camera",
                        "fieldOfView": 35,
                        "depth": 5,
                        "cullingMask": 1 << MODEL_LAYER,
                        "backgroundColor": [0, 0, 0, 0],
                    }
                ],
            }
        ],
    }


def controller():
    return {
        "parameters": [
            {"name": "AniIndex", "type": "Float", "default": 0},
            {"name": "LookAround", "type": "Trigger"},
        ],
        "layers": [
            {
                "name": "Base Layer",
                "weight": 1,
                "defaultState": "Idle",
                "states": [
                    {"name": "Idle", "clip": "Npc/Clips/Idle", "loop": True},
                    {"name": "LookAround0", "clip": "Menu/LookAround0"},
                    {"name": "LookAround1", "clip": "Menu/LookAround1"},
                ],
                "transitions": [
                    {"from": "Idle", "to": "LookAround0", "conditions": [
                        {"parameter": "LookAround", "mode": "If"},
                        {"parameter": "AniIndex", "mode": "Less", "threshold": 0.5}]},
                    {"from": "Idle", "to": "LookAround1", "conditions": [
                        {"parameter": "LookAround", "mode": "If"},
                        {"parameter": "AniIndex", "mode": "Greater", "threshold": 0.5}]},
                    {"from": "LookAround0", "to": "Idle", "exitTime": 1},
                    {"from": "LookAround1", "to": "Idle", "exitTime": 1},
                ],
            }
        ],
    }


def clip(curves, length):
    return {"length": length, "wrapMode": "Once", "curves": curves}


def look_around():
    # Left, right, back: the head turns about its up axis.
    turn = clip([{"path": HEAD, "property": "localEulerAngles.y",
                  "keys": [[0.0, 0], [0.6, 35], [1.4, -35], [2.0, 0]]}], 2.0)
    # A glance over the shoulder: the spine twists and the head follows.
    glance = clip([{"path": SPINE, "property": "localEulerAngles.y",
                    "keys": [[0.0, 0], [0.8, 25], [1.6, 25], [2.4, 0]]},
                   {"path": HEAD, "property": "localEulerAngles.y",
                    "keys": [[0.0, 0], [0.8, 30], [1.6, 30], [2.4, 0]]}], 2.4)
    return turn, glance


def write(name, value):
    target = OUT / name
    target.write_text(json.dumps(value, indent=2) + "\n")
    print(target.relative_to(RESOURCES))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    write("Home_Police.json", character())
    write("CameraPoint.json", camera_point())
    write("HomePlayer.controller.json", controller())
    turn, glance = look_around()
    write("LookAround0.clip.json", turn)
    write("LookAround1.clip.json", glance)


if __name__ == "__main__":
    main()

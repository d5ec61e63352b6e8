#!/usr/bin/env python3
"""Writes the effect, projectile, pool and third-person weapon templates under
content/Resources. Run from anywhere; the output is committed."""

import json
import math
import pathlib
import random
import struct
import wave

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "Resources"

PISTOLS = ["M1911", "M9", "CZ83", "DesertEagle", "DesertEagleGOLD", "Beretta"]
RIFLES = ["AKMS", "M4A1", "P90", "MK14", "M134", "MP5", "RPD", "M4PRO", "SCAR", "HK121",
          "AKMSPRO", "M134GOLD", "PDW", "MAC10", "UMP", "M4", "AUG", "M870", "XM1014"]
SNIPERS = ["M40A5", "AWM", "AWP", "QBU88", "TRG42", "M200"]
LAUNCHERS = ["RPG", "MGL140", "BOW", "CROSSBOW"]
BLADES = ["Dagger", "Knife", "Axe", "Baton", "Katana"]
GOLD = {"DesertEagleGOLD", "M134GOLD", "AKMSPRO", "M4PRO"}

IMPACTS = {"Dirt": [0.45, 0.35, 0.25, 1], "Metal": [1, 0.85, 0.5, 1],
           "Wood": [0.55, 0.4, 0.2, 1], "Water": [0.6, 0.75, 1, 0.8],
           "Glass": [0.85, 0.95, 1, 0.9], "Flesh": [0.6, 0.05, 0.05, 1],
           "Stone": [0.6, 0.6, 0.6, 1]}


def write_sound(path, seconds, decay, tone):
    """A noise burst with an exponential fade, mixed with a low tone: placeholder effect sounds."""
    rate = 16000
    rng = random.Random(path)
    frames = bytearray()
    for i in range(int(rate * seconds)):
        t = i / rate
        noise = rng.uniform(-1, 1)
        body = math.sin(2 * math.pi * tone * t)
        sample = (0.7 * noise + 0.3 * body) * math.exp(-t / decay)
        frames += struct.pack("<h", int(max(-1, min(1, sample)) * 28000))
    file = ROOT / (path + ".wav")
    file.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(file), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(bytes(frames))


def write(path, data):
    file = ROOT / (path + ".json")
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(json.dumps(data, indent=2) + "\n")


def box(name, position, scale, material, mesh="Cube"):
    return {"name": name, "transform": {"position": position, "scale": scale},
            "components": [{"type": "MeshRenderer", "mesh": mesh, "material": material}]}


def point(name, position):
    return {"name": name, "transform": {"position": position}}


def flash(position):
    return {"name": "muzzle_flash", "transform": {"position": position, "scale": [0.15, 0.15, 0.15]},
            "components": [{"type": "MeshRenderer", "enabled": False, "mesh": "Quad",
                            "material": "Npc/MuzzleFlash"}]}


WOOD = "WeaponPrefab/Wood"
GRIP = "WeaponPrefab/Dark"


def along(part):
    """A cylinder lying along the gun (the primitive stands along y)."""
    part["transform"]["rotation"] = [90, 0, 0]
    return part


def gun_parts(name, metal):
    """The parts past the first five children (kept in their order for the code that looks them
    up): each kind has its own outline, so a pistol, a rifle, a sniper rifle and a launcher are
    told apart at a glance."""
    if name in PISTOLS:
        return [box("Slide", [0, 0.035, 0.02], [0.036, 0.04, 0.21], metal),
                box("Grip", [0, -0.07, -0.06], [0.034, 0.12, 0.05], GRIP),
                box("Guard", [0, -0.035, 0.0], [0.01, 0.03, 0.06], metal)]
    if name in SNIPERS:
        return [box("Stock", [0, -0.02, -0.6], [0.05, 0.14, 0.32], WOOD),
                box("Grip", [0, -0.1, -0.33], [0.04, 0.11, 0.05], GRIP),
                along(box("Scope", [0, 0.11, 0.0], [0.045, 0.3, 0.045], GRIP, "Cylinder")),
                along(box("ScopeLens", [0, 0.11, 0.31], [0.06, 0.02, 0.06], "Npc/Tracer",
                          "Cylinder")),
                box("Bipod", [0, -0.1, 0.35], [0.02, 0.12, 0.02], metal)]
    if name in ("BOW", "CROSSBOW"):
        return [box("LimbUp", [0, 0.25, 0.05], [0.025, 0.3, 0.04], WOOD),
                box("LimbDown", [0, -0.25, 0.05], [0.025, 0.3, 0.04], WOOD),
                box("String", [0, 0, -0.06], [0.005, 0.8, 0.005], "Npc/Tracer")]
    if name in LAUNCHERS:
        return [along(box("Tube", [0, 0.0, 0.0], [0.14, 0.5, 0.14], "WeaponPrefab/Olive", "Cylinder")),
                box("Warhead", [0, 0.0, 0.56], [0.16, 0.2, 0.16], metal, "Sphere"),
                box("Grip", [0, -0.12, -0.05], [0.04, 0.12, 0.05], GRIP),
                box("Sight", [-0.09, 0.06, 0.1], [0.03, 0.08, 0.06], GRIP)]
    return [box("Stock", [0, -0.02, -0.42], [0.045, 0.12, 0.26], WOOD if "AK" in name else GRIP),
            box("Magazine", [0, -0.13, 0.05], [0.035, 0.16, 0.07], GRIP),
            box("Grip", [0, -0.1, -0.17], [0.04, 0.1, 0.045], GRIP),
            box("Handguard", [0, 0.0, 0.2], [0.06, 0.08, 0.2], WOOD if "AK" in name else metal),
            box("Sight", [0, 0.08, -0.05], [0.02, 0.04, 0.08], metal)]


def blade_model(name, metal):
    length = {"Katana": 0.9, "Axe": 0.5, "Baton": 0.55}.get(name, 0.3)
    if name == "Axe":
        head = box("Head", [0, 0.06, 0.5], [0.015, 0.14, 0.12], metal)
    elif name == "Baton":
        head = box("Cap", [0, 0, 0.6], [0.05, 0.05, 0.05], GRIP, "Sphere")
    else:
        head = box("Guard", [0, 0, 0.07], [0.02, 0.1, 0.015], metal)
    blade_material = WOOD if name == "Axe" else (GRIP if name == "Baton" else metal)
    return {"name": name, "children": [
        box("Grip", [0, 0, 0], [0.03, 0.03, 0.12], GRIP),
        box("Blade", [0, 0, 0.06 + length / 2], [0.012 if name != "Baton" else 0.035,
                                                  0.04 if name != "Baton" else 0.035, length],
            blade_material),
        head]}


def weapon_model(name):
    metal = "WeaponPrefab/Gold" if name in GOLD else "Npc/WeaponMetal"
    if name in BLADES:
        return blade_model(name, metal)
    if name in PISTOLS:
        body, barrel = [0.04, 0.12, 0.2], 0.2
    elif name in SNIPERS:
        body, barrel = [0.06, 0.12, 0.9], 1.1
    elif name in LAUNCHERS:
        body, barrel = [0.12, 0.12, 0.8], 0.9
    else:
        body, barrel = [0.05, 0.12, 0.6], 0.7
    if name in LAUNCHERS:
        body = [0.05, 0.05, 0.3]
    tip = barrel / 2 + 0.02
    return {"name": name, "children": [
        box("Body", [0, 0, 0], body, metal),
        along(box("Barrel", [0, 0.03, barrel / 4], [0.025, barrel / 2, 0.025], metal,
                  "Cylinder")),
        flash([0, 0.03, tip]),
        point("smoke pos", [0, 0.03, tip]),
        point("shell eject pos", [0.04, 0.05, 0])] + gun_parts(name, metal)}


def grenade_model():
    return {"name": "Grenade", "children": [
        box("Body", [0, 0, 0], [0.08, 0.1, 0.08], "WeaponPrefab/Olive", "Sphere"),
        box("Lever", [0.03, 0.05, 0], [0.015, 0.08, 0.025], "Npc/WeaponMetal"),
        box("Fuse", [0, 0.06, 0], [0.03, 0.02, 0.03], "Npc/WeaponMetal", "Cylinder"),
        box("Ring", [-0.03, 0.07, 0], [0.03, 0.005, 0.03], "Npc/WeaponMetal", "Cylinder")]}


def particles(name, color, rate, speed, lifetime=0.4, size=0.08):
    return {"name": name, "components": [{
        "type": "ParticleSystem", "playOnAwake": False, "emissionRate": rate,
        "startSpeed": speed, "startLifetime": lifetime, "startSize": size,
        "startColor": color, "maxParticles": 200}]}


def explosive(pool_index, damage, radius, mask):
    return {"type": "ExplosiveObject", "explosionDamage": damage, "radius": radius,
            "blastForce": 15, "damageDelay": 0.2, "blastMask": mask,
            "objectPoolIndex": pool_index, "aSource": "@"}


# Layers a blast reaches: scenery 0, the player's root 10, NPC roots 15, sight-blocking scenery 31.
BLAST_MASK = (1 << 0) | (1 << 10) | (1 << 15) | (1 << 31)
BLAST_MASK -= 1 << 32 if BLAST_MASK >= 1 << 31 else 0


# Layers an arrow's look-ahead ray tests: scenery 0, breakables 1, NPC bodies 13 and 29, solid
# scenery 31.
ARROW_MASK = (1 << 0) | (1 << 1) | (1 << 13) | (1 << 29) | (1 << 31)
ARROW_MASK -= 1 << 32 if ARROW_MASK >= 1 << 31 else 0
ARROW_BOX = [0.03, 0.03, 0.7]


def arrow():
    """A pooled bow and crossbow arrow; its pivot is the tip, so a stuck arrow sits in the hit.
    Its mass keeps the weapons' launch impulses at speeds the look-ahead ray can follow."""
    return {"name": "Arrow", "layer": 0, "components": [
        {"type": "Rigidbody", "mass": 0.6, "interpolation": "Interpolate"},
        {"type": "BoxCollider", "isTrigger": True, "size": ARROW_BOX,
         "center": [0, 0, -ARROW_BOX[2] / 2]},
        {"type": "ArrowObject", "damage": 50, "damageAdd": 20, "force": 3, "waitDuration": 30,
         "scale": [1, 1, 1], "initialColSize": ARROW_BOX, "hitCheckDist": 0.4,
         "rayMask": ARROW_MASK}],
        "children": [box("Model", [0, 0, -ARROW_BOX[2] / 2], [0.015, 0.015, ARROW_BOX[2]],
                         "Npc/WeaponMetal")]}


def blast_sound():
    return {"type": "AudioSource", "playOnAwake": False, "spatialBlend": 1,
            "clip": "FX/Sounds/Explosion", "minDistance": 3, "maxDistance": 500}


def grenade(name, pool_index, fuse):
    return {"name": name, "layer": 0, "components": [
        {"type": "Rigidbody", "mass": 0.4},
        {"type": "SphereCollider", "radius": 0.08},
        blast_sound(),
        explosive(pool_index, 200, 7, BLAST_MASK),
        {"type": "GrenadeObject", "fuseTimeAmt": fuse}],
        "children": [box("Model", [0, 0, 0], [0.12, 0.14, 0.12], "Npc/WeaponMetal", "Sphere")]}


def impact_object(surface, color):
    return {"name": surface + "Impact", "active": False, "children": [
        particles("Sparks", color, 12, 3),
        particles("Dust", [color[0], color[1], color[2], 0.5], 4, 0.6, 0.8, 0.2)]}


def explosion_object():
    return {"name": "Explosion", "active": False, "children": [
        particles("Fire", [1, 0.55, 0.1, 1], 40, 6, 0.6, 0.5),
        particles("Smoke", [0.3, 0.3, 0.3, 0.7], 20, 2, 1.5, 1.2),
        {"name": "Flash", "components": [{"type": "Light", "lightType": "Point",
                                          "intensity": 4, "range": 12}]}]}


def weapon_effects():
    """The player's effect object: the component with its impacts, explosion and tracers as
    children. The rig carries the same tree on its weapon root."""
    sounds = {s: ["FX/Sounds/Impact" + s] for s in IMPACTS}
    component = {"type": "WeaponEffects",
                 "explosion": "@Explosion",
                 "npcTracerParticles": "@NpcTracer", "playerTracerParticles": "@PlayerTracer",
                 "dirtMarksID": [1], "metalMarksID": [1], "woodMarksID": [1],
                 "glassMarksID": [1], "stoneMarksID": [1],
                 "dirtMarksMeleeID": [2], "metalMarksMeleeID": [2], "woodMarksMeleeID": [2],
                 "defaultImpactSounds": sounds["Dirt"], "metalImpactSounds": sounds["Metal"],
                 "woodImpactSounds": sounds["Wood"], "waterImpactSounds": sounds["Water"],
                 "glassImpactSounds": sounds["Glass"], "fleshImpactSounds": sounds["Flesh"],
                 "stoneImpactSounds": sounds["Stone"],
                 "defaultImpactSoundsMelee": sounds["Dirt"],
                 "metalImpactSoundsMelee": sounds["Metal"], "woodImpactSoundsMelee": sounds["Wood"],
                 "fleshImpactSoundsMelee": sounds["Flesh"],
                 "stoneImpactSoundsMelee": sounds["Stone"]}
    for surface in IMPACTS:
        component[surface.lower() + "Impact"] = "@" + surface + "Impact"
    children = [impact_object(s, c) for s, c in IMPACTS.items()]
    children += [explosion_object(),
                 particles("NpcTracer", [1, 0.8, 0.4, 1], 1, 200, 0.08, 0.05),
                 particles("PlayerTracer", [1, 0.9, 0.6, 1], 1, 200, 0.08, 0.05)]
    return {"name": "WeaponEffects", "components": [component], "children": children}


def main():
    write_sound("FX/Sounds/Explosion", 1.2, 0.35, 55)
    for surface, tone in [("Dirt", 180), ("Metal", 1400), ("Wood", 420), ("Water", 260),
                          ("Glass", 2600), ("Flesh", 140), ("Stone", 700)]:
        write_sound("FX/Sounds/Impact" + surface, 0.12, 0.03, tone)
    write_sound("FX/Sounds/ShellDrop", 0.08, 0.02, 3200)
    for name in PISTOLS + RIFLES + SNIPERS + LAUNCHERS + BLADES:
        write("Weapon3D/" + name, weapon_model(name))
    write("Weapon3D/Grenade", grenade_model())

    for surface, color in IMPACTS.items():
        write("FX/Impact/" + surface, impact_object(surface, color))
    write("FX/Explosion", explosion_object())

    write("FX/WeaponEffects", weapon_effects())

    write("FX/Preferb/Shell", {"name": "Shell", "components": [
        {"type": "Rigidbody", "useGravity": False, "mass": 2},
        {"type": "CapsuleCollider", "radius": 0.06, "height": 0.6, "direction": 2},
        blast_sound(),
        explosive(0, 200, 7, BLAST_MASK),
        {"type": "Shell", "m_Speed": 20}],
        "children": [box("Model", [0, 0, 0], [0.1, 0.3, 0.1], "Npc/WeaponMetal", "Capsule")]})

    write("Pool/NpcGrenade", grenade("NpcGrenade", 16, 3))
    write("Pool/PlayerGrenade", grenade("PlayerGrenade", 4, 3))
    write("Pool/MGLBullet", {"name": "MGLBullet", "components": [
        {"type": "Rigidbody", "mass": 0.3},
        {"type": "SphereCollider", "radius": 0.05, "enabled": False},
        blast_sound(),
        explosive(5, 150, 5, BLAST_MASK),
        {"type": "MGLBullet"}],
        "children": [box("Model", [0, 0, 0], [0.08, 0.08, 0.12], "Npc/WeaponMetal", "Sphere")]})
    write("Pool/Arrow", arrow())
    write("Pool/MeleeMark", {"name": "MeleeMark", "children": [{
        "name": "Mark", "transform": {"scale": [0.12, 0.12, 0.04]},
        "components": [{"type": "MeshRenderer", "mesh": "Quad"}, {"type": "FadeOutDecals"}]}]})
    write("Pool/Shell", {"name": "ShellCasing", "components": [
        {"type": "Rigidbody", "mass": 0.02},
        {"type": "CapsuleCollider", "radius": 0.006, "height": 0.03, "direction": 2},
        {"type": "ShellEjection", "shellSounds": ["FX/Sounds/ShellDrop"]}],
        "children": [box("Model", [0, 0, 0], [0.012, 0.015, 0.012], "WeaponPrefab/Gold",
                         "Cylinder")]})

    write("Parachute", {"name": "Parachute", "transform": {"position": [0, 3, 0]}, "children": [
        box("Canopy", [0, 0, 0], [3, 0.4, 2], "Npc/LootBox", "Sphere"),
        box("LineL", [-1.2, -1.5, 0], [0.02, 1.5, 0.02], "Npc/WeaponMetal", "Cylinder"),
        box("LineR", [1.2, -1.5, 0], [0.02, 1.5, 0.02], "Npc/WeaponMetal", "Cylinder")]})


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the NPC placeholder sounds (short mono 16-bit WAVs) under content/Resources/Audio/Game.

Each sound is a few synthesised partials with an envelope, seeded per name so that reruns give
the same files. Run from anywhere: python3 tools/npc_sounds/make_sounds.py
"""
import math
import random
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # no cache folder left beside the shared module
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "sound"))

import clips  # noqa: E402
from clips import RATE  # noqa: E402

ROOT = Path(__file__).resolve().parents[2] / "content" / "Resources" / "Audio" / "Game"


def write(name, samples):
    clips.write(ROOT / (name + ".wav"), samples, 30000)


def shot(seed, length, pitch, noise):
    rng = random.Random(seed)
    n = int(RATE * length)
    out = []
    for i in range(n):
        t = i / RATE
        env = math.exp(-t * 18.0 / length)
        tone = math.sin(2 * math.pi * pitch * t * (1.0 - 0.5 * t / length))
        out.append(env * ((1 - noise) * tone + noise * rng.uniform(-1, 1)))
    return out


def voice(seed, length, base, wobble, falling):
    rng = random.Random(seed)
    n = int(RATE * length)
    phase = 0.0
    out = []
    for i in range(n):
        t = i / RATE
        env = math.sin(math.pi * t / length) ** 0.5
        freq = base * (1.0 - falling * t / length) * (1.0 + 0.05 * math.sin(2 * math.pi * wobble * t))
        phase += 2 * math.pi * freq / RATE
        s = 0.6 * math.sin(phase) + 0.25 * math.sin(2 * phase) + 0.1 * math.sin(3 * phase)
        out.append(env * (0.85 * s + 0.15 * rng.uniform(-1, 1)))
    return out


def click(seed, length, pitch):
    rng = random.Random(seed)
    n = int(RATE * length)
    return [math.exp(-i / RATE * 60) * (0.5 * math.sin(2 * math.pi * pitch * i / RATE) + 0.5 * rng.uniform(-1, 1))
            for i in range(n)]


def chime(length, notes):
    n = int(RATE * length)
    out = []
    for i in range(n):
        t = i / RATE
        k = min(len(notes) - 1, int(t / length * len(notes)))
        env = math.exp(-(t - k * length / len(notes)) * 8)
        out.append(0.7 * env * math.sin(2 * math.pi * notes[k] * t))
    return out


def main():
    for i in range(1, 6):
        write(f"death{i}", voice(100 + i, 0.6 + 0.05 * i, 260 - 20 * i, 6, 0.5))
    for i in range(3):
        write(f"ZombieGroan0{i}", voice(200 + i, 1.0 + 0.2 * i, 110 + 15 * i, 3, 0.2))
        write(f"ZombieDeath0{i}", voice(300 + i, 0.8, 140 + 10 * i, 9, 0.7))
    write("headshoot", chime(0.4, [880, 1320]))
    write("fire_in_the_hole", voice(400, 0.9, 220, 5, -0.2))
    guns = {"DesertEagle_shoot": (0.25, 180, 0.6), "CZ83_shoot": (0.2, 240, 0.6), "M9_shoot": (0.2, 220, 0.55),
            "p90_shoot": (0.15, 320, 0.7), "m4a1_shoot": (0.18, 260, 0.7), "AKMS_shoot": (0.2, 200, 0.75),
            "Beretta_shoot": (0.2, 230, 0.6), "QBU88_shoot": (0.35, 150, 0.7), "AWM_shoot": (0.45, 110, 0.75)}
    for seed, (name, (length, pitch, noise)) in enumerate(sorted(guns.items())):
        write("Weapon/" + name, shot(500 + seed, length, pitch, noise))
    write("Weapon/npc_reload_out", click(600, 0.15, 900))
    write("Weapon/npc_reload_in", click(601, 0.2, 600))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Placeholder weapon sounds: content/Resources/<path>.wav, 16-bit mono, 22050 Hz.

Shots, draw, reload, dry-fire, pull and swing sounds named by the weapon templates, and the
knife hit sounds the melee cast plays through the match audio. Standard library only; the noise
is seeded, so a run rewrites the same files.
"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True  # no cache folder left beside the shared module
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "sound"))

import clips  # noqa: E402
from clips import RATE, glide, noise  # noqa: E402

RESOURCES = Path(__file__).resolve().parents[2] / "content" / "Resources"


def mix(*parts):
    """(offset seconds, samples, gain) parts summed and scaled to a safe peak."""
    length = max(int(offset * RATE) + len(samples) for offset, samples, _ in parts)
    out = [0.0] * length
    for offset, samples, gain in parts:
        start = int(offset * RATE)
        for i, value in enumerate(samples):
            out[start + i] += value * gain
    peak = max(1e-9, max(abs(v) for v in out))
    return [v * 0.8 / peak for v in out]


def click(frequency, seed):
    return mix((0, glide(frequency, frequency * 0.8, 0.04, 0.01), 1.0), (0, noise(0.03, 0.005, seed), 0.4))


SOUNDS = {
    "Audio/Weapon/PistolShot": lambda: mix((0, noise(0.25, 0.04, 1, 0.3), 1), (0, glide(180, 60, 0.2, 0.05), 0.6)),
    "Audio/Weapon/RifleShot": lambda: mix((0, noise(0.2, 0.03, 2, 0.2), 1), (0, glide(140, 50, 0.15, 0.04), 0.5)),
    "Audio/Weapon/SniperShot": lambda: mix((0, noise(0.6, 0.12, 3, 0.4), 1), (0, glide(90, 35, 0.5, 0.15), 0.8)),
    "Audio/Weapon/ShotgunShot": lambda: mix((0, noise(0.45, 0.09, 4, 0.5), 1), (0, glide(110, 40, 0.35, 0.1), 0.7)),
    "Audio/Weapon/RocketShot": lambda: mix((0, noise(0.9, 0.35, 5, 0.7), 1), (0, glide(300, 80, 0.8, 0.3), 0.4)),
    "Audio/Weapon/BowRelease": lambda: mix((0, glide(420, 300, 0.2, 0.06), 1), (0, noise(0.15, 0.05, 6, 0.8), 0.5)),
    "Audio/Weapon/BowPull": lambda: mix((0, glide(200, 260, 0.4, 0.4), 0.6), (0, noise(0.4, 0.3, 7, 0.95), 1)),
    "Audio/Weapon/Swing": lambda: mix((0, noise(0.25, 0.1, 8, 0.9), 1)),
    "Audio/Weapon/DryFire": lambda: click(1500, 9),
    "Audio/Weapon/Draw": lambda: mix((0, click(900, 10), 1), (0.12, click(1300, 11), 0.8)),
    "Audio/Weapon/Reload": lambda: mix((0, click(700, 12), 1), (0.35, click(1100, 13), 1), (0.7, click(800, 14), 0.9)),
    "Audio/Weapon/ShellLast": lambda: mix((0, click(600, 15), 1), (0.25, click(500, 16), 1)),
    "Audio/Game/knife_hit1": lambda: mix((0, noise(0.2, 0.04, 17, 0.85), 1)),
    "Audio/Game/knife_hit2": lambda: mix((0, noise(0.2, 0.05, 18, 0.85), 1)),
    "Audio/Game/knife_hit3": lambda: mix((0, noise(0.2, 0.06, 19, 0.85), 1)),
    "Audio/Game/knife_hitwall1": lambda: mix((0, glide(2200, 1800, 0.25, 0.06), 0.7), (0, noise(0.1, 0.02, 20), 1)),
}


def write(path, samples):
    clips.write(RESOURCES / (path + ".wav"), samples)


def main():
    for path, make in SOUNDS.items():
        write(path, make())


if __name__ == "__main__":
    main()

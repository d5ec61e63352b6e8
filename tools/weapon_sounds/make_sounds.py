#!/usr/bin/env python3
"""Placeholder weapon sounds: content/Resources/<path>.wav, 16-bit mono, 22050 Hz.

Shots, draw, reload, dry-fire, pull and swing sounds named by the weapon templates, and the
knife hit sounds the melee cast plays through the match audio. Standard library only; the noise
is seeded, so a run rewrites the same files.
"""

import math
import random
import struct
import wave
from pathlib import Path

RESOURCES = Path(__file__).resolve().parents[2] / "content" / "Resources"
RATE = 22050


def frames(duration):
    return range(int(duration * RATE))


def noise(duration, decay, seed, smooth=0.0):
    """Fading white noise; smooth (0..1) pulls it towards a dull thud."""
    rng = random.Random(seed)
    out, last = [], 0.0
    for i in frames(duration):
        last = smooth * last + (1.0 - smooth) * rng.uniform(-1.0, 1.0)
        out.append(last * math.exp(-i / RATE / decay))
    return out


def tone(start, end, duration, decay):
    """A sine gliding from start to end Hz, fading."""
    out, phase = [], 0.0
    for i in frames(duration):
        t = i / RATE
        phase += 2 * math.pi * (start + (end - start) * t / duration) / RATE
        out.append(math.sin(phase) * math.exp(-t / decay))
    return out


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
    return mix((0, tone(frequency, frequency * 0.8, 0.04, 0.01), 1.0), (0, noise(0.03, 0.005, seed), 0.4))


SOUNDS = {
    "Audio/Weapon/PistolShot": lambda: mix((0, noise(0.25, 0.04, 1, 0.3), 1), (0, tone(180, 60, 0.2, 0.05), 0.6)),
    "Audio/Weapon/RifleShot": lambda: mix((0, noise(0.2, 0.03, 2, 0.2), 1), (0, tone(140, 50, 0.15, 0.04), 0.5)),
    "Audio/Weapon/SniperShot": lambda: mix((0, noise(0.6, 0.12, 3, 0.4), 1), (0, tone(90, 35, 0.5, 0.15), 0.8)),
    "Audio/Weapon/ShotgunShot": lambda: mix((0, noise(0.45, 0.09, 4, 0.5), 1), (0, tone(110, 40, 0.35, 0.1), 0.7)),
    "Audio/Weapon/RocketShot": lambda: mix((0, noise(0.9, 0.35, 5, 0.7), 1), (0, tone(300, 80, 0.8, 0.3), 0.4)),
    "Audio/Weapon/BowRelease": lambda: mix((0, tone(420, 300, 0.2, 0.06), 1), (0, noise(0.15, 0.05, 6, 0.8), 0.5)),
    "Audio/Weapon/BowPull": lambda: mix((0, tone(200, 260, 0.4, 0.4), 0.6), (0, noise(0.4, 0.3, 7, 0.95), 1)),
    "Audio/Weapon/Swing": lambda: mix((0, noise(0.25, 0.1, 8, 0.9), 1)),
    "Audio/Weapon/DryFire": lambda: click(1500, 9),
    "Audio/Weapon/Draw": lambda: mix((0, click(900, 10), 1), (0.12, click(1300, 11), 0.8)),
    "Audio/Weapon/Reload": lambda: mix((0, click(700, 12), 1), (0.35, click(1100, 13), 1), (0.7, click(800, 14), 0.9)),
    "Audio/Weapon/ShellLast": lambda: mix((0, click(600, 15), 1), (0.25, click(500, 16), 1)),
    "Audio/Game/knife_hit1": lambda: mix((0, noise(0.2, 0.04, 17, 0.85), 1)),
    "Audio/Game/knife_hit2": lambda: mix((0, noise(0.2, 0.05, 18, 0.85), 1)),
    "Audio/Game/knife_hit3": lambda: mix((0, noise(0.2, 0.06, 19, 0.85), 1)),
    "Audio/Game/knife_hitwall1": lambda: mix((0, tone(2200, 1800, 0.25, 0.06), 0.7), (0, noise(0.1, 0.02, 20), 1)),
}


def write(path, samples):
    target = RESOURCES / (path + ".wav")
    target.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(target), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767)) for v in samples))


def main():
    for path, make in SOUNDS.items():
        write(path, make())


if __name__ == "__main__":
    main()

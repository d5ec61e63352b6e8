#!/usr/bin/env python3
"""Placeholder sounds: short synthesised clips and a looping music track.

Run by hand from anywhere; writes content/Resources/<path>.wav (16-bit mono, 22050 Hz) for each
entry of SOUNDS, named after the resource path the game loads. Standard library only. The noise
is seeded, so a run rewrites the same files. The NPC sounds under Audio/Game (death*, Zombie*,
Weapon/*, headshoot, fire_in_the_hole) come from tools/npc_sounds instead.
"""

import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # no cache folder left beside the shared module

import clips  # noqa: E402
from clips import RATE, frames, glide, noise  # noqa: E402

RESOURCES = Path(__file__).resolve().parents[2] / "content" / "Resources"


def tone(frequency, duration, decay, harmonics=(1.0,)):
    """A note with a 5 ms attack, fading exponentially."""
    out = []
    for i in frames(duration):
        t = i / RATE
        v = sum(a * math.sin(2 * math.pi * frequency * (k + 1) * t) for k, a in enumerate(harmonics))
        out.append(v * min(1.0, t / 0.005) * math.exp(-t / decay) / sum(harmonics))
    return out


def mix(*parts):
    length = max(len(p) for _, p in parts)
    out = [0.0] * length
    for offset, part in parts:
        start = int(offset * RATE)
        out.extend([0.0] * max(0, start + len(part) - len(out)))
        for i, v in enumerate(part):
            out[start + i] += v
    return out


def sequence(notes, step, decay=0.12, harmonics=(1.0, 0.4, 0.2)):
    """A short melody: one note every `step` seconds; 0 is a rest."""
    parts = [(i * step, tone(f, step * 1.6, decay, harmonics)) for i, f in enumerate(notes) if f]
    return mix(*parts)


def voice(pitches, syllable=0.16):
    """Radio calls as tones: one buzzy note per syllable."""
    return sequence(pitches, syllable, decay=0.2, harmonics=(1.0, 0.6, 0.45, 0.3, 0.2))


def click(frequency=2400, duration=0.04):
    return mix((0, tone(frequency, duration, 0.008)), (0, noise(duration, 0.004, 7)))


def shot():
    return mix((0, noise(0.35, 0.06, 1)), (0, glide(160, 50, 0.3, 0.08)))


def reload():
    return mix((0, click(1800)), (0.12, noise(0.18, 0.05, 2, 0.6)), (0.42, click(1400, 0.06)))


def footstep():
    return mix((0, noise(0.12, 0.025, 3, 0.85)), (0, tone(90, 0.1, 0.03)))


def impact():
    return mix((0, noise(0.2, 0.03, 4, 0.3)), (0, tone(220, 0.2, 0.05, (1.0, 0.5))))


def metal_door():
    return mix((0, tone(310, 0.8, 0.3, (1.0, 0.7, 0.5, 0.4))), (0, noise(0.15, 0.04, 5)))


def wind(duration, seed):
    out = noise(duration, 1e9, seed, 0.97)
    return [v * math.sin(math.pi * i / len(out)) * 3.0 for i, v in enumerate(out)]


def music():
    """Eight bars of a four-chord arpeggio; notes end inside the bar, so the clip loops cleanly."""
    chords = [(220.0, 261.6, 329.6), (174.6, 220.0, 261.6), (196.0, 246.9, 293.7),
              (164.8, 196.0, 246.9)]
    beat = 0.25
    parts = []
    for bar in range(8):
        chord = chords[bar % 4]
        for step in range(8):
            at = (bar * 8 + step) * beat
            parts.append((at, tone(chord[step % 3] * (2 if step >= 4 else 1), beat, 0.09,
                                   (1.0, 0.3))))
        parts.append((bar * 8 * beat, tone(chord[0] / 2, 8 * beat * 0.95, 0.6, (1.0, 0.5))))
    out = mix(*parts)
    return out[: int(64 * beat * RATE)]


def grunt(start, end, duration, seed):
    """A voiced cry: a buzzy falling tone over breath noise."""
    out = []
    for i, v in enumerate(glide(start, end, duration, duration * 0.6)):
        out.append(math.copysign(min(1.0, abs(v) * 2.5), v))
    return mix((0, out), (0, noise(duration, duration * 0.5, seed, 0.7)))


def drown():
    """A cry under water: a low wobbling glide and bubbles."""
    bubbles = [(0.1 * k, tone(300 + 90 * k, 0.06, 0.02)) for k in range(8)]
    return mix((0, grunt(180, 70, 1.0, 12)), *bubbles)


def swish(start, end):
    """A quick cloth-and-metal movement: filtered noise with a short glide."""
    return mix((0, noise(0.18, 0.06, 13, 0.8)), (0, glide(start, end, 0.15, 0.06)))


C5, D5, E5, F5, G5, B5, C6 = 523.3, 587.3, 659.3, 698.5, 784.0, 987.8, 1046.5

SOUNDS = {
    "Sounds/Shot": shot,
    "Sounds/Reload": reload,
    "Sounds/Click": click,
    "Sounds/Footstep": footstep,
    "Sounds/Impact": impact,
    "Audio/Game/btn": click,
    "Audio/Game/EmptyClip_0": lambda: click(900, 0.05),
    "Audio/Game/EmptyClip_1": lambda: click(1000, 0.05),
    "Audio/Game/EmptyClip_2": lambda: click(1100, 0.05),
    "Audio/Game/EmptyClip_3": lambda: click(1200, 0.05),
    "Audio/Game/knife_hit": impact,
    "Audio/Game/OpenWooddoor": lambda: mix((0, noise(0.5, 0.15, 6, 0.9)),
                                           (0, glide(140, 90, 0.5, 0.2))),
    "Audio/Game/OpenMetaldoor": metal_door,
    "Audio/Game/GetProp": lambda: sequence([E5, G5, C6], 0.07),
    "Audio/Game/GetCoin": lambda: sequence([B5, E5 * 2], 0.06),
    "Audio/Game/AddCoin": lambda: sequence([G5, B5, D5 * 2], 0.06),
    "Audio/Game/PVPMatchStart": lambda: sequence([C5, E5, G5, C6], 0.12),
    "Audio/Game/Win": lambda: sequence([C5, E5, G5, C6, 0, G5, C6], 0.14, 0.25),
    "Audio/Game/Lost": lambda: sequence([G5, F5, E5, C5], 0.2, 0.3),
    "Audio/Game/terwin": lambda: voice([220, 262, 220, 196]),
    "Audio/Game/ctwin": lambda: voice([262, 330, 262, 294]),
    "Audio/Game/followme": lambda: voice([247, 220, 262]),
    "Audio/Game/hitassist": lambda: voice([294, 262, 247]),
    "Audio/Game/TA_Bomb-2": lambda: voice([196, 196, 247, 220]),
    "Audio/Game/taking_fire_need_assistance2": lambda: voice([262, 247, 220, 247, 262, 294, 262]),
    "Audio/Game/DropWind": lambda: wind(2.0, 8),
    "Audio/Game/OpenParachute": lambda: mix((0, noise(0.4, 0.12, 9, 0.5)), (0.05, wind(0.8, 10))),
    "Audio/Game/bala_slow_motion_2": lambda: mix((0, glide(400, 60, 1.5, 0.8)), (0, wind(1.5, 11))),
    "Audio/Game/BGM": music,
    "Audio/Game/die1": lambda: grunt(260, 110, 0.7, 14),
    "Audio/Game/die2": lambda: grunt(220, 90, 0.8, 15),
    "Audio/Game/die3": lambda: grunt(300, 120, 0.6, 16),
    "Audio/Player/PainLittle": lambda: grunt(320, 240, 0.25, 17),
    "Audio/Player/PainBig": lambda: grunt(280, 150, 0.5, 18),
    "Audio/Player/Die": lambda: grunt(240, 80, 1.0, 19),
    "Audio/Player/DieDrown": drown,
    "Audio/Player/HitMarker": lambda: click(3200, 0.05),
    "Audio/Player/Jump": lambda: mix((0, noise(0.15, 0.04, 20, 0.8)), (0, tone(140, 0.12, 0.04))),
    "Audio/Player/Land": lambda: mix((0, noise(0.2, 0.05, 21, 0.9)), (0, tone(70, 0.2, 0.06))),
    "Audio/Player/Footstep": footstep,
    "Audio/Player/SightUp": lambda: swish(300, 600),
    "Audio/Player/SightDown": lambda: swish(600, 300),
    "Audio/Player/WeaponChange": lambda: mix((0, swish(200, 400)), (0.15, click(1600, 0.05))),
}


def write(target, samples):
    """Scaled to a peak of 0.8."""
    peak = max(1e-9, max(abs(v) for v in samples))
    gain = 0.8 / peak
    clips.write(target, [v * gain for v in samples])


def main():
    for path, make in SOUNDS.items():
        target = RESOURCES / (path + ".wav")
        write(target, make())
        print(target.relative_to(RESOURCES))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Placeholder interface sounds of the menu, the reward pop-ups and the result screens, the drop
plane's engine drone and the player's death cries.

Run by hand from anywhere; writes content/Resources/Audio/Game/<name>.wav for each entry of
SOUNDS, with the synthesis helpers and the level of make_sounds.py.
"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True  # no cache folder left beside the shared modules

from clips import glide, noise  # noqa: E402
from make_sounds import RESOURCES, click, mix, sequence, tone, write  # noqa: E402

C5, D5, E5, F5, G5, A5, B5, C6 = 523.3, 587.3, 659.3, 698.5, 784.0, 880.0, 987.8, 1046.5
E6, G6, C7 = 1318.5, 1568.0, 2093.0


def whoosh(duration, rising, seed):
    """Filtered noise swelling in (rising) or fading out, under a pitch glide."""
    air = noise(duration, 1e9, seed, 0.8)
    n = len(air)
    env = [(i / n if rising else 1 - i / n) ** 1.5 for i in range(n)]
    sweep = glide(300, 900, duration, 1e9) if rising else glide(900, 250, duration, 1e9)
    return [a * e + 0.25 * s * e for a, e, s in zip(air, env, sweep)]


def sparkle():
    return sequence([E6, G6, C7, G6 * 2], 0.05, 0.08, (1.0, 0.3))


def engine_drone(duration=4.0):
    """Two detuned low hums with a beat; whole cycles, so the loop has no seam."""
    base = 55.0
    out = mix((0, tone(base, duration, 1e9, (1.0, 0.6, 0.4, 0.3))),
              (0, tone(base + 0.5, duration, 1e9, (0.7, 0.4))))
    rumble = noise(duration, 1e9, 26, 0.95)
    return [v + 2.0 * r for v, r in zip(out, rumble)]


def death_cry(start, seed):
    """A short falling groan: a buzzy voice gliding down over a breath of noise."""
    voice = glide(start, start * 0.55, 0.5, 0.25)
    buzz = [max(-0.6, min(0.6, 3 * v)) for v in voice]
    return mix((0, buzz), (0, noise(0.5, 0.2, seed, 0.7)))


SOUNDS = {
    "die1": lambda: death_cry(220, 27),
    "die2": lambda: death_cry(180, 28),
    "die3": lambda: death_cry(260, 29),
    # A reel passing one cell: a short dry tick.
    "Slot": lambda: click(1600, 0.03),
    # Three alike on the reels: a rising fanfare over a sparkle.
    "Lottory3": lambda: mix((0, sequence([C5, E5, G5, C6, E6], 0.08, 0.25, (1.0, 0.5))),
                            (0.4, tone(C6, 0.6, 0.3, (1.0, 0.4, 0.2))), (0.35, sparkle())),
    # Coins won on the reels: a cascade of bright coin ticks.
    "LottoryGetCoin": lambda: mix(*[(0.06 * i, mix((0, tone(B5 * 2, 0.06, 0.02)),
                                                   (0, click(4000, 0.02)))) for i in range(8)],
                                  (0.5, tone(G6, 0.4, 0.2, (1.0, 0.3)))),
    "Victory": lambda: mix((0, sequence([C5, E5, G5, C6], 0.11, 0.3)),
                           (0.44, tone(C6, 0.9, 0.4, (1.0, 0.5, 0.3))),
                           (0.44, tone(G5, 0.9, 0.4, (1.0, 0.4))),
                           (0.44, tone(E5, 0.9, 0.4, (1.0, 0.4)))),
    "Defeat": lambda: mix((0, sequence([G5, 0, F5 * 0.944, 0, E5 * 0.944, 0, C5], 0.14, 0.3)),
                          (0.84, tone(C5 / 2, 1.0, 0.5, (1.0, 0.6)))),
    "Star": lambda: mix((0, tone(E6, 0.5, 0.15, (1.0, 0.2))), (0.06, sparkle())),
    "RollCoin": lambda: mix((0, tone(B5 * 2, 0.06, 0.02)), (0, click(4000, 0.02))),
    "Good": lambda: sequence([G5, C6], 0.1, 0.18, (1.0, 0.5, 0.2)),
    "EndData": lambda: mix((0, noise(0.12, 0.03, 21, 0.5)), (0.05, sequence([C5, G5], 0.12, 0.25))),
    "OpenGiftBox": lambda: mix((0, whoosh(0.7, True, 22)), (0.65, noise(0.1, 0.03, 23, 0.3)),
                               (0.7, sparkle())),
    "Out": lambda: whoosh(0.35, False, 24),
    "GetReward": lambda: mix((0, sequence([C6, E6, G6, C7], 0.07, 0.2, (1.0, 0.4))),
                             (0.28, tone(C7, 0.5, 0.25))),
    "PlaneEngine": engine_drone,
    "GetWeapon": lambda: mix((0, click(900, 0.05)), (0.12, click(1300, 0.06)),
                             (0.2, noise(0.15, 0.04, 25, 0.4)),
                             (0.3, sequence([G5, B5, D5 * 2], 0.09, 0.3, (1.0, 0.6, 0.3)))),
}


def main():
    for name, make in SOUNDS.items():
        target = RESOURCES / "Audio" / "Game" / (name + ".wav")
        write(target, make())
        print(target.relative_to(RESOURCES))


if __name__ == "__main__":
    main()

"""What the placeholder sound scripts share: seeded fading noise, a fading glide and the WAV writer.

Clips are lists of floats at RATE samples a second; write() stores them as 16-bit mono WAV files.
"""

import math
import random
import struct
import wave

RATE = 22050


def frames(duration):
    return range(int(duration * RATE))


def noise(duration, decay, seed, smooth=0.0):
    """White noise fading exponentially; smooth (0..1) pulls it towards a dull thud."""
    rng = random.Random(seed)
    out, last = [], 0.0
    for i in frames(duration):
        last = smooth * last + (1.0 - smooth) * rng.uniform(-1.0, 1.0)
        out.append(last * math.exp(-i / RATE / decay))
    return out


def glide(start, end, duration, decay):
    """A sine gliding from start to end Hz, fading exponentially."""
    out, phase = [], 0.0
    for i in frames(duration):
        t = i / RATE
        phase += 2 * math.pi * (start + (end - start) * t / duration) / RATE
        out.append(math.sin(phase) * math.exp(-t / decay))
    return out


def write(target, samples, full_scale=32767):
    """Samples clipped to -1..1 and scaled so that 1.0 stands at full_scale; folders made as needed."""
    target.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(target), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * full_scale))
                                 for v in samples))

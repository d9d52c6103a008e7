#!/usr/bin/env python3
"""Writes assets/sound/attack.wav: a soft sword swish that ends in a tap.

The sound repeats for hours, so it is quiet, has little treble and does not
ring. The noise is seeded: every run writes the same file.
"""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
LENGTH = 0.15  # seconds
SWISH_LENGTH = 0.095
TAP_START = 0.07
FADE_LENGTH = 0.02
PEAK = 0.35  # of full scale
# Frequency in Hz, level, and decay time in seconds.
TAP_PARTIALS = ((220, 0.6, 0.020), (520, 1.0, 0.016), (1240, 0.3, 0.012))
OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "sound" / "attack.wav"


def swish(times):
    """Yields swelling noise through a band-pass filter of falling pitch."""
    noise = random.Random(1)
    low = band = smooth = 0.0
    for time in times:
        progress = min(time / SWISH_LENGTH, 1.0)
        step = 2 * math.sin(math.pi * (2000 - 1300 * progress) / RATE)
        low += step * band
        band += step * (noise.uniform(-1, 1) - low - 0.6 * band)
        smooth += 0.4 * (band - smooth)
        yield smooth * math.sin(math.pi * progress) ** 2


def tap(time):
    """Returns a wooden knock, `time` seconds after it is struck."""
    if time < 0:
        return 0.0
    onset = min(time / 0.003, 1.0)
    return onset * sum(
        level * math.exp(-time / decay) * math.sin(math.tau * frequency * time)
        for frequency, level, decay in TAP_PARTIALS
    )


def main():
    times = [index / RATE for index in range(int(LENGTH * RATE))]
    samples = [
        (air + 0.8 * tap(time - TAP_START)) * min((LENGTH - time) / FADE_LENGTH, 1.0)
        for time, air in zip(times, swish(times))
    ]
    gain = PEAK * 32767 / max(map(abs, samples))
    with wave.open(str(OUTPUT), "wb") as output:
        output.setnchannels(1)
        output.setsampwidth(2)
        output.setframerate(RATE)
        output.writeframes(b"".join(struct.pack("<h", round(s * gain)) for s in samples))


if __name__ == "__main__":
    main()

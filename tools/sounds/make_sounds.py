#!/usr/bin/env python3
"""Writes the game's UI click and its music loop (mono 16-bit WAV, 22050 Hz) to assets/Sounds.

The files are committed; run this again only to change them:
    python3 tools/sounds/make_sounds.py [assets/Sounds]
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050


def write(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32000)) for s in samples))


def click():
    # A short wooden tick: a falling blip over a puff of filtered noise.
    rng = random.Random(7)
    n = int(RATE * 0.045)
    out, low = [], 0.0
    for i in range(n):
        t = i / RATE
        env = math.exp(-t * 110.0)
        freq = 2200.0 - 9000.0 * t
        low += 0.35 * (rng.uniform(-1, 1) - low)
        out.append(0.55 * env * math.sin(2 * math.pi * freq * t) + 0.25 * env * low)
    return out


def music():
    # Four seconds of a slow bell arpeggio over a soft pad, A minor pentatonic; every note dies
    # away before the loop point and the pad is a whole number of cycles, so it loops cleanly.
    seconds = 4.0
    n = int(RATE * seconds)
    out = [0.0] * n
    notes = [57, 64, 69, 72, 76, 72, 69, 64]  # MIDI numbers, one every half second
    for k, note in enumerate(notes):
        freq = 440.0 * 2 ** ((note - 69) / 12)
        start = int(k * 0.5 * RATE)
        for i in range(int(0.48 * RATE)):
            t = i / RATE
            env = min(1.0, t * 200) * math.exp(-t * 6.0) * (1 - i / (0.48 * RATE))
            s = math.sin(2 * math.pi * freq * t) + 0.3 * math.sin(2 * math.pi * 2 * freq * t)
            out[(start + i) % n] += 0.22 * env * s
    for root in (110.0, 164.8):  # A2 and E3, rounded to whole cycles over the loop
        cycles = round(root * seconds)
        for i in range(n):
            out[i] += 0.07 * math.sin(2 * math.pi * cycles * i / n)
    return out


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "..", "assets", "Sounds")
    os.makedirs(folder, exist_ok=True)
    write(os.path.join(folder, "Click.wav"), click())
    write(os.path.join(folder, "Music.wav"), music())


if __name__ == "__main__":
    main()

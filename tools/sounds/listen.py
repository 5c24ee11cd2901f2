#!/usr/bin/env python3
"""Checks a music file for what ears would catch: clipping, DC, harsh highs, bass too low for a
phone's speaker, clicks (a note cut off or a step in the wave), the seam of a loop, the tempo the
onsets keep and the key the bars stay in.

    /usr/bin/python3 tools/sounds/listen.py assets/Sounds/Music*.ogg
"""
import sys

import numpy as np

import loudness

NAMES = ["C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"]
# Krumhansl's profile of a minor key, from its tonic.
MINOR = np.array([6.33, 2.68, 3.52, 5.38, 2.60, 3.53, 2.54, 4.75, 3.98, 2.69, 3.34, 3.17])


def band_share(power, freqs, low, high):
    return float(np.sum(power[(freqs >= low) & (freqs < high)]) / np.sum(power))


def clicks(x, rate):
    # A click is a burst of energy above 6 kHz far over its neighbourhood, 5 ms frames.
    hop = rate // 200
    spec = np.abs(np.fft.rfft(x[:len(x) // hop * hop].reshape(-1, hop) * np.hanning(hop), axis=1))
    freqs = np.fft.rfftfreq(hop, 1 / rate)
    high = np.sum(spec[:, freqs > 6000] ** 2, axis=1) + 1e-12
    local = np.convolve(high, np.ones(41) / 41, mode="same") + 1e-9
    # Not the first and last 100 ms, whose neighbourhood is one-sided (the seam has its own check).
    return int(np.sum((high > 25 * local)[20:-20]))


def tempo(x, rate):
    # The beat the onsets keep: autocorrelation of the positive spectral flux, 10 ms hops.
    # Frames of 46 ms resolve a low drone's partials, which would otherwise beat in the flux.
    hop, size = rate // 100, 2048
    starts = np.arange(0, len(x) - size, hop)
    frames = x[starts[:, None] + np.arange(size)]
    mag = np.log1p(np.abs(np.fft.rfft(frames * np.hanning(size), axis=1)))
    flux = np.maximum(np.diff(mag, axis=0), 0).sum(axis=1)
    # Only the clear onsets: a steady chord's slow beating stays under this and drops out.
    flux = np.maximum(flux - np.median(flux) - 3 * np.std(flux), 0)
    ac = np.fft.irfft(np.abs(np.fft.rfft(flux, 2 * len(flux))) ** 2)[:len(flux)]
    # Each candidate beat scored with its multiples too (a bar of beats keeps coming round),
    # so a stray repeat between two voices does not pass for the pulse.
    lags = np.arange(50, 121)  # 10 ms steps: 120 to 50 beats a minute
    if len(ac) <= 4 * lags[-1]:
        return float("nan")  # too short to keep a beat
    score = [sum(ac[k * lag] for k in (1, 2, 4)) for lag in lags]
    return 6000 / lags[int(np.argmax(score))]


def key_and_fit(x, rate, bar_seconds):
    # Chroma of each bar; the minor key that fits the whole best, and the share of bars whose
    # strongest pitch class is in its natural minor scale.
    n = int(bar_seconds * rate)
    scale = {0, 2, 3, 5, 7, 8, 10}
    chromas = []
    for start in range(0, len(x) - n + 1, n):
        spec = np.abs(np.fft.rfft(x[start:start + n] * np.hanning(n))) ** 2
        freqs = np.fft.rfftfreq(n, 1 / rate)
        keep = (freqs > 60) & (freqs < 2000)
        classes = np.round(12 * np.log2(freqs[keep] / 440.0)).astype(int) % 12
        chroma = np.bincount((classes + 9) % 12, weights=spec[keep], minlength=12)
        chromas.append(chroma / chroma.sum())
    total = np.sum(chromas, axis=0)
    fits = [np.corrcoef(total, np.roll(MINOR, k))[0, 1] for k in range(12)]
    tonic = int(np.argmax(fits))
    inside = np.mean([((int(np.argmax(c)) - tonic) % 12) in scale for c in chromas])
    return NAMES[tonic] + " minor", float(max(fits)), float(inside)


def report(path, bar_seconds):
    x, rate = loudness.read(path)
    power = np.abs(np.fft.rfft(x)) ** 2
    freqs = np.fft.rfftfreq(len(x), 1 / rate)
    centroid = float(np.sum(freqs * power) / np.sum(power))
    key, fit, inside = key_and_fit(x, rate, bar_seconds)
    near = rate // 50
    steps = np.abs(np.concatenate([np.diff(x[-near:]), np.diff(x[:near])]))  # the wrap left out
    print(f"{path}: {len(x) / rate:.2f} s, {loudness.integrated(x, rate):.1f} LUFS, "
          f"peak {20 * np.log10(np.max(np.abs(x))):.1f} dBFS, "
          f"clipped {int(np.sum(np.abs(x) >= 0.999))}, DC {np.mean(x):+.5f}")
    print(f"  energy below 80 Hz {100 * band_share(power, freqs, 0, 80):.1f} %, "
          f"above 6 kHz {100 * band_share(power, freqs, 6000, rate):.2f} %, "
          f"centroid {centroid:.0f} Hz, clicks {clicks(x, rate)}")
    print(f"  seam: last {x[-1]:+.4f}, first {x[0]:+.4f}, step {abs(x[0] - x[-1]):.4f} "
          f"against up to {steps.max():.4f} within 20 ms of it")
    print(f"  tempo from onsets {tempo(x, rate):.1f} bpm; key {key} (fit {fit:.2f}), "
          f"{100 * inside:.0f} % of bars led by a note of its scale")


if __name__ == "__main__":
    args = sys.argv[1:]
    bar = 3.0
    if args[:1] == ["--bar"]:
        bar, args = float(args[1]), args[2:]
    for file in args:
        report(file, bar)

#!/usr/bin/env python3
"""Integrated loudness in LUFS (ITU-R BS.1770-4: K-weighting, 400 ms blocks with 75 % overlap,
absolute gate at -70 LUFS, relative gate at -10 LU) of mono float samples.

A clip shorter than one block is measured as one block of its own length, so short effects
still get a figure. As a command it prints the loudness of WAV or Ogg files:
    python3 tools/sounds/loudness.py assets/Sounds/*.ogg
"""
import os
import subprocess
import sys
import tempfile
import wave

import numpy as np
from scipy import signal


def _shelf(rate):
    # Stage one, the head's high shelf (+4 dB above about 1.7 kHz), from its analogue
    # parameters through the bilinear transform, so any rate gets the standard's response.
    f0, gain, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = np.tan(np.pi * f0 / rate)
    vh = 10 ** (gain / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    b = [(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0]
    a = [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    return np.array(b), np.array(a)


def _highpass(rate):
    # Stage two, the revised low-frequency B-curve: a second-order high-pass near 38 Hz.
    f0, q = 38.13547087602444, 0.5003270373238773
    k = np.tan(np.pi * f0 / rate)
    a0 = 1 + k / q + k * k
    return np.array([1.0, -2.0, 1.0]), np.array([1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])


def k_weight(x, rate):
    for b, a in (_shelf(rate), _highpass(rate)):
        x = signal.lfilter(b, a, x)
    return x


def integrated(x, rate):
    y = k_weight(np.asarray(x, dtype=float), rate)
    block = int(0.4 * rate)
    if len(y) < block:
        powers = np.array([np.mean(y ** 2)])
    else:
        step = block // 4
        starts = range(0, len(y) - block + 1, step)
        powers = np.array([np.mean(y[s:s + block] ** 2) for s in starts])
    lufs = lambda p: -0.691 + 10 * np.log10(np.maximum(p, 1e-20))
    gated = powers[lufs(powers) > -70]
    if len(gated) == 0:
        return -np.inf
    relative = lufs(np.mean(gated)) - 10
    gated = gated[lufs(gated) > relative]
    return float(lufs(np.mean(gated)))


def read(path):
    """Mono float samples and rate of a 16-bit WAV, or of an Ogg file through oggdec."""
    if path.endswith(".ogg"):
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "decoded.wav")
            subprocess.run(["oggdec", "-Q", "-o", out, path], check=True)
            return read(out)
    with wave.open(path, "rb") as w:
        rate, channels = w.getframerate(), w.getnchannels()
        data = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(float) / 32768
    return data.reshape(-1, channels).mean(axis=1), rate


def main():
    for path in sys.argv[1:]:
        x, rate = read(path)
        peak = 20 * np.log10(max(np.max(np.abs(x)), 1e-9))
        print(f"{os.path.basename(path)}\t{len(x) / rate:.2f} s\t{integrated(x, rate):.1f} LUFS"
              f"\tpeak {peak:.1f} dBFS")


if __name__ == "__main__":
    main()

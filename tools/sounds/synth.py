"""Small synthesis kit: oscillators, envelopes, filters and noise over NumPy arrays (mono, RATE)."""
import numpy as np
from scipy import signal

RATE = 44100


def seconds(n):
    return np.arange(int(round(n * RATE))) / RATE


def rng(seed):
    return np.random.default_rng(seed)


def midi(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def phase(freq, n=None):
    """Running phase of a frequency that may change sample by sample."""
    f = np.broadcast_to(np.asarray(freq, dtype=float), (n,) if n else np.shape(freq))
    return 2 * np.pi * np.cumsum(f) / RATE


def sine(freq, n):
    return np.sin(phase(freq, n))


def saw(freq, n, harmonics=12):
    # Band-limited by summing partials, so high notes do not alias.
    p = phase(freq, n)
    return sum(np.sin(k * p) / k for k in range(1, harmonics + 1)) * (2 / np.pi)


def exp_decay(n, rate):
    return np.exp(-np.arange(n) / RATE * rate)


def adsr(n, attack, release, hold=None):
    """Linear attack, flat hold, linear release over n samples."""
    env = np.ones(n)
    a = min(n, max(1, int(attack * RATE)))
    r = min(n - a, max(1, int(release * RATE)))
    env[:a] = np.linspace(0, 1, a, endpoint=False)
    env[n - r:] *= np.linspace(1, 0, r)
    return env


def fade(x, inn=0.003, out=0.01):
    """Short ramps at both ends so a clip never starts or stops on a click."""
    x = x.copy()
    a, b = int(inn * RATE), int(out * RATE)
    if a:
        x[:a] *= np.linspace(0, 1, a)
    if b:
        x[-b:] *= np.linspace(1, 0, b)
    return x


def lowpass(x, cutoff, order=2):
    b, a = signal.butter(order, min(cutoff, RATE * 0.45), "low", fs=RATE)
    return signal.lfilter(b, a, x)


def highpass(x, cutoff, order=2):
    b, a = signal.butter(order, cutoff, "high", fs=RATE)
    return signal.lfilter(b, a, x)


def bandpass(x, low, high, order=2):
    b, a = signal.butter(order, [low, min(high, RATE * 0.45)], "band", fs=RATE)
    return signal.lfilter(b, a, x)


def sweep_lowpass(x, cutoffs, block=256):
    """A one-pole low-pass whose cutoff follows `cutoffs` (per sample), block by block."""
    out = np.empty_like(x)
    state = 0.0
    for i in range(0, len(x), block):
        c = float(np.mean(cutoffs[i:i + block]))
        k = 1 - np.exp(-2 * np.pi * c / RATE)
        seg, _ = signal.lfilter([k], [1, k - 1], x[i:i + block], zi=[state * (1 - k)])
        out[i:i + block] = seg
        state = seg[-1]
    return out


def noise(n, seed):
    return rng(seed).uniform(-1, 1, n)


def place(out, clip, at):
    """Adds clip into out from sample `at` (clipped at the end)."""
    at = int(at)
    end = min(len(out), at + len(clip))
    if end > at:
        out[at:end] += clip[:end - at]
    return out


def place_wrapped(out, clip, at):
    """Adds clip into out from sample `at`, wrapping past the end: out is one period of a loop."""
    idx = (int(at) + np.arange(len(clip))) % len(out)
    np.add.at(out, idx, clip)
    return out


def pluck(freq, length, bright=0.5, seed=0):
    """A soft plucked string: a decaying tone with a few harmonics and a little breath."""
    n = int(length * RATE)
    p = phase(freq, n)
    tone = np.sin(p) + bright * 0.5 * np.sin(2 * p) + bright * 0.25 * np.sin(3 * p)
    env = exp_decay(n, 3.0 + freq / 300.0) * adsr(n, 0.004, 0.05)
    return tone * env


def bell(freq, length, decay=2.5):
    """Inharmonic partials in the ratios of a small struck bar."""
    n = int(length * RATE)
    out = np.zeros(n)
    for ratio, gain, rate in ((1.0, 1.0, 1.0), (2.76, 0.45, 1.8), (5.40, 0.22, 3.0), (8.93, 0.1, 4.5)):
        out += gain * np.sin(phase(freq * ratio, n)) * exp_decay(n, decay * rate)
    return out * adsr(n, 0.002, 0.05)


def pad(freq, length, seed=0):
    """A slow, breathing chord voice: detuned saws under a low-pass."""
    n = int(length * RATE)
    r = rng(seed)
    voices = sum(saw(freq * (1 + d), n, harmonics=6) for d in (-0.004, 0.0, 0.0037))
    voices = lowpass(voices / 3, 900 + 300 * r.random())
    return voices * adsr(n, length * 0.35, length * 0.45)


def flute(freq, length, seed=0):
    """A breathy wind voice: a sine with soft overtones, a slow vibrato that grows in, and a
    little band of breath noise; slow in and out, so long notes swell rather than strike."""
    n = int(length * RATE)
    grow = np.minimum(1.0, np.arange(n) / (0.6 * RATE))
    p = phase(freq * (1 + 0.004 * grow * np.sin(phase(4.8, n))), n)
    tone = np.sin(p) + 0.18 * np.sin(2 * p) + 0.06 * np.sin(3 * p)
    breath = bandpass(noise(n, seed), freq * 0.8, freq * 3.0) * 0.12
    return (tone + breath) * adsr(n, min(0.18, length * 0.3), min(0.35, length * 0.4))


def periodic_noise(n, seed, low, high, tilt=1.0):
    """Noise of exactly one period n (it wraps without a seam): white noise shaped in the
    frequency domain to the band low..high, falling off as 1/f**tilt."""
    spectrum = np.fft.rfft(noise(n, seed))
    freqs = np.fft.rfftfreq(n, 1 / RATE)
    # Band edges that fall away over an octave, so the band does not ring at either end.
    shape = 1.0 / np.maximum(freqs, 1.0) ** tilt
    shape *= np.clip(np.log2(np.maximum(freqs, 1e-9) / low) + 1, 0, 1)
    shape *= np.clip(np.log2(high / np.maximum(freqs, 1e-9)) + 1, 0, 1)
    out = np.fft.irfft(spectrum * shape, n)
    return out / np.max(np.abs(out))


def looped_tone(freq, n, partials=(1, 2, 3, 4, 6, 8)):
    """A soft tone tuned to a whole number of cycles in n samples, so it loops. By default
    only its octaves and fifths: no fifth or seventh partial, whose major third and flat
    seventh would rub against a minor chord over it."""
    f = round(freq * n / RATE) * RATE / n
    p = 2 * np.pi * f * np.arange(n) / RATE
    return sum(np.sin(k * p) / k ** 1.2 for k in partials)

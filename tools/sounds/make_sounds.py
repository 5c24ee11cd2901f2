#!/usr/bin/env python3
"""Composes and synthesises every sound of the game and encodes it as Ogg Vorbis in assets/Sounds.

    /usr/bin/python3 tools/sounds/make_sounds.py [assets/Sounds]

Everything is seeded and oggenc gets a fixed stream serial per file, so a second run writes the
same bytes. Each effect and sting is normalised to EFFECT_LUFS, the loops to MUSIC_LUFS, all kept
under a -1 dBFS peak; README.md holds the table of clips with their measured figures.
"""
import os
import subprocess
import sys
import tempfile
import wave
import zlib

import numpy as np

import loudness
from synth import (RATE, adsr, bandpass, bell, exp_decay, fade, highpass, lowpass, midi, noise,
                   flute, looped_tone, pad, periodic_noise, phase, place, place_wrapped, pluck, rng,
                   saw, sine, sweep_lowpass)

EFFECT_LUFS = -18.0
MUSIC_LUFS = -22.0  # the loops sit under the effects they play beside
PEAK = 10 ** (-1 / 20)


def n_of(length):
    return int(round(length * RATE))


# ---- the drill ----------------------------------------------------------------------------

DRILL_STEPS = (0.75, 1.0, 1.3, 1.65)  # pitch ratio of each whirr step, slowest first


def drill_whirr(ratio):
    # A hand drill's gear whine and the grind of the bit in the ice. A whole number of gear
    # cycles per grain, so grains chained end to end keep a steady tone.
    length = 0.5
    n = n_of(length)
    f = round(95 * ratio * length) / length
    gear = lowpass(saw(f, n, harmonics=10), 1400 * ratio)
    turn = 0.65 + 0.35 * np.sin(phase(6 * ratio, n)) ** 2
    grind = bandpass(noise(n, 11), 700 * ratio, 3500 * ratio) * turn
    return fade(0.5 * gear + 0.9 * grind, 0.01, 0.01)


def ice_creak():
    # Strained ice: a groan that wavers in pitch, broken by dry ticks.
    n = n_of(0.8)
    r = rng(21)
    wobble = 170 + 25 * np.sin(phase(3.5, n)) + 12 * lowpass(r.standard_normal(n), 20) * 20
    groan = bandpass(saw(wobble, n, harmonics=8), 250, 1400) * adsr(n, 0.12, 0.3)
    ticks = np.zeros(n)
    for t in np.sort(r.uniform(0.02, 0.7, 14)):
        click = bandpass(noise(n_of(0.012), int(t * 1000)), 900, 5000) * exp_decay(n_of(0.012), 300)
        place(ticks, click * r.uniform(0.4, 1.0), t * RATE)
    return fade(0.8 * groan + 1.2 * ticks)


def ice_shatter():
    # The sheet gives way: a broad crack, then shards tinkling down.
    n = n_of(1.3)
    r = rng(22)
    crack = highpass(noise(n, 23), 300) * exp_decay(n, 9) * adsr(n, 0.002, 0.2)
    body = lowpass(noise(n, 24), 500) * exp_decay(n, 5) * 1.5
    shards = np.zeros(n)
    for t in np.sort(r.uniform(0.05, 1.0, 26)):
        shard = bell(r.uniform(2200, 6000), 0.25, decay=12) * r.uniform(0.1, 0.35)
        place(shards, shard, t * RATE)
    return fade(crack + body + shards)


def splash(length, seed, weight=1.0):
    # Water thrown up and falling back: a low rush with bubbles rising through it.
    n = n_of(length)
    r = rng(seed)
    env = adsr(n, 0.015, length * 0.8) * exp_decay(n, 2.5)
    rush = lowpass(noise(n, seed), 1800 * weight) * env
    bubbles = np.zeros(n)
    for t in np.sort(r.uniform(0.02, length * 0.7, 12)):
        m = n_of(0.05)
        f0 = r.uniform(350, 800) / weight
        bubble = sine(np.linspace(f0, f0 * 2.2, m), m) * exp_decay(m, 60)
        place(bubbles, bubble * r.uniform(0.15, 0.4), t * RATE)
    return fade(rush + bubbles)


# ---- fishing -------------------------------------------------------------------------------

def ring_chime():
    n = n_of(1.1)
    out = bell(midi(88), 1.1, decay=2.2) + 0.6 * place(np.zeros(n), bell(midi(95), 1.0, 2.6), 0.07 * RATE)
    return fade(out)


def fish_flop():
    # Two wet slaps of a tail on the hand.
    n = n_of(0.55)
    out = np.zeros(n)
    for t, gain in ((0.0, 1.0), (0.22, 0.7)):
        m = n_of(0.12)
        slap = bandpass(noise(m, int(100 + t * 100)), 300, 2500) * exp_decay(m, 45)
        thump = sine(np.linspace(190, 110, m), m) * exp_decay(m, 35)
        place(out, gain * (slap + 0.8 * thump), t * RATE)
    return fade(out)


# ---- the face ------------------------------------------------------------------------------

def lighter_click():
    # The striker wheel's scrape and the snap of the cap.
    n = n_of(0.16)
    scrape = bandpass(noise(n, 31), 2500, 9000) * adsr(n, 0.005, 0.05) * exp_decay(n, 20)
    snap = place(np.zeros(n), bell(3300, 0.06, decay=40), 0.05 * RATE)
    return fade(0.6 * scrape + snap)


def flame():
    # Gas catching: a soft whoosh that opens up and settles into a flutter.
    n = n_of(0.9)
    cut = np.linspace(300, 2400, n)
    cut[n // 3:] = 2400 - np.linspace(0, 1200, n - n // 3)
    flutter = 0.8 + 0.2 * np.sin(phase(13, n))
    return fade(sweep_lowpass(noise(n, 32), cut) * adsr(n, 0.06, 0.35) * flutter, 0.01, 0.05)


def ice_sizzle():
    # Heat on ice: hissing with crackles that come and go.
    n = n_of(1.0)
    r = rng(33)
    hiss = highpass(noise(n, 34), 3000)
    crackle = (r.random(n) < 0.004) * r.uniform(-1, 1, n)
    crackle = bandpass(crackle, 1500, 8000) * 6
    flicker = 0.6 + 0.4 * lowpass(r.random(n), 8) * 1.6
    return fade((0.5 * hiss + crackle) * flicker * adsr(n, 0.05, 0.4), 0.01, 0.05)


def drip():
    # A drop meeting water: a quick upward blip.
    n = n_of(0.22)
    blip = sine(np.geomspace(700, 1900, n), n) * exp_decay(n, 28)
    return fade(blip * adsr(n, 0.002, 0.05))


# ---- the igloo -----------------------------------------------------------------------------

def saw_stroke():
    # One push of a snow saw: a rasp whose teeth come through as a buzz.
    n = n_of(0.45)
    teeth = 0.55 + 0.45 * np.abs(np.sin(phase(np.linspace(38, 55, n), n)))
    rasp = bandpass(noise(n, 41), 900, 5500) * teeth
    env = np.sin(np.linspace(0, np.pi, n)) ** 0.7
    return fade(rasp * env)


def scrub():
    n = n_of(0.35)
    brush = bandpass(noise(n, 42), 1200, 6000) * (0.7 + 0.3 * np.sin(phase(18, n)))
    return fade(brush * np.sin(np.linspace(0, np.pi, n)) ** 1.5)


def block_thud():
    # A snow block set down: a soft low knock and a puff of packed snow.
    n = n_of(0.4)
    knock = sine(np.geomspace(140, 70, n), n) * exp_decay(n, 14)
    puff = lowpass(noise(n, 43), 900) * exp_decay(n, 30)
    return fade(knock + 0.7 * puff)


# ---- the bear ------------------------------------------------------------------------------

def clank(freq, length, seed):
    m = n_of(length)
    body = sum(g * np.sin(phase(freq * k, m)) * exp_decay(m, 6 * k ** 0.5)
               for k, g in ((1.0, 1.0), (2.32, 0.6), (3.85, 0.4), (5.6, 0.25)))
    hit = highpass(noise(m, seed), 1500) * exp_decay(m, 120)
    return (body + hit) * adsr(m, 0.001, 0.04)


def cage_rattle():
    n = n_of(0.7)
    r = rng(51)
    out = np.zeros(n)
    for t in np.sort(r.uniform(0.0, 0.5, 7)):
        place(out, clank(r.uniform(420, 900), 0.18, int(t * 997)) * r.uniform(0.3, 0.8), t * RATE)
    return fade(out)


def cage_drop():
    # Iron bars hitting the snow: a heavy clang over a thump.
    n = n_of(1.2)
    clang = clank(180, 1.2, 52) + 0.5 * clank(267, 1.2, 53)
    thump = sine(np.geomspace(110, 45, n), n) * exp_decay(n, 7)
    return fade(0.6 * clang + thump)


def growl(length, f0, f1, rough, seed):
    # A voice from the chest: a buzzing source, shaken, through two mouth resonances.
    n = n_of(length)
    r = rng(seed)
    pitch = np.interp(np.linspace(0, 1, n), [0, 0.4, 1], [f0, f1, f0 * 0.9])
    pitch = pitch * (1 + 0.03 * lowpass(r.standard_normal(n), 12) * 10)
    source = saw(pitch, n, harmonics=30) * (1 - rough + rough * np.abs(np.sin(phase(27, n))))
    breath = noise(n, seed + 1) * 0.3
    voiced = bandpass(source + breath, 250, 900) + 0.6 * bandpass(source + breath, 900, 2400)
    return fade(voiced * adsr(n, length * 0.15, length * 0.4), 0.02, 0.05)


def claw_swipe():
    # Air torn by a paw: a band of noise falling fast from high to low.
    n = n_of(0.32)
    cut = np.geomspace(7000, 600, n)
    return fade(sweep_lowpass(highpass(noise(n, 61), 400), cut) * np.sin(np.linspace(0, np.pi, n)))


def knife_cut():
    n = n_of(0.28)
    slice_ = bandpass(noise(n, 62), 2500, 11000) * np.sin(np.linspace(0, np.pi, n)) ** 2
    ting = place(np.zeros(n), bell(4200, 0.15, decay=25) * 0.35, 0.01 * RATE)
    return fade(slice_ + ting)


# ---- the interface -------------------------------------------------------------------------

def click():
    # A short wooden tick: a falling blip over a puff of filtered noise.
    n = n_of(0.05)
    tick = sine(np.linspace(2200, 1700, n), n) * exp_decay(n, 110)
    puff = lowpass(noise(n, 7), 3000) * exp_decay(n, 110)
    return fade(0.8 * tick + 0.4 * puff, 0.001, 0.005)


def toggle():
    n = n_of(0.12)
    out = place(np.zeros(n), sine(1500, n_of(0.03)) * exp_decay(n_of(0.03), 120), 0)
    place(out, sine(2000, n_of(0.04)) * exp_decay(n_of(0.04), 100), 0.055 * RATE)
    return fade(out, 0.001, 0.005)


def panel(up):
    # A soft airy swish with a tone gliding up (in) or down (out).
    n = n_of(0.26)
    glide = np.geomspace(500, 1000, n) if up else np.geomspace(900, 450, n)
    tone = sine(glide, n) * 0.5
    air = bandpass(noise(n, 71 if up else 72), 800, 4000) * 0.5
    return fade((tone + air) * np.sin(np.linspace(0, np.pi, n)) ** 1.5)


def diamond_count():
    return fade(bell(midi(96), 0.14, decay=12) + 0.4 * bell(midi(103), 0.14, decay=16))


# ---- music ---------------------------------------------------------------------------------

BEAT = 0.75  # 80 beats a minute
BARS = 32     # 96 s
# A minor's quiet round of chords, two passes of eight bars, a turn away and back.
CHORDS = {"Am": (57, 60, 64), "F": (53, 57, 60), "C": (48, 52, 55), "G": (55, 59, 62),
          "Dm": (50, 53, 57), "Em": (52, 55, 59)}
PROGRESSION = (["Am", "F", "C", "G"] * 4 + ["Dm", "Am", "F", "C", "Dm", "Am", "Em", "Em"]
               + ["Am", "F", "C", "G"] * 2)
PENTATONIC = [69, 72, 74, 76, 79, 81, 84]


def reverb_circular(x, length=2.2, mix=0.28, seed=81):
    # Convolution with a decaying noise tail, done in a circle, so the loop's end rings into
    # its own start and the seam has nothing to jump over.
    n = n_of(length)
    tail = noise(n, seed) * exp_decay(n, 3.2)
    tail = lowpass(tail, 4000)
    tail /= np.sqrt(np.sum(tail ** 2))
    padded = np.zeros(len(x))
    padded[:n] = tail
    wet = np.real(np.fft.ifft(np.fft.fft(x) * np.fft.fft(padded)))
    return (1 - mix) * x + mix * wet * 3


def bounce(step):
    """A step of the pentatonic tune turned back off either end of the scale."""
    top = len(PENTATONIC) - 1
    return -step if step < 0 else (2 * top - step if step > top else step)


def grinds(note, chord):
    """True when the note is a semitone off a tone of the chord (a minor second or ninth)."""
    return any((note - tone) % 12 in (1, 11) for tone in chord)


def music_layers():
    """The day loop's voices, each one period of the loop, dry."""
    total = n_of(BARS * 4 * BEAT)
    layers = {name: np.zeros(total) for name in ("pads", "bass", "arpeggio", "tune")}
    r = rng(90)
    bar = 4 * BEAT
    for b, name in enumerate(PROGRESSION):
        root, third, fifth = CHORDS[name]
        start = b * bar
        for k, note in enumerate((root, third, fifth)):
            place_wrapped(layers["pads"], 0.09 * pad(midi(note - 12), bar * 1.4, seed=b * 3 + k),
                          start * RATE)
        # An octave over the lowest a phone's speaker can play, with overtones to carry it.
        bass = layers["bass"]
        place_wrapped(bass, 0.19 * pluck(midi(root - 12), bar, bright=0.45), start * RATE)
        place_wrapped(bass, 0.12 * pluck(midi(root - 12), bar, bright=0.45), (start + 2 * BEAT) * RATE)
        arp = (root, fifth, third + 12, fifth, root + 12, fifth, third + 12, fifth)
        for k, note in enumerate(arp):
            place_wrapped(layers["arpeggio"], 0.085 * pluck(midi(note), 1.2, bright=0.6),
                          (start + k * BEAT / 2) * RATE)
    # A slow tune over the middle passes: a random walk on the pentatonic scale, two notes a bar.
    step = 3
    for b in range(8, BARS - 4):
        for half in range(2):
            if r.random() < 0.25:
                continue
            # Always moving, and turned back at the ends of the scale rather than held there.
            move = int(r.choice([-2, -1, -1, 1, 1, 2]))
            step = bounce(step + move)
            # A note that rings into the next bar must sit with its chord as well.
            under = [CHORDS[PROGRESSION[b]], CHORDS[PROGRESSION[(b + half) % BARS]]]
            if any(grinds(PENTATONIC[step], chord) for chord in under):
                step = bounce(step + (1 if move > 0 else -1))  # one further on
            at = (b * 4 + half * 2) * BEAT
            place_wrapped(layers["tune"], 0.11 * bell(midi(PENTATONIC[step]), 2.4, decay=1.4),
                          at * RATE)
    return layers


def music_loop():
    return reverb_circular(sum(music_layers().values()))


# The night loop: dusk, the northern lights and the storm. Slower and lower, in D minor, with
# the dominant made major (A) for its pull home; 24 bars at 60 beats a minute (96 s).
NIGHT_BEAT = 1.0
NIGHT_CHORDS = {"Dm": (50, 53, 57), "Bb": (46, 50, 53), "Gm": (43, 46, 50), "A": (45, 49, 52),
                "F": (41, 45, 48), "C": (48, 52, 55)}
NIGHT_PROGRESSION = (["Dm", "Dm", "Bb", "Bb", "Gm", "Gm", "A", "A"]
                     + ["Dm", "F", "Bb", "C", "Gm", "Bb", "A", "A"]
                     + ["Bb", "Bb", "Gm", "Gm", "Dm", "Dm", "A", "A"])
# The tune of the second and third passes: (bar, beat, note, beats); the first pass has none,
# and the last bar is left to the wind, so the loop comes back in quietly.
NIGHT_TUNE = [
    (8, 0, 69, 2), (8, 2, 65, 2), (9, 0, 69, 3), (9, 3, 72, 1), (10, 0, 74, 2), (10, 2, 72, 1),
    (10, 3, 70, 1), (11, 0, 67, 3), (11, 3, 64, 1), (12, 0, 67, 2), (12, 2, 70, 2),
    (13, 0, 74, 2), (13, 2, 77, 2), (14, 0, 76, 3), (14, 3, 73, 1), (15, 0, 69, 4),
    (16, 0, 65, 4), (17, 0, 62, 2), (17, 2, 65, 2), (18, 0, 67, 4), (19, 0, 70, 2),
    (19, 2, 67, 2), (20, 0, 65, 3), (20, 3, 64, 1), (21, 0, 62, 4), (22, 0, 61, 2),
    (22, 2, 64, 2),
]


def held(per_bar, ramp=1.0):
    """A gain for each bar of the night loop, one period long, moving from bar to bar over
    `ramp` seconds (smoothed round the loop's circle, so it wraps too)."""
    n = n_of(4 * NIGHT_BEAT)
    steps = np.repeat(np.asarray(per_bar, dtype=float), n)
    kernel = np.zeros(len(steps))
    width = n_of(ramp)
    kernel[:width] = np.hanning(width) / np.sum(np.hanning(width))
    smooth = np.real(np.fft.ifft(np.fft.fft(steps) * np.fft.fft(kernel)))
    return np.roll(smooth, -width // 2)


def night_layers():
    """The night loop's voices, each one period of the loop, dry."""
    bars = len(NIGHT_PROGRESSION)
    bar = 4 * NIGHT_BEAT
    total = n_of(bars * bar)
    layers = {name: np.zeros(total) for name in ("drone", "wind", "pads", "bass", "lights", "tune")}
    r = rng(92)
    t = np.arange(total) / total  # one turn of the loop, for swells that come round with it
    # A low drone on D and A, breathing with the loop; rich in overtones, as a phone's speaker
    # gives little of its fundamentals. Each note steps aside for the chords it would grind
    # against a semitone off: the A under B flat, the D under A major's C sharp.
    swell = 0.75 + 0.25 * np.sin(2 * np.pi * 3 * t)
    d = looped_tone(midi(38), total) * held([n != "A" for n in NIGHT_PROGRESSION])
    a = looped_tone(midi(45), total) * held([n != "Bb" for n in NIGHT_PROGRESSION])
    layers["drone"] += 0.04 * (d + 0.6 * a) * swell
    # Wind: a band of noise whose strength rises and falls in slow gusts.
    gusts = 0.55 + 0.3 * np.sin(2 * np.pi * 5 * t + 1.0) + 0.15 * np.sin(2 * np.pi * 11 * t)
    layers["wind"] += 0.11 * periodic_noise(total, 93, 250, 1600) * gusts
    for b, name in enumerate(NIGHT_PROGRESSION):
        root, third, fifth = NIGHT_CHORDS[name]
        start = b * bar * RATE
        for k, note in enumerate((root, third, fifth)):
            place_wrapped(layers["pads"], 0.085 * pad(midi(note), bar * 1.5, seed=200 + b * 3 + k),
                          start)
        bass = 38 + (root - 38) % 12  # D2 to C#3, under the chord whatever its inversion
        place_wrapped(layers["bass"], 0.16 * pluck(midi(bass), bar, bright=0.6), start)
        if b >= 4:
            # Glassy notes high up, one every beat, now and then left out: the lights.
            for beat, note in enumerate((fifth + 24, third + 24, root + 36, third + 24)):
                if r.random() < 0.3:
                    continue
                at = start + beat * NIGHT_BEAT * RATE
                glass = 0.05 * r.uniform(0.7, 1.0) * bell(midi(note), 3.0, decay=1.3)
                place_wrapped(layers["lights"], glass, at)
    for b, beat, note, beats in NIGHT_TUNE:
        at = (b * 4 + beat) * NIGHT_BEAT * RATE
        length = beats * NIGHT_BEAT + 0.4  # each note breathes out over the next one's start
        place_wrapped(layers["tune"], 0.075 * flute(midi(note), length, seed=300 + b * 4 + beat), at)
    return layers


def night_loop():
    return reverb_circular(sum(night_layers().values()), length=3.5, mix=0.36, seed=82)


def win_sting():
    # A rising major arpeggio that lands on a bright chord, with a shimmer on top.
    n = n_of(2.6)
    out = np.zeros(n)
    for k, note in enumerate((72, 76, 79, 84)):
        place(out, 0.5 * pluck(midi(note), 1.6, bright=0.9), k * 0.11 * RATE)
        place(out, 0.3 * bell(midi(note + 12), 1.2, 2.5), k * 0.11 * RATE)
    for note in (60, 64, 67, 72):
        place(out, 0.12 * pad(midi(note), 2.1, seed=note), 0.44 * RATE)
    sparkle = rng(91)
    for t in np.sort(sparkle.uniform(0.45, 1.6, 10)):
        place(out, 0.12 * bell(sparkle.uniform(2500, 5000), 0.4, decay=6), t * RATE)
    return fade(out, 0.002, 0.3)


def lose_sting():
    # Three low notes sinking by semitones onto a dark, fading chord.
    n = n_of(3.0)
    out = np.zeros(n)
    for k, note in enumerate((52, 51, 50)):
        place(out, 0.5 * pluck(midi(note), 1.2, bright=0.3), k * 0.42 * RATE)
        place(out, 0.25 * pluck(midi(note - 12), 1.2, bright=0.2), k * 0.42 * RATE)
    for note in (38, 45, 50, 53):
        place(out, 0.14 * pad(midi(note), 1.9, seed=note), 1.1 * RATE)
    return fade(out, 0.002, 0.4)


# ---- output --------------------------------------------------------------------------------

EFFECTS = {
    **{f"DrillWhirr{i + 1}": (lambda r=r: drill_whirr(r)) for i, r in enumerate(DRILL_STEPS)},
    "IceCreak": ice_creak,
    "IceShatter": ice_shatter,
    "BreakthroughSplash": lambda: splash(0.9, 25),
    "RingChime": ring_chime,
    "CatchSplash": lambda: splash(1.1, 26, weight=0.8),
    "FishFlop": fish_flop,
    "LighterClick": lighter_click,
    "Flame": flame,
    "IceSizzle": ice_sizzle,
    "Drip": drip,
    "SawStroke": saw_stroke,
    "Scrub": scrub,
    "BlockThud": block_thud,
    "CageRattle": cage_rattle,
    "CageDrop": cage_drop,
    "BearGrowl": lambda: growl(1.0, 70, 85, 0.5, 54),
    "BearRoar": lambda: growl(1.4, 110, 170, 0.35, 55),
    "ClawSwipe": claw_swipe,
    "KnifeCut": knife_cut,
    "Click": click,
    "Toggle": toggle,
    "PanelIn": lambda: panel(True),
    "PanelOut": lambda: panel(False),
    "DiamondCount": diamond_count,
}
MUSIC = {"Music": (music_loop, MUSIC_LUFS, True), "MusicNight": (night_loop, MUSIC_LUFS, True),
         "WinSting": (win_sting, EFFECT_LUFS, False),
         "LoseSting": (lose_sting, EFFECT_LUFS, False)}
QUALITY = {"Music": 2, "MusicNight": 2}  # the long loops at a lower bit rate; the rest at 3


def normalise(x, target, looped):
    """Gain to the loudness target, easing peaks above -1 dBFS down with a soft knee."""
    for _ in range(6):
        x = x * 10 ** ((target - loudness.integrated(x, RATE)) / 20)
        if np.max(np.abs(x)) <= PEAK:
            break
        x = PEAK * np.tanh(x / PEAK)
    if not looped:
        x = np.clip(x, -PEAK, PEAK)
    return x


def start_at_crossing(x, within=0.03):
    """Turns a loop to start on the quietest point of the last `within` seconds before its
    downbeat. The encoder pads both ends of a file with silence; cut where the wave is near
    zero, neither end steps into that padding, so the decoded ends join as the music does."""
    back = np.arange(-n_of(within), 1)
    cut = int(back[np.argmin(np.abs(x[back]) + np.abs(x[back - 1]))])
    return np.roll(x, -cut)


def encode(path, name, x, quality):
    pcm = np.round(np.clip(x, -1, 1) * 32767).astype("<i2")
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, name + ".wav")
        with wave.open(wav, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(pcm.tobytes())
        serial = zlib.crc32(name.encode()) & 0x7FFFFFFF
        subprocess.run(["oggenc", "-Q", "-q", str(quality), "-s", str(serial), "-o", path, wav],
                       check=True)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Sounds")
    os.makedirs(folder, exist_ok=True)
    jobs = [(name, make, EFFECT_LUFS, False) for name, make in EFFECTS.items()]
    jobs += [(name, make, target, looped) for name, (make, target, looped) in MUSIC.items()]
    for name, make, target, looped in jobs:
        x = normalise(make(), target, looped)
        if looped:
            x = start_at_crossing(x)
        encode(os.path.join(folder, name + ".ogg"), name, x, QUALITY.get(name, 3))


if __name__ == "__main__":
    main()

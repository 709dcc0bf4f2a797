"""Instrument synthesis for the chip pieces: their sounds are built here from maths and noise.

Pitch convention: a tonal sample whose period is 32 * 2**k samples, given the
relative note 12 * k, sounds at C-4 (about 261 Hz) when the tracker plays C-4.
Drums and one-shot sounds are rendered at RATE (8363 * 4 Hz) with relative note 24,
so they play at their natural pitch on C-4.
"""
import math
import random

from .xm import Instrument, Sample

TAU = 2 * math.pi
BASE = 8363.0
RATE = BASE * 4          # rendering rate of one-shot sounds
RATE_NOTE = 24           # relative note that plays RATE-rendered samples at C-4


def normalise(data, peak=0.95):
    top = max(abs(v) for v in data) or 1.0
    return [v * peak / top for v in data]


def raw_chip(kind, period=32, width=0.5):
    """Hard-edged chip waves, aliasing included: that is the chip sound."""
    if kind == "square":
        return [0.9 if (i / period) < width else -0.9 for i in range(period)]
    if kind == "triangle":
        # In sixteen steps, as the consoles' triangle channel plays it: the steps are its buzz.
        return [0.9 * (round(7.5 * (4 * abs(i / period - 0.5) - 1) + 7.5) - 7.5) / 7.5 for i in range(period)]
    if kind == "saw":
        return [0.9 * (2 * i / period - 1) for i in range(period)]
    raise ValueError(kind)


def _fade_in(data, n=16):
    return [v * min(1.0, i / n) for i, v in enumerate(data)]


def clean_loop(data, loop_start):
    """No DC in the loop, and the sample starts at zero: a whole-sample loop is
    turned to begin at its rising zero crossing (behind one silent sample where
    the wave has no zero, as a square), an attack is faded in.
    Returns the data and the loop start."""
    loop = data[loop_start:]
    mean = sum(loop) / len(loop)
    data = [v - mean for v in data]
    top = max(abs(v) for v in data)
    if top > 0.97:
        data = [v * 0.97 / top for v in data]
    if loop_start:
        return _fade_in(data), loop_start
    cross = min(range(len(data)), key=lambda i: (not (data[i - 1] <= 0 < data[i]), abs(data[i])))
    data = data[cross:] + data[:cross]
    if abs(data[0]) > 0.01:
        return [0.0] + data, 1
    return data, 0


def clean_shot(data):
    """A one-shot with no DC that starts and ends at zero: the mean is taken out
    under a window that is zero at both ends."""
    n = len(data)
    window = [math.sin(math.pi * i / (n - 1)) ** 2 for i in range(n)]
    mean = sum(data) / sum(window)
    data = [v - mean * w for v, w in zip(data, window)]
    tail = min(64, n // 4)
    data = [v * min(1.0, (n - 1 - i) / tail) for i, v in enumerate(_fade_in(data, 8))]
    return data


def tonal(data, period, volume=64, panning=128, bits=16, loop=True, loop_start=0):
    """Wrap a looped waveform (period 32 * 2**k) as a sample tuned to C-4."""
    k = round(math.log2(period / 32))
    if loop:
        data, loop_start = clean_loop(data, loop_start)
    else:
        data = clean_shot(data)
    return Sample(data, loop_start if loop else None, len(data) - loop_start if loop else 0, bits=bits,
                  relative_note=12 * k, volume=volume, panning=panning)


def one_shot(data, volume=64, panning=128, bits=16, loop_tail=0):
    """A sample rendered at RATE; loop_tail > 0 loops its last loop_tail samples."""
    start = len(data) - loop_tail if loop_tail else None
    if loop_tail:
        data, start = clean_loop(data, start)
    else:
        data = clean_shot(data)
    return Sample(data, start, loop_tail, bits=bits, relative_note=RATE_NOTE,
                  volume=volume, panning=panning)


# --- percussion, rendered at RATE ---

def _seconds(s):
    return int(s * RATE)


def kick(f_start=160.0, f_end=45.0, sweep=0.045, length=0.45, click=0.3, drive=1.4):
    out = []
    phase = 0.0
    for i in range(_seconds(length)):
        t = i / RATE
        f = f_end + (f_start - f_end) * math.exp(-t / sweep)
        phase += TAU * f / RATE
        env = math.exp(-t / (length * 0.35))
        v = math.sin(phase) * env
        v += click * math.exp(-t / 0.003) * math.sin(TAU * 1800 * t)
        out.append(math.tanh(drive * v))
    return normalise(out)


def _noise(n, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1, 1) for _ in range(n)]


def _highpass(data, amount):
    out, prev_in, prev_out = [], 0.0, 0.0
    for v in data:
        o = amount * (prev_out + v - prev_in)
        out.append(o)
        prev_in, prev_out = v, o
    return out


def _lowpass(data, amount):
    out, y = [], 0.0
    for v in data:
        y += amount * (v - y)
        out.append(y)
    return out


def snare(tone=190.0, length=0.28, noise_decay=0.09, tone_mix=0.55, seed=2, bright=0.6):
    """A drum tone under rattling wires: broad noise with their crack at 2-6 kHz."""
    n = _seconds(length)
    wires = _shaped_noise(n, seed + 7, 1800, 6500, peak=3800)
    noise = [0.6 * a + 0.7 * b for a, b in zip(_lowpass(_highpass(_noise(n, seed), 0.85), bright), wires)]
    out = []
    for i in range(n):
        t = i / RATE
        f = tone * (1 + 0.5 * math.exp(-t / 0.01))
        v = tone_mix * math.sin(TAU * f * t) * math.exp(-t / 0.05)
        v += noise[i] * math.exp(-t / noise_decay)
        out.append(v)
    return normalise(out)


def _shaped_noise(n, seed, low, high, peak=None, q=1.5):
    """Noise with a soft band from low to high Hz (and an optional broad peak): no fixed tones."""
    import numpy as np
    spec = np.fft.rfft(np.random.default_rng(seed).uniform(-1, 1, n))
    f = np.fft.rfftfreq(n, 1 / RATE) + 1e-3
    shape = 1 / (1 + (low / f) ** 4) / (1 + (f / high) ** 2)
    if peak:
        shape *= 1 + 2.0 / (1 + ((f - peak) / (peak / q)) ** 2)
    out = np.fft.irfft(spec * shape, n)
    return out / (np.abs(out).max() + 1e-12)


def hat(length=0.08, decay=0.025, seed=4, metal=0.4):
    """A closed or open hi-hat: bands of noise, the upper one dying first; metal
    lifts a broad sizzle band (noise, so it sits in no key)."""
    import numpy as np
    n = _seconds(length)
    t = np.arange(n) / RATE
    body = _shaped_noise(n, seed, 5000, 11000, peak=7500 if metal else None)
    air = _shaped_noise(n, seed + 1, 2800, 7000)
    out = body * np.exp(-t / decay) + 0.6 * air * np.exp(-t / (decay * 0.6))
    out *= np.minimum(1.0, t / 0.0004)
    return normalise(out.tolist())


def cymbal(length=1.4, decay=0.45, seed=5):
    """Crash or ride: a bright noise splash that darkens as it rings."""
    import numpy as np
    n = _seconds(length)
    t = np.arange(n) / RATE
    bright = _shaped_noise(n, seed, 4500, 12000, peak=8000)
    dark = _shaped_noise(n, seed + 1, 2500, 6500, peak=4200, q=1.0)
    out = bright * np.exp(-t / (decay * 0.5)) + 0.6 * dark * np.exp(-t / decay)
    out *= np.minimum(1.0, t / 0.002)
    return normalise(out.tolist(), 0.8)


def tom(f_start=220.0, f_end=110.0, length=0.35):
    out, phase = [], 0.0
    for i in range(_seconds(length)):
        t = i / RATE
        f = f_end + (f_start - f_end) * math.exp(-t / 0.06)
        phase += TAU * f / RATE
        out.append(math.sin(phase) * math.exp(-t / 0.12))
    return normalise(out)


# --- envelopes (in seconds; converted to ticks for a tempo) ---

def envelope(points_seconds, bpm, sustain=None, fadeout=0):
    """points: (seconds, level 0..1). Returns kwargs for Instrument."""
    tick = 2.5 / bpm
    pts = []
    last_x = -1
    for sec, level in points_seconds:
        x = max(last_x + 1, int(round(sec / tick)))
        pts.append((x, max(0, min(64, int(round(level * 64))))))
        last_x = x
    return {"envelope": pts, "sustain": sustain, "fadeout": fadeout}


def adsr(bpm, attack=0.005, decay=0.2, sustain=0.6, release=0.3):
    return envelope([(0, 0 if attack > 0.01 else 1), (attack, 1), (attack + decay, sustain),
                     (attack + decay + release, 0)], bpm, sustain=2)


def instrument(name, sample, env=None, vibrato=(0, 0, 0, 0)):
    env = env or {}
    return Instrument(name, sample, env.get("envelope"), env.get("sustain"),
                      env.get("fadeout", 0), vibrato)


# --- chip tones ---

def chip_pwm(period=64, loop_cycles=64, width=(0.5, 0.35), width_cycles=1):
    """A hard-edged pulse whose width sweeps over the loop: the chip sound that moves."""
    out = []
    for c in range(loop_cycles):
        w = width[0] + width[1] * math.sin(TAU * width_cycles * c / loop_cycles)
        out += [0.9 * (1 - w) if (i / period) < w else -0.9 * w for i in range(period)]   # no DC in any cycle
    return out

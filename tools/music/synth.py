"""Instrument synthesis: every sound of the disk is built here from maths and noise.

Pitch convention: a tonal sample whose period is 32 * 2**k samples, given the
relative note 12 * k, sounds at C-4 (about 261 Hz) when the tracker plays C-4.
Drums and one-shot sounds are rendered at RATE (8363 * 4 Hz) with relative note 24,
so they play at their natural pitch on C-4.
"""
import math
import random

from xm import Instrument, Sample

TAU = 2 * math.pi
BASE = 8363.0
RATE = BASE * 4          # rendering rate of one-shot sounds
RATE_NOTE = 24           # relative note that plays RATE-rendered samples at C-4
C4 = BASE / 32           # the frequency every tonal sample is tuned to


def normalise(data, peak=0.95):
    top = max(abs(v) for v in data) or 1.0
    return [v * peak / top for v in data]


def band_limited(kind, n, brightness=1.0):
    """Amplitude of harmonic n for a classic waveform; brightness < 1 darkens it."""
    if kind == "saw":
        a = 1.0 / n
    elif kind == "square":
        a = 1.0 / n if n % 2 else 0.0
    elif kind == "triangle":
        a = (1.0 / (n * n)) * (1 if (n // 2) % 2 == 0 else -1) if n % 2 else 0.0
    elif kind == "sine":
        a = 1.0 if n == 1 else 0.0
    else:
        raise ValueError(kind)
    if brightness < 1.0:
        a /= 1.0 + (n / (1 + 30 * brightness)) ** 2
    return a


def harmonic_cycle(amps, period, phases=None):
    """One period of a sum of harmonics; amps[0] is the fundamental."""
    out = [0.0] * period
    limit = min(len(amps), period // 2 - 1)
    for h in range(limit):
        a = amps[h]
        if not a:
            continue
        ph = phases[h] if phases else 0.0
        w = TAU * (h + 1) / period
        for i in range(period):
            out[i] += a * math.sin(w * i + ph)
    return out


def waveform(kind, period=128, brightness=1.0, harmonics=48):
    return normalise(harmonic_cycle([band_limited(kind, n, brightness)
                                     for n in range(1, harmonics + 1)], period))


def pulse(width, period=128, harmonics=40):
    amps = [(2.0 / (math.pi * n)) * math.sin(math.pi * n * width) for n in range(1, harmonics + 1)]
    phases = [math.pi / 2 - math.pi * n * width for n in range(1, harmonics + 1)]
    return normalise(harmonic_cycle(amps, period, phases))


def raw_chip(kind, period=32, width=0.5):
    """Hard-edged chip waves, aliasing included: that is the chip sound."""
    if kind == "square":
        return [0.9 if (i / period) < width else -0.9 for i in range(period)]
    if kind == "triangle":
        return [0.9 * (4 * abs(i / period - 0.5) - 1) for i in range(period)]
    if kind == "saw":
        return [0.9 * (2 * i / period - 1) for i in range(period)]
    raise ValueError(kind)


def fm_cycle(ratio, index, period=128, feedback=0.0):
    out = []
    for i in range(period):
        p = TAU * i / period
        out.append(math.sin(p + index * math.sin(ratio * p) + feedback * math.sin(2 * p)))
    return normalise(out)


def ensemble(kind, voices=3, cycles=128, period=128, brightness=0.6, spread=1, harmonics=40,
             seed=1):
    """A chorus of slightly detuned oscillators in one seamless loop.

    The loop holds `cycles` periods of the centre voice and cycles +- spread*j of
    the others, so every voice ends its loop exactly where it began.
    """
    rng = random.Random(seed)
    length = period * cycles
    out = [0.0] * length
    offsets = [0] + [s * spread * ((j + 2) // 2) for j, s in zip(range(voices - 1), [1, -1] * voices)]
    amps = [band_limited(kind, n, brightness) for n in range(1, harmonics + 1)]
    for off in offsets:
        c = cycles + off
        for h, a in enumerate(amps):
            n = h + 1
            if n * c * 2 >= length:
                break
            if not a:
                continue
            w = TAU * n * c / length
            ph = rng.random() * TAU
            for i in range(length):
                out[i] += a * math.sin(w * i + ph)
    return normalise(out)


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


def decaying_harmonics(amps, decays, seconds, period=128, sustain_level=0.0, seed=0):
    """Plucked or struck tone: harmonic h decays at decays[h] per second.

    Rendered for whole periods, so the final period loops seamlessly and the
    envelope of the instrument carries the long tail.
    """
    rng = random.Random(seed)
    cycles = max(1, int(seconds * C4))
    sr = C4 * period
    length = cycles * period
    out = [0.0] * length
    for h, (a, d) in enumerate(zip(amps, decays)):
        n = h + 1
        if not a or n * 2 >= period:
            continue
        w = TAU * n / period
        ph = rng.random() * TAU
        for i in range(length):
            t = i / sr
            g = math.exp(-d * t)
            g = sustain_level + (1 - sustain_level) * g
            out[i] += a * g * math.sin(w * i + ph)
    return normalise(out)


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


def clap(length=0.3, seed=3):
    n = _seconds(length)
    noise = _lowpass(_highpass(_noise(n, seed), 0.9), 0.45)
    out = []
    for i in range(n):
        t = i / RATE
        env = math.exp(-t / 0.07)
        for burst in (0.0, 0.011, 0.022):
            if burst <= t < burst + 0.01:
                env = max(env, math.exp(-(t - burst) / 0.004) * 1.2)
        out.append(noise[i] * env)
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


def timpani(freq=87.3, length=1.0, seed=6):
    n = _seconds(length)
    noise = _lowpass(_noise(n, seed), 0.05)
    out = []
    for i in range(n):
        t = i / RATE
        f = freq * (1 + 0.08 * math.exp(-t / 0.05))
        v = math.sin(TAU * f * t) + 0.5 * math.sin(TAU * f * 1.5 * t) * math.exp(-t / 0.2)
        v += 0.35 * math.sin(TAU * f * 1.99 * t) * math.exp(-t / 0.3)
        out.append((v + noise[i] * 3 * math.exp(-t / 0.03)) * math.exp(-t / 0.35))
    return normalise(out)


def metal_hit(freq=110.0, length=0.6, seed=7):
    """Struck sheet metal: inharmonic partials over a noise burst."""
    n = _seconds(length)
    noise = _highpass(_noise(n, seed), 0.8)
    ratios = (1.0, 2.76, 5.40, 8.93, 13.34)
    out = []
    for i in range(n):
        t = i / RATE
        v = sum(math.sin(TAU * freq * r * t) * math.exp(-t * (3 + r)) / (1 + 0.3 * r) for r in ratios)
        v += noise[i] * math.exp(-t / 0.04)
        out.append(math.tanh(2.0 * v))
    return normalise(out)


def noise_sweep(length=2.0, rising=True, seed=8):
    """Filtered noise riser for section changes."""
    n = _seconds(length)
    noise = _noise(n, seed)
    out, y = [], 0.0
    for i in range(n):
        x = i / n if rising else 1 - i / n
        amount = 0.02 + 0.5 * x * x
        y += amount * (noise[i] - y)
        out.append(y * (0.2 + 0.8 * x))
    return normalise(out, 0.8)


def bell(length=1.2, seed=9):
    """A small glassy bell at C-5 rendered at RATE: inharmonic FM partials."""
    n = _seconds(length)
    f = C4 * 2
    out = []
    for i in range(n):
        t = i / RATE
        mod = 2.2 * math.exp(-t / 0.25) * math.sin(TAU * f * 3.5 * t)
        v = math.sin(TAU * f * t + mod) * math.exp(-t / 0.6)
        v += 0.3 * math.sin(TAU * f * 4.07 * t) * math.exp(-t / 0.15)
        out.append(v)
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


# --- evolving tones: sampled with their attack and slow movement inside the loop ---

def _wave_amps(kind, n, width):
    """Harmonic amplitudes and phase offsets (arrays over time where width moves)."""
    import numpy as np
    if kind == "pulse":
        return (2.0 / (math.pi * n)) * np.sin(math.pi * n * width), math.pi / 2 - math.pi * n * width
    return band_limited(kind, n), 0.0


def evolving(kind="saw", period=128, loop_cycles=256, attack_cycles=0, voices=1, spread=1, harmonics=40,
             bright=(0.6, 0.3), bright_time=0.3, wobble=0.0, wobble_cycles=1, width=(0.5, 0.0), width_cycles=1,
             amps=None, decays=None, floor=1.0, noise=0.0, noise_band=(1500, 6000), noise_time=0.03,
             partials=None, presence=2.4, seed=1):
    """One tone whose sound moves: an attack of attack_cycles periods, then a loop of loop_cycles.

    Every partial runs a whole number of cycles over the loop, and every slow movement
    (filter wobble, pulse width) a whole number of its own cycles, so the loop is seamless.
    bright: filter brightness at the start and in the loop, reached over bright_time s;
    width: pulse width and how far it swings in the loop; voices: detuned copies a whole
    cycle apart over the loop (a slow chorus); amps/decays: a struck tone's partials and
    their decay rates per second, resting at floor of their level in the loop;
    partials: extra inharmonic partials as (ratio rounded to the loop, level, decay /s);
    noise: a band of noise (breath, bow, hammer) that dies away in the attack;
    presence: gain of the partials that fall between 1.2 and 4 kHz at C-4 (where a
    tone sits against the band: the ear's most sensitive range).
    Returns (data, loop start)."""
    import numpy as np
    rng = np.random.default_rng(seed)
    sr = C4 * period
    n_loop, n_att = period * loop_cycles, period * attack_cycles
    i = np.arange(n_att + n_loop, dtype=np.float64)
    t = np.minimum(i, n_att) / sr
    loop_pos = np.maximum(i - n_att, 0) / n_loop if n_att else i / n_loop
    b_start, b_loop = bright
    settle = np.exp(-t / max(bright_time, 1e-3)) if n_att else np.zeros_like(t)
    if n_att:
        settle = np.where(i < n_att, (settle - settle[n_att - 1]) / (1 - settle[n_att - 1]), 0.0)
    b = b_loop + (b_start - b_loop) * settle
    b = b * (1 + wobble * np.sin(TAU * wobble_cycles * loop_pos))
    w = width[0] + width[1] * np.sin(TAU * width_cycles * loop_pos + 1.3)
    offsets = [0] + [s * spread * ((j + 2) // 2) for j, s in zip(range(voices - 1), [1, -1] * voices)]
    out = np.zeros_like(i)
    for k, off in enumerate(offsets):
        cycles = loop_cycles + off
        for h in range(1, harmonics + 1):
            f = h * cycles / n_loop
            if f >= 0.45:
                break
            if amps is not None:
                if h > len(amps) or not amps[h - 1]:
                    continue
                a, ph = amps[h - 1], 0.0
                d = decays[h - 1]
                a = a * (floor + (1 - floor) * np.exp(-d * t)) if d else a
            else:
                a, ph = _wave_amps(kind, h, w)
            gain = 1.0 / (1.0 + (h / (1 + 30 * b)) ** 2)
            gain = gain * (1 + (presence - 1) * math.exp(-(math.log2(h * C4 / 2200) / 0.9) ** 2))
            phase = TAU * f * (i - n_att) + ph + rng.uniform(0, TAU) * (k > 0)
            out += a * gain * np.sin(phase) * (1.0 if k == 0 else 0.8)
    for ratio, level, decay in partials or []:
        cyc = round(ratio * loop_cycles)
        out += level * np.exp(-decay * t) * np.sin(TAU * cyc / n_loop * (i - n_att))
    if noise and n_att:
        spec = np.fft.rfft(rng.uniform(-1, 1, len(i)))
        freqs = np.fft.rfftfreq(len(i), 1 / sr)
        spec[(freqs < noise_band[0]) | (freqs > noise_band[1])] = 0
        burst = np.fft.irfft(spec, len(i))
        burst /= np.abs(burst).max() + 1e-12
        env = np.exp(-t / noise_time) * np.minimum(1.0, i / (0.002 * sr)) * (i < n_att)
        env *= np.clip((n_att - i) / (0.05 * n_att), 0, 1)
        out += noise * np.abs(out).max() * burst * env
    out *= 0.95 / (np.abs(out).max() + 1e-12)
    return out.tolist(), n_att


def chip_pwm(period=64, loop_cycles=64, width=(0.5, 0.35), width_cycles=1):
    """A hard-edged pulse whose width sweeps over the loop: the chip sound that moves."""
    out = []
    for c in range(loop_cycles):
        w = width[0] + width[1] * math.sin(TAU * width_cycles * c / loop_cycles)
        out += [0.9 * (1 - w) if (i / period) < w else -0.9 * w for i in range(period)]   # no DC in any cycle
    return out

"""Instruments from the General MIDI sound bank (FluidR3), made into XM instruments.

A preset's zones become the instrument's samples: the stereo halves mixed to
one, resampled to the lowest rate that keeps the sound, tuned by root key and
fine tuning, loops kept and the data behind a loop cut off. The first zone's
volume envelope becomes the instrument's envelope and fade-out, its vibrato
the auto-vibrato. Only the zones that cover notes the piece plays are taken
(at most 16, the format's most), so a piece carries no sample it never sounds;
`Piece.write` tells each instrument its notes (`realise`) before writing.
"""
import copy
import math
import os

import numpy as np

from . import sf2
from .xm import Instrument, Sample

BANK = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
BASE = 8363.0          # the rate that plays C-4 at relative note 0
MIN_RATE = 6000
MAX_ZONES = 16
BUDGET = 300 * 1024   # bytes of sample data one instrument may take
TAPS = 16              # half the resampling kernel's width, in source samples

_bank = None


def bank():
    global _bank
    if _bank is None:
        path = os.environ.get("ZAV_SOUND_BANK", BANK)
        if not os.path.exists(path):
            raise SystemExit(f"{path} is missing: run tools/music/setup.sh (installs fluid-soundfont-gm)")
        _bank = sf2.Bank(path)
    return _bank


def seconds(timecents):
    return 2.0 ** (timecents / 1200.0)


def resample(x, ratio, loop=None):
    """x at ratio times its rate (windowed sinc, band-limited below the new Nyquist).
    A loop (start, end) is read as repeating, so the new loop joins seamlessly."""
    n = len(x)
    if loop:
        start, end = loop
        period = x[start:end]
        x = np.concatenate([x[:end], np.tile(period, 1 + (2 * TAPS) // len(period) + 1)])
    out_len = int(math.floor(n * ratio))
    t = np.arange(out_len) / ratio
    cutoff = min(1.0, ratio) * 0.95
    base = np.floor(t).astype(np.int64)
    frac = t - base
    k = np.arange(-TAPS + 1, TAPS + 1)
    padded = np.concatenate([np.zeros(TAPS), x, np.zeros(TAPS + 1)])
    out = np.zeros(out_len)
    step = 65536
    for a in range(0, out_len, step):
        b = min(out_len, a + step)
        d = k[None, :] - frac[a:b, None]
        kernel = cutoff * np.sinc(cutoff * d) * (0.42 + 0.5 * np.cos(np.pi * d / TAPS)
                                                + 0.08 * np.cos(2 * np.pi * d / TAPS))
        out[a:b] = np.sum(padded[base[a:b, None] + k[None, :] + TAPS] * kernel, axis=1)
    return out


def bandwidth(x, rate, share=0.9995):
    """The frequency below which share of the sample's energy lies."""
    spectrum = np.abs(np.fft.rfft(x[: 1 << 17])) ** 2
    cumulative = np.cumsum(spectrum)
    if cumulative[-1] <= 0:
        return rate / 4
    index = np.searchsorted(cumulative, share * cumulative[-1])
    return index * rate / (2 * (len(spectrum) - 1))


def _mono(zone, partner):
    """The zone's data with its stereo partner mixed in where both halves match."""
    x, loop = zone.frames()
    if partner is not None:
        y, ploop = partner.frames()
        if len(y) == len(x) and ploop == loop:
            x = 0.5 * (x + y)
    return x, loop


def _pairs(zones):
    """Zones as (zone, stereo partner or None): a right half joins the left one of the same keys."""
    def place(z):
        return z.keys, z.velocities
    lefts = {place(z) for z in zones if z.sample.kind & 4}
    rights = {}
    for z in zones:
        if z.sample.kind & 2:
            rights.setdefault(place(z), z)
    out = []
    for z in zones:
        if z.sample.kind & 4:
            out.append((z, rights.get(place(z))))
        elif not z.sample.kind & 2 or place(z) not in lefts:
            out.append((z, None))
    return out


class Shape:
    """How one instrument is taken from its preset."""

    def __init__(self, max_rate=22050, share=0.9995, max_seconds=3.0, zones=MAX_ZONES, transpose=0,
                 velocity=100, attack=None, release=None, sustain=None, vibrato=None, start_at=0.0, attack_from=0.0,
                 budget=BUDGET):
        self.max_rate = max_rate
        self.share = share
        self.max_seconds = max_seconds
        self.zones = zones
        self.transpose = transpose
        self.velocity = velocity
        self.attack = attack
        self.release = release
        self.sustain = sustain
        self.vibrato = vibrato
        self.start_at = start_at
        self.attack_from = attack_from
        self.budget = budget


def _sample(zone, partner, shape, transpose):
    x, (loop_start, loop_end) = _mono(zone, partner)
    rate = zone.sample.rate
    looped = zone.looped() and 0 <= loop_start < loop_end <= len(x) and loop_end - loop_start >= 8
    skip = int(shape.start_at * rate)
    if looped:
        skip = min(skip, loop_start)
        x, loop_start, loop_end = x[skip:loop_end], loop_start - skip, loop_end - skip
    else:
        x = x[skip:int(shape.max_seconds * rate) + skip]
        tail = min(len(x) // 4, int(0.05 * rate))
        if tail:
            x[-tail:] *= np.linspace(1, 0, tail)
    new_rate = min(rate, shape.max_rate, max(MIN_RATE, 2.2 * bandwidth(x, rate, shape.share)))
    if looped:
        length = loop_end - loop_start
        new_length = max(8, int(round(length * new_rate / rate)))
        ratio = new_length / length
        data = resample(x, ratio, (loop_start, loop_end))
        start = int(math.ceil(loop_start * ratio))
        data = data[: start + new_length]
        data = data - data[start:].mean()
    else:
        ratio = new_rate / rate
        data = resample(x, ratio) if ratio < 0.999 else x.copy()
        n = len(data)
        window = np.sin(np.pi * np.arange(n) / max(1, n - 1)) ** 2
        data = data - window * data.sum() / max(window.sum(), 1e-9)
        start = None
    data = data * 10 ** (-zone[sf2.ATTENUATION] / 200.0 * 0.4)
    if abs(data[0]) > 0.001:
        data = np.concatenate(([0.0], data))
        start = start + 1 if start is not None else None
    semis = (12 * math.log2(rate * ratio / BASE) + 60 - zone.root() + zone[sf2.COARSE_TUNE]
             + (zone.sample.correction + zone[sf2.FINE_TUNE]) / 100.0 + transpose)
    relative = int(math.floor(semis))
    finetune = int(round((semis - relative) * 128))
    if finetune > 127:
        relative, finetune = relative + 1, finetune - 128
    pan = max(0, min(255, 128 + round(zone[sf2.PAN] * 128 / 500)))
    sample = Sample(data, start, len(data) - start if start is not None else 0, bits=16,
                    relative_note=relative, finetune=finetune, panning=pan)
    sample.rate = rate * ratio
    return sample


def _envelope(zone, shape, bpm):
    """The zone's volume envelope (delay, attack, hold, decay to sustain) in ticks, held at its
    sustain point, and its release as the fade-out."""
    tick = 2.5 / bpm
    delay = seconds(zone[sf2.ENV_DELAY])
    attack = shape.attack if shape.attack is not None else seconds(zone[sf2.ENV_ATTACK])
    hold = seconds(zone[sf2.ENV_HOLD])
    decay = seconds(zone[sf2.ENV_DECAY])
    sustain_db = min(100.0, max(0.0, zone[sf2.ENV_SUSTAIN] / 10.0))
    if shape.sustain is not None:
        sustain_db = shape.sustain
    release = shape.release if shape.release is not None else seconds(zone[sf2.ENV_RELEASE])
    points = [(0.0, shape.attack_from if attack > 0.02 or delay > 0.02 else 1.0)]
    if delay > 0.02:
        points.append((delay, 0.0))
    points.append((delay + attack, 1.0))
    t = delay + attack + hold
    if hold > 0.02:
        points.append((t, 1.0))
    # Decay runs linearly in decibels, 100 dB in `decay` seconds: points trace its curve, closer
    # at the start where the level falls fastest; past -60 dB nothing is heard.
    for db in (1.5, 4, 8, 13, 20, 30, 45, 60):
        if db >= sustain_db:
            points.append((t + decay * sustain_db / 100.0, 10 ** (-sustain_db / 20) if sustain_db < 60 else 0.0))
            break
        points.append((t + decay * db / 100.0, 10 ** (-db / 20)))
    else:
        points.append((t + decay * 0.6 + 0.01, 0.0))
    ticks, out = -1, []
    for sec, level in points:
        x = max(ticks + 1, int(round(sec / tick)))
        out.append((x, max(0, min(64, int(round(level * 64))))))
        ticks = x
    out = out[:12]
    # After key-off the release is 100 dB in `release` seconds; -40 dB is gone in a mix.
    fade_ticks = max(1.0, 0.4 * release / tick)
    fadeout = max(1, min(0xFFF, int(round(32768 / fade_ticks))))
    sustained = sustain_db < 60 or shape.sustain is not None
    return out, (len(out) - 1 if sustained else None), fadeout


def _auto_vibrato(zone, shape, bpm):
    if shape.vibrato is not None:
        return shape.vibrato
    cents = abs(zone[sf2.VIB_TO_PITCH])
    if not cents:
        return (0, 0, 0, 0)
    freq = 8.176 * 2 ** (zone[sf2.VIB_FREQ] / 1200.0)
    ticks_per_second = bpm / 2.5
    rate = max(1, min(63, int(round(freq * 256 / ticks_per_second))))
    depth = max(1, min(15, int(round(cents / 6.25))))
    sweep = min(255, int(round(seconds(zone[sf2.VIB_DELAY]) * ticks_per_second)))
    return (0, sweep, depth, rate)


# Where each melodic program sounds as its players play it (lowest, highest MIDI note).
NATURAL_RANGE = {0: (21, 108), 4: (28, 103), 5: (28, 103), 7: (29, 89), 9: (67, 108), 16: (24, 96),
                 29: (40, 86), 30: (40, 86), 32: (28, 67), 33: (28, 67), 35: (28, 67), 36: (28, 67),
                 38: (24, 72), 39: (24, 72), 42: (36, 76), 46: (24, 103), 47: (40, 57), 48: (28, 96),
                 49: (28, 96), 52: (48, 81), 53: (48, 81), 56: (54, 82), 60: (34, 77), 61: (40, 82),
                 62: (36, 84), 66: (44, 75), 73: (60, 96), 87: (24, 84)}


def _octaves_into_range(program, bank_number, notes):
    """The octave shift (0, -12, +12, -24) that puts most of the notes inside the program's natural
    range: a line written too high for a horn is played an octave down, as an arranger would."""
    if bank_number != 0 or program not in NATURAL_RANGE or not notes:
        return 0
    low, high = NATURAL_RANGE[program]
    return min((0, -12, 12, -24), key=lambda shift: sum(not low <= n + shift <= high for n in notes))


class BankInstrument(Instrument):
    """An XM instrument whose samples come from one bank preset (or one key of a drum kit)."""

    def __init__(self, name, bpm, program, bank_number=0, key=None, shape=None, volume=64, panning=None):
        super().__init__(name, Sample([0.0]))
        self.bpm = bpm
        self.program = program
        self.bank_number = bank_number
        self.key = key
        self.shape = shape or Shape()
        self.volume = volume
        self.panning = panning

    def _zones(self):
        v = self.shape.velocity
        zones = [z for z in bank().zones(self.bank_number, self.program)
                 if z.velocities[0] <= v <= z.velocities[1]]
        if self.key is not None:
            zones = [z for z in zones if z.keys[0] <= self.key <= z.keys[1]]
        return _pairs(zones)

    def written_range(self, notes):
        """(lowest, highest) written note the instrument plays inside its program's natural range,
        after the octave shift that fits most of notes, or None where the range is not known."""
        if self.bank_number != 0 or self.program not in NATURAL_RANGE:
            return None
        transpose = self.shape.transpose + _octaves_into_range(
            self.program, self.bank_number, {n + self.shape.transpose for n in notes})
        low, high = NATURAL_RANGE[self.program]
        return low - transpose, high - transpose

    def realise(self, notes):
        """Build the samples for the notes (MIDI numbers) the piece plays on this instrument."""
        pairs = sorted(self._zones(), key=lambda p: p[0].keys)
        written = {n + self.shape.transpose for n in notes}
        self.transpose = self.shape.transpose + _octaves_into_range(self.program, self.bank_number, written)
        sounding = sorted({n + self.transpose for n in notes} or {60})
        if self.key is not None:
            sounding = [self.key]
        def covering(n):
            return min(range(len(pairs)), key=lambda i: (0 if pairs[i][0].keys[0] <= n <= pairs[i][0].keys[1] else 1,
                                                         abs(pairs[i][0].root() - n)))
        needed = sorted({covering(n) for n in sounding})
        # Fewer zones, each stretched over more keys, until the instrument fits its budget.
        for count in range(min(self.shape.zones, len(needed)), 0, -1):
            keep = np.linspace(0, len(needed) - 1, count).round().astype(int)
            chosen = [pairs[needed[i]] for i in sorted(set(keep))]
            raw = [_sample(z, p, self.shape, self.transpose) for z, p in chosen]
            if sum(len(s.data) for s in raw) * 2 <= self.shape.budget:
                break
        else:
            # One zone and still too large: a lower rate, as far as MIN_RATE allows.
            size = sum(len(s.data) for s in raw) * 2
            lower = copy.copy(self.shape)
            lower.max_rate = max(MIN_RATE, int(max(s.rate for s in raw) * self.shape.budget / size))
            raw = [_sample(z, p, lower, self.transpose) for z, p in chosen]
        peak = max(np.abs(s.data).max() for s in raw) or 1.0
        for s in raw:
            # The level goes into the data: notes mostly carry a volume of their own, which
            # would override the sample's.
            s.data = s.data * (0.97 / peak * self.volume / 64)
            if self.panning is not None:
                s.panning = self.panning
        self.samples = raw
        roots = [z.root() for z, _ in chosen]
        self.keymap = [0] * 96
        for note in range(96):
            midi = note + 12 + self.transpose
            inside = [i for i, (z, _) in enumerate(chosen) if z.keys[0] <= midi <= z.keys[1]]
            self.keymap[note] = inside[0] if inside else min(range(len(roots)), key=lambda i: abs(roots[i] - midi))
        first = chosen[len(chosen) // 2][0]
        self.envelope, self.sustain, self.fadeout = _envelope(first, self.shape, self.bpm)
        self.vibrato = _auto_vibrato(first, self.shape, self.bpm)


def preset(name, bpm, program, volume=64, panning=None, **shape):
    """A melodic instrument: General MIDI program number (0-127)."""
    return BankInstrument(name, bpm, program, 0, None, Shape(**shape), volume, panning)


def drum(name, bpm, kit, key, at=60, volume=64, panning=None, **shape):
    """One sound of a percussion kit (bank 128, kit program) at its GM key, played on `at`."""
    shape.setdefault("max_seconds", 1.5)
    shape.setdefault("max_rate", 32000)
    return BankInstrument(name, bpm, kit, 128, key, Shape(transpose=key - at, **shape), volume, panning)


def layered(name, bpm, kit, key, at=60, volume=64, soft_velocity=60, **shape):
    """A drum with its soft velocity layer for ghost notes: (loud, soft) instruments."""
    return (drum(name, bpm, kit, key, at, volume, **shape),
            drum(name + " soft", bpm, kit, key, at, volume, velocity=soft_velocity, **shape))

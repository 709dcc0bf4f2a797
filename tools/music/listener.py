"""The figures a listener hears a generated piece by, measured the same way on any module
libopenmpt plays (the disk's XM files and human-made MOD, S3M, IT and XM alike).

One play-through is rendered in 10 ms steps, noting which order and row sounds and how
many voices play; the notes are then read from the patterns in the order they played.
"""
import ctypes
import math
from collections import Counter

import numpy as np

from . import writing
from .openmpt import RATE, _lib

STEP = RATE // 100
AUDIBLE = 10 ** (-60 / 20)
# libopenmpt's pattern commands, and its own numbers for the notes and effects read here.
NOTE, INSTRUMENT, VOLUME_COMMAND, EFFECT, VOLUME, PARAMETER = range(6)
KEY_OFF, NOTE_CUT, NOTE_FADE = 255, 254, 253
TONE_PORTA, TONE_PORTA_SLIDE, VOL_SLIDE = 4, 6, 11
EXTENDED = (19, 20)   # the MOD/XM and the S3M/IT extended commands; 0xDx delays the note by x ticks
NOTE_DELAY = 0xD
VOL_SET, VOL_UP, VOL_DOWN, VOL_FINE_UP, VOL_FINE_DOWN, VOL_TONE_PORTA = 1, 3, 4, 5, 6, 11
BAR = 16   # rows; four rows a beat, as trackers mostly write

for name, args, res in [
        ("get_current_order", [ctypes.c_void_p], ctypes.c_int32),
        ("get_current_row", [ctypes.c_void_p], ctypes.c_int32),
        ("get_current_speed", [ctypes.c_void_p], ctypes.c_int32),
        ("get_current_playing_channels", [ctypes.c_void_p], ctypes.c_int32),
        ("get_current_channel_vu_mono", [ctypes.c_void_p, ctypes.c_int32], ctypes.c_float),
        ("get_num_channels", [ctypes.c_void_p], ctypes.c_int32),
        ("get_order_pattern", [ctypes.c_void_p, ctypes.c_int32], ctypes.c_int32),
        ("get_pattern_row_channel_command", [ctypes.c_void_p] + [ctypes.c_int32] * 4, ctypes.c_uint8)]:
    getattr(_lib, "openmpt_module_" + name).argtypes = args
    getattr(_lib, "openmpt_module_" + name).restype = res


def _call(name, *args):
    return getattr(_lib, "openmpt_module_" + name)(*args)


class Play:
    """One play-through: mono audio, the rows as they sounded (order, row, start s,
    length s, ticks), the voices sounding and each channel's level every 10 ms."""

    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        mod = _lib.openmpt_module_create_from_memory2(data, len(data), None, None, None, None, None, None, None)
        if not mod:
            raise RuntimeError(f"libopenmpt cannot load {path}")
        _lib.openmpt_module_set_repeat_count(mod, 0)
        buf = (ctypes.c_float * (2 * STEP))()
        audio, voices, rows, vu = [], [], [], []
        channels = _call("get_num_channels", mod)
        while True:
            place = (_call("get_current_order", mod), _call("get_current_row", mod))
            if not rows or rows[-1][:2] != place:
                rows.append(place + (len(audio) * STEP / RATE, _call("get_current_speed", mod)))
            n = _lib.openmpt_module_read_interleaved_float_stereo(mod, RATE, STEP, buf)
            if n == 0:
                break
            audio.append(np.frombuffer(bytes(buf)[: 8 * n], dtype=np.float32).reshape(-1, 2).mean(axis=1))
            voices.append(_call("get_current_playing_channels", mod))
            vu.append([_call("get_current_channel_vu_mono", mod, c) for c in range(channels)])
        self.audio = np.concatenate(audio).astype(np.float64) if audio else np.zeros(1)
        self.voices = np.array(voices)
        self.seconds = len(self.audio) / RATE
        self.channels = channels
        self.vu = np.array(vu).reshape(-1, channels)   # each channel's level every 10 ms
        self.rows = []   # (order, row, start, length, ticks)
        for i, (order, row, start, ticks) in enumerate(rows):
            end = rows[i + 1][2] if i + 1 < len(rows) else self.seconds
            if end > start:
                self.rows.append((order, row, start, end - start, max(1, ticks)))
        self.cells = [[[_call("get_pattern_row_channel_command", mod, _call("get_order_pattern", mod, o), r, c, k)
                        for k in range(6)] for c in range(self.channels)] for o, r, *_ in self.rows]
        _lib.openmpt_module_destroy(mod)


def _frames(x, n=4096):
    frames = x[: len(x) // n * n].reshape(-1, n) * np.hanning(n)
    power = np.abs(np.fft.rfft(frames, axis=1)) ** 2
    freqs = np.fft.rfftfreq(n, 1 / RATE)
    loud = frames.std(axis=1) > 10 ** (-50 / 20)
    return power[loud], freqs


def sound_figures(play):
    """Pure-tone low end (% of all energy), spectral flatness (dB, median), energy in the six
    strongest partials (median share), timbral motion (median spectral change frame to frame)."""
    power, freqs = _frames(play.audio)
    if not len(power):
        return 0.0, -100.0, 1.0, 0.0
    bin_hz = freqs[1]
    low = (freqs >= 30) & (freqs < 250)
    peak = np.argmax(np.where(low[None, :], power, 0), axis=1)
    rows = np.arange(len(power))

    def around(centre):
        idx = np.clip(centre[:, None] + np.arange(-2, 3)[None, :], 0, power.shape[1] - 1)
        return power[rows[:, None], idx].sum(axis=1)
    tone = around(peak)
    harmonics = around(2 * peak) + around(3 * peak)
    pure = (harmonics < 0.01 * tone) & (peak * bin_hz >= 30)
    sine = 100 * tone[pure].sum() / power.sum()
    band = power[:, (freqs >= 100) & (freqs < 10000)] + 1e-20
    flatness = np.median(10 * np.log10(np.exp(np.log(band).mean(axis=1)) / band.mean(axis=1)))
    # Six partials as six peaks, each with the bins of its window's main lobe.
    peaks = []
    for frame in band[:: max(1, len(band) // 400)]:
        order = np.argsort(frame)[::-1]
        taken, energy = [], 0.0
        for b in order:
            if all(abs(b - t) > 3 for t in taken):
                taken.append(b)
                energy += frame[max(0, b - 2):b + 3].sum()
                if len(taken) == 6:
                    break
        peaks.append(energy / frame.sum())
    mags = np.sqrt(band)
    motion = np.abs(np.diff(mags, axis=0)).sum(axis=1) / (mags[1:] + mags[:-1]).sum(axis=1)
    return sine, flatness, float(np.median(peaks)), float(np.median(motion))


def _notes(play):
    """Per channel: notes as [start, length, pitch, instrument, glide] (start after any note
    delay; glide None, or [seconds the tone portamento takes, seconds it goes on for, seconds
    to its halfway pitch])."""
    out = [[] for _ in range(play.channels)]
    instrument = [0] * play.channels
    porta = [0] * play.channels
    for (order, row, start, length, ticks), cells in zip(play.rows, play.cells):
        tick = length / ticks
        for c, (note, ins, vcmd, fx, vol, par) in enumerate(cells):
            notes = out[c]
            if ins:
                instrument[c] = ins
            sliding = fx in (TONE_PORTA, TONE_PORTA_SLIDE) or vcmd == VOL_TONE_PORTA
            if sliding and notes and notes[-1][4] is not None and not (1 <= note <= 120):
                notes[-1][4][1] += length   # the slide goes on through this row
            if fx == TONE_PORTA and par:
                porta[c] = par
            elif vcmd == VOL_TONE_PORTA and vol:
                porta[c] = vol * 16
            at = start + tick * min(ticks - 1, par & 15) if fx in EXTENDED and par >> 4 == NOTE_DELAY else start
            if 1 <= note <= 120:
                if notes and notes[-1][1] is None:
                    notes[-1][1] = at - notes[-1][0]
                if sliding and notes:
                    # Sixteen speed units a semitone a tick (linear pitch), cut short by the rows it lasts.
                    ticks_needed = math.ceil(16 * abs(note - notes[-1][2]) / max(1, porta[c]))
                    glide = [ticks_needed * tick, length - tick, math.ceil(ticks_needed / 2) * tick]
                else:
                    glide = None
                notes.append([at, None, note, instrument[c], glide])
            elif note in (KEY_OFF, NOTE_CUT, NOTE_FADE) and notes and notes[-1][1] is None:
                notes[-1][1] = at - notes[-1][0]
    for notes in out:
        if notes and notes[-1][1] is None:
            notes[-1][1] = play.seconds - notes[-1][0]
    return out


def _below(a, b):
    """Seconds the note a semitone below sounds before b's pitch is reached (halfway, when b
    slides up from it), or None when a does not lead straight into b."""
    if b[2] != a[2] + 1 or abs(a[0] + a[1] - b[0]) > 1e-6:
        return None
    return a[1] + (b[4][2] if b[4] is not None else 0.0)


def pattern_figures(play):
    """Sour approaches a minute, median glide (ms), share of bars on the commonest rhythm (%),
    instrumentation changes a minute, median size of volume slides (dB)."""
    notes = _notes(play)
    minutes = play.seconds / 60
    sour = 0
    glides = []
    for line in notes:
        for a, b in zip(line, line[1:]):
            below = _below(a, b)
            if below is not None and 0.06 < below <= 0.25 and b[1] >= 2 * below:
                sour += 1
            if b[4] is not None:
                glides.append(min(b[4][0], b[4][1]))
    bars_common = bars_all = 0
    for c in range(play.channels):
        rhythms = {}
        for i, cells in enumerate(play.cells):
            if 1 <= cells[c][NOTE] <= 120:
                rhythms.setdefault(i // BAR, set()).add(i % BAR)
        if rhythms:
            counts = Counter(frozenset(r) for r in rhythms.values())
            bars_common += counts.most_common(1)[0][1]
            bars_all += len(rhythms)
    blocks = []
    for i, cells in enumerate(play.cells):
        if i % (4 * BAR) == 0:
            blocks.append(set())
        blocks[-1].update(cell[INSTRUMENT] for cell in cells if cell[INSTRUMENT])
    changes = sum(1 for a, b in zip(blocks, blocks[1:]) if a != b)
    return (sour / minutes, 1000 * float(np.median(glides)) if glides else None,
            100 * bars_common / max(1, bars_all), changes / minutes, _slide_db(play))


def _slide_db(play):
    """Median size (dB) of a volume slide: a run of rows sliding one channel's volume."""
    level = [64] * play.channels
    run = [None] * play.channels   # level where the running slide began
    sizes = []
    for (order, row, start, length, ticks), cells in zip(play.rows, play.cells):
        for c, (note, ins, vcmd, fx, vol, par) in enumerate(cells):
            step = 0
            if fx == VOL_SLIDE or fx == TONE_PORTA_SLIDE:
                up, down = par >> 4, par & 15
                if up == 15 and down:
                    step = -down
                elif down == 15 and up:
                    step = up
                else:
                    step = (up - down) * (ticks - 1)
            if vcmd in (VOL_UP, VOL_DOWN):
                step += (vol if vcmd == VOL_UP else -vol) * (ticks - 1)
            elif vcmd in (VOL_FINE_UP, VOL_FINE_DOWN):
                step += vol if vcmd == VOL_FINE_UP else -vol
            if 1 <= note <= 120 or vcmd == VOL_SET:
                if run[c] is not None:
                    sizes.append(abs(20 * math.log10(max(1, level[c]) / max(1, run[c]))))
                    run[c] = None
                level[c] = vol if vcmd == VOL_SET else 64
            if step:
                if run[c] is None:
                    run[c] = level[c]
                level[c] = max(0, min(64, level[c] + step))
            elif run[c] is not None:
                sizes.append(abs(20 * math.log10(max(1, level[c]) / max(1, run[c]))))
                run[c] = None
    return float(np.median(sizes)) if sizes else None


def pumping(play, notes):
    """Held voices cut and swelled again a minute: a note struck on a channel that sounded
    in the 100 ms before it, starting 20 dB or more under that level and taking 100 ms or
    more to come within 6 dB of it."""
    count = 0
    db = 20 * np.log10(play.vu + 1e-6)
    for c, line in enumerate(notes):
        for note in line:
            i = int(note[0] * 100)
            if note[4] is not None or i < 10 or i + 12 >= len(db):
                continue
            before = db[i - 10:i, c].max()
            if before < -40:
                continue
            start = db[i + 1:i + 4, c].min()
            back = np.nonzero(db[i + 1:i + 100, c] >= before - 6)[0]
            if start <= before - 20 and (not len(back) or back[0] >= 10):
                count += 1
    return count / (play.seconds / 60)


def voice_figures(play):
    """Median voices sounding at once (while the piece sounds) and the first audible moment (ms)."""
    loud = np.abs(play.audio) > AUDIBLE
    first = int(np.argmax(loud)) if loud.any() else len(play.audio)
    whole = min(len(play.voices), len(play.audio) // STEP)
    chunks = np.abs(play.audio[: whole * STEP]).reshape(-1, STEP).max(axis=1) > AUDIBLE
    voices = play.voices[: len(chunks)][chunks]
    return float(np.median(voices)) if len(voices) else 0.0, 1000 * first / RATE


FIGURES = [("sine %", "pure-tone low end, share of all energy"),
           ("flat dB", "spectral flatness of sounding frames, median"),
           ("top6", "energy share of the six strongest partials, median"),
           ("motion", "spectral change frame to frame, median"),
           ("sour/min", "a semitone below sounding 60-250 ms before the note's pitch"),
           ("glide ms", "time a tone portamento takes, median"),
           ("loop %", "bars a channel plays its commonest rhythm"),
           ("instr/min", "changes of instrumentation (4-bar blocks)"),
           ("voices", "voices sounding at once, median"),
           ("slide dB", "size of a volume slide, median"),
           ("pump/min", "held voices cut and swelled again at a new note"),
           ("first ms", "first audible sample")] + writing.FIGURES


def measure(path):
    play = Play(path)
    sine, flat, top6, motion = sound_figures(play)
    sour, glide, loop, changes, slide = pattern_figures(play)
    notes = _notes(play)
    pumps = pumping(play, notes)
    voices, first = voice_figures(play)
    return ([sine, flat, top6, motion, sour, glide, loop, changes, voices, slide, pumps, first]
            + writing.figures(play, notes, BAR), play.seconds)


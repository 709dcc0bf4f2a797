#!/usr/bin/python3
"""Print, per piece, the figures a listener's ear is judged by (needs python3-numpy).

    python3 -m tools.music figures            # all pieces of assets/music
    python3 -m tools.music figures toots.zav  # only these files
    python3 -m tools.music figures --real     # the listener's table beside real modules
    python3 -m tools.music figures --similarity toots.zav build/real-modules/x.xm

--real measures every piece and every human-made module that tools/music/real_modules.sh
fetched into build/real-modules (those that play a minute or more) by the figures of
listener.py, and prints each piece beside the real modules' median and range.

Columns: held-note restarts a minute, side-to-mid level, DC offset, loudness
range, pitch-slide and volume-slide commands (risers left out), distinct volumes
in the busiest channel, energy share in 2-6 kHz, self-repetition (median of each
second's best match elsewhere in the piece).

--similarity draws, for each file given, which bars of its arrangement repeat which (writing.py's
bar-by-bar self-similarity: a white cell where bars i and j hold the same notes, black where they
share none, blue lines every 16 bars) into build/music-views/<name>-similarity.png: returning
sections show as white diagonals, passages that stay alike as blocks."""
import os

import numpy as np

from . import openmpt
from .songs import ROOT
from .xmread import Module

MUSIC = os.path.join(ROOT, "assets", "music")
RATE = openmpt.RATE
RISERS = ("riser", "sweep", "rumble", "steam", "siren")


def held(ins, bpm):
    """An instrument that swells in (for a tenth of a second or more) and holds while the key is down."""
    if ins.sustain is None or not ins.envelope or ins.envelope[0][1] >= 40:
        return False
    peak = max(ins.envelope, key=lambda p: p[1])[0]
    return peak * 2.5 / bpm >= 0.1


def pattern_figures(mod):
    restarts = slides = vol_slides = 0
    sounding = [None] * mod.channels      # (note, instrument) held on the channel
    current = [0] * mod.channels
    notes = [0] * mod.channels
    volumes = [set() for _ in range(mod.channels)]
    for row in mod.rows():
        for c, (note, ins, vol, fx, par) in enumerate(row):
            if ins:
                current[c] = ins
            slide = fx in (1, 2, 3, 5) or (fx == 0xE and par >> 4 in (1, 2)) or vol >= 0xF0
            if 1 <= note <= 96 and not slide:
                insno = ins or current[c]
                if sounding[c] == (note, insno) and held(mod.instruments[insno - 1], mod.bpm):
                    restarts += 1
                sounding[c] = (note, insno)
                notes[c] += 1
            elif 1 <= note <= 96 and sounding[c]:
                sounding[c] = (note, sounding[c][1])   # slid to a new pitch
            elif note == 97 or (fx == 0xE and par >> 4 == 0xC):
                sounding[c] = None
            if 0x10 <= vol <= 0x50:
                volumes[c].add(vol)
            slides += slide
            name = mod.instruments[current[c] - 1].name if current[c] else ""
            if (fx in (0xA, 5, 6) and par) or (fx == 0xE and par >> 4 in (0xA, 0xB)) or 0x60 <= vol < 0xA0:
                vol_slides += not any(r in name for r in RISERS)
    busiest = max(range(mod.channels), key=lambda c: notes[c])
    return restarts, slides, vol_slides, len(volumes[busiest])


def audio_figures(path):
    x = np.frombuffer(openmpt.render(path), dtype=np.float32).reshape(-1, 2).astype(np.float64)
    left, right = x[:, 0], x[:, 1]
    mid, side = (left + right) / 2, (left - right) / 2
    side_db = 10 * np.log10(np.sum(side ** 2) / np.sum(mid ** 2) + 1e-12)
    dc = max(abs(left.mean()), abs(right.mean()))
    # Loudness range: 3 s windows a second apart, gated 20 dB under the mean, 10th to 95th percentile.
    win = np.array([np.mean(mid[i:i + 3 * RATE] ** 2) for i in range(0, len(mid) - 3 * RATE, RATE)])
    db = 10 * np.log10(win + 1e-12)
    db = db[db > 10 * np.log10(np.mean(win) + 1e-12) - 20]
    lra = np.percentile(db, 95) - np.percentile(db, 10)
    n = 4096
    frames = mid[: len(mid) // n * n].reshape(-1, n) * np.hanning(n)
    power = np.abs(np.fft.rfft(frames, axis=1)) ** 2
    freqs = np.fft.rfftfreq(n, 1 / RATE)
    band = power[:, (freqs >= 2000) & (freqs < 6000)].sum() / power.sum()
    # Self-repetition: each second as twelve 85 ms frames of 24 log-spaced band
    # levels, matched against every stretch at least three seconds away.
    edges = np.geomspace(60, 12000, 25)
    which = np.digitize(freqs, edges) - 1
    bands = np.stack([power[:, which == b].sum(axis=1) for b in range(24)], axis=1)
    bands = 10 * np.log10(bands + 1e-10)
    bands = np.maximum(bands, bands.max() - 80)
    span = 12
    windows = np.stack([bands[i:i + span].ravel() for i in range(len(bands) - span)])
    windows -= windows.mean(axis=1, keepdims=True)
    windows /= np.linalg.norm(windows, axis=1, keepdims=True) + 1e-12
    starts = np.arange(0, len(windows), span)
    sim = windows[starts] @ windows.T
    sim[np.abs(starts[:, None] - np.arange(len(windows))[None, :]) < 3 * span] = -1
    repetition = np.median(sim.max(axis=1))
    return side_db, dc, lra, band, repetition


def _cell(value, width):
    return f"{'-':>{width}}" if value is None else f"{value:{width}.2f}"


def _real_measures(real_dir, listener):
    """The real modules' figures, kept beside them until the listener's definitions change."""
    import hashlib
    import json
    from . import writing
    digest = hashlib.sha256()
    for module in (listener, writing):
        with open(module.__file__, "rb") as f:
            digest.update(f.read())
    version = digest.hexdigest()
    cache_path = real_dir + ".json"
    cache = {}
    if os.path.exists(cache_path):
        with open(cache_path) as f:
            cache = json.load(f)
        if cache.get("version") != version:
            cache = {}
    cache["version"] = version
    out = []
    for name in sorted(os.listdir(real_dir)):
        if name not in cache:
            try:
                cache[name] = listener.measure(os.path.join(real_dir, name))
            except RuntimeError:   # not a module after all (an Italian text named .it)
                cache[name] = None
            with open(cache_path, "w") as f:   # after each: a run cut short keeps what it measured
                json.dump(cache, f)
        if cache[name] is not None:
            out.append(cache[name])
    return out


def real_table(files):
    from . import listener
    real_dir = os.path.join(ROOT, "build", "real-modules")
    if not os.path.isdir(real_dir):
        raise SystemExit(f"no {real_dir}: run tools/music/real_modules.sh first")
    names = [n for n, _ in listener.FIGURES]
    first = names.index("first ms")
    real = []
    for values, seconds in _real_measures(real_dir, listener):
        if seconds >= 60 and values[first] < 5000:
            real.append(values)
    for short, meaning in listener.FIGURES:
        print(f"  {short:10} {meaning}")
    print(f"{'piece':13} " + " ".join(f"{n:>9}" for n in names))
    for f in files:
        values, _ = listener.measure(f if os.sep in f else os.path.join(MUSIC, f))
        print(f"{os.path.basename(f):13} " + " ".join(_cell(v, 9) for v in values), flush=True)
    columns = [[r[i] for r in real if r[i] is not None] for i in range(len(names))]
    print(f"{'real median':13} " + " ".join(_cell(float(np.median(c)) if c else None, 9) for c in columns))
    print(f"{'real lowest':13} " + " ".join(_cell(min(c) if c else None, 9) for c in columns))
    print(f"{'real highest':13} " + " ".join(_cell(max(c) if c else None, 9) for c in columns))
    print(f"({len(real)} real modules)")


def similarity_pictures(files):
    from . import listener
    from . import views
    from . import writing
    os.makedirs(views.OUT, exist_ok=True)
    for f in files:
        play = listener.Play(f if os.sep in f else os.path.join(MUSIC, f))
        sim = writing.similarity(play, listener._notes(play), listener.BAR)
        scale = max(1, min(8, 768 // max(1, len(sim))))
        grey = np.kron(np.round(255 * sim).astype(int), np.ones((scale, scale), dtype=int))
        pixels = [[(v, v, v) for v in row] for row in grey]
        for b in range(16, len(sim), 16):
            for i in range(len(grey)):
                pixels[i][b * scale] = pixels[b * scale][i] = (40, 60, 160)
        path = os.path.join(views.OUT, os.path.splitext(os.path.basename(f))[0] + "-similarity.png")
        views._png(path, pixels)
        print(f"{path}: {len(sim)} bars")


def add_arguments(parser):
    parser.add_argument("files", nargs="*", metavar="file",
                        help="modules, by name in assets/music or by path; all of assets/music when none")
    which = parser.add_mutually_exclusive_group()
    which.add_argument("--real", action="store_true", help="the listener's table beside real modules")
    which.add_argument("--similarity", action="store_true", help="draw which bars return, a picture a file")
    parser.set_defaults(run=main)


def main(args):
    files = args.files
    if args.similarity:
        similarity_pictures(files)
        return
    files = files or sorted(f for f in os.listdir(MUSIC) if f.endswith(".zav"))
    if args.real:
        real_table(files)
        return
    print(f"{'file':13} {'restarts/min':>12} {'side dB':>8} {'DC':>7} {'LRA dB':>7} {'slides':>7} "
          f"{'volslides':>9} {'volumes':>7} {'2-6kHz %':>8} {'repeat':>7}")
    for f in files:
        path = f if os.sep in f else os.path.join(MUSIC, f)
        mod = Module(path)
        restarts, slides, vol_slides, volumes = pattern_figures(mod)
        side_db, dc, lra, band, rep = audio_figures(path)
        minutes = len(list(mod.rows())) * mod.speed * 2.5 / mod.bpm / 60
        print(f"{os.path.basename(f):13} {restarts / minutes:12.1f} {side_db:8.1f} {dc:7.4f} {lra:7.1f} {slides:7d} "
              f"{vol_slides:9d} {volumes:7d} {100 * band:8.2f} {rep:7.3f}", flush=True)


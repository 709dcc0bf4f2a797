"""How a module is written, read from its notes as they played (listener.Play, listener._notes),
the same way for the disk's pieces and for human-made modules: how much of the tune and of the
whole arrangement comes back bar for bar, how centred and how chromatic the tune is, and how
many times in a row the chords go round one cycle.

A bar is the listener's BAR rows as played (passed in: the listener imports this module). A
note lasts as long as it is heard: until the next note or until its channel's level falls under
-50 dB, whichever comes first, so that a one-shot on a channel that never gets a key-off does not
count as held for bars (libopenmpt's channel meter falls off over up to 0.3 s after the sound
stops: a one-shot counts that much longer).

Which notes have a pitch: drummers in trackers play each drum sample on one key (or two), so an
instrument whose two commonest pitches hold 90 % or more of its notes is a drum, whatever its
name says (names are missing or jokes in many modules), and a channel playing two pitches or
fewer, or mostly drums, is a drum channel. Only the other notes make tunes, keys and chords.
"""
import bisect
from collections import Counter, defaultdict, namedtuple

import numpy as np

SILENT = 10 ** (-50 / 20)
GRACE = 3          # 10 ms steps a channel's level may lag behind its note
MAJOR = (0, 2, 4, 5, 7, 9, 11)
# Major and minor triads on every root: (root, "" or "m") and their pitch classes.
TRIADS = [((root, kind), {root, (root + third) % 12, (root + 7) % 12})
          for kind, third in (("", 4), ("m", 3)) for root in range(12)]
CYCLES = range(2, 9)   # bars a chord cycle may take

Note = namedtuple("Note", "channel bar row pitch instrument start end")   # row: in the bar

FIGURES = [("tune %", "tune bars that repeat an earlier tune bar literally"),
           ("arr %", "bars of the whole arrangement that repeat an earlier bar exactly"),
           ("centre %", "tune's note time on its three commonest pitch classes"),
           ("chrom %", "tune's notes outside the diatonic scale that fits the piece best"),
           ("cycle", "times in a row the longest-kept chord cycle (2-8 bars) goes round")]


def played(play):
    """The rows of the one pass: libopenmpt goes on for a moment at the place the song wraps
    round to, and that row's notes were never written there."""
    places = {r[:2] for r in play.rows[:-1]}
    return play.rows[:-1] if play.rows and play.rows[-1][:2] in places else play.rows


def heard(play, notes, bar):
    """Every note as a Note, its end where it stops being heard."""
    rows = played(play)
    starts = [r[2] for r in rows]
    finish = rows[-1][2] + rows[-1][3] if rows else 0.0
    out = []
    for c, line in enumerate(notes):
        silent = np.flatnonzero(play.vu[:, c] < SILENT)
        for start, length, pitch, ins, _ in line:
            if start >= finish - 1e-9:
                continue
            j = np.searchsorted(silent, int(start * 100) + GRACE)
            end = min(start + length, silent[j] / 100 if j < len(silent) else finish, finish)
            row = bisect.bisect_right(starts, start + 1e-9) - 1
            out.append(Note(c, row // bar, row % bar, pitch, ins, start, max(start, end)))
    return out


def pitched(notes):
    """The notes that have a pitch: of instruments that are not drums, on channels that are not."""
    by_instrument = defaultdict(Counter)
    for n in notes:
        by_instrument[n.instrument][n.pitch] += 1
    drums = {i for i, pitches in by_instrument.items()
             if sum(k for _, k in pitches.most_common(2)) >= 0.9 * sum(pitches.values())}
    channels = defaultdict(list)
    for n in notes:
        channels[n.channel].append(n)
    keep = set()
    for c, line in channels.items():
        tuned = [n for n in line if n.instrument not in drums]
        if len({n.pitch for n in tuned}) > 2 and 2 * len(tuned) >= len(line):
            keep.add(c)
    return [n for n in notes if n.channel in keep and n.instrument not in drums]


def _weighted_median(values, weights):
    order = np.argsort(values)
    cumulative = np.cumsum(np.asarray(weights, dtype=float)[order])
    return np.asarray(values)[order][np.searchsorted(cumulative, cumulative[-1] / 2)]


def tune_channel(play, tuned, bar):
    """The lead: of the pitched channels that start notes in a quarter of the bars or more, the one
    whose median pitch (weighted by the time each note is heard) lies highest, as a tune sits above
    its accompaniment; None when no channel plays that often."""
    count = -(-len(played(play)) // bar)
    channels = defaultdict(list)
    for n in tuned:
        channels[n.channel].append(n)
    best, best_pitch = None, None
    for c, line in sorted(channels.items()):
        if 4 * len({n.bar for n in line}) < count:
            continue
        pitch = _weighted_median([n.pitch for n in line], [n.end - n.start + 1e-3 for n in line])
        if best is None or pitch > best_pitch:
            best, best_pitch = c, pitch
    return best


def bars(notes, key):
    """Bar number -> the set of key(note) of the notes that start in it."""
    out = defaultdict(set)
    for n in notes:
        out[n.bar].add(key(n))
    return out


def repeats(bar_sets):
    """% of the non-empty bars equal to an earlier bar."""
    seen, again = set(), 0
    for b in sorted(bar_sets):
        bar = frozenset(bar_sets[b])
        again += bar in seen
        seen.add(bar)
    return 100 * again / len(bar_sets) if bar_sets else None


def _pitch_class(pitch):
    return (pitch - 1) % 12   # libopenmpt's note 1 is C-0


def _time_by_class(notes):
    weights = np.zeros(12)
    for n in notes:
        weights[_pitch_class(n.pitch)] += n.end - n.start
    return weights


def scale(tuned):
    """Pitch classes of the diatonic scale (major or any of its modes: the same seven classes)
    that holds most of the pitched notes' time."""
    weights = _time_by_class(tuned)
    root = max(range(12), key=lambda r: sum(weights[(r + d) % 12] for d in MAJOR))
    return {(root + d) % 12 for d in MAJOR}


def chords(play, notes, bar):
    """Per bar, the triad whose pitch classes best match (cosine) the time each pitch class sounds
    in the bar, or None where pitched notes sound for less than half the bar."""
    rows = played(play)
    starts = [rows[i][2] for i in range(0, len(rows), bar)]
    ends = starts[1:] + [rows[-1][2] + rows[-1][3]] if rows else []
    weights = np.zeros((len(starts), 12))
    for n in notes:
        b = max(0, bisect.bisect_right(starts, n.start) - 1)
        while b < len(starts) and starts[b] < n.end:
            weights[b, _pitch_class(n.pitch)] += max(0.0, min(n.end, ends[b]) - max(n.start, starts[b]))
            b += 1
    templates = np.array([[pc in classes for pc in range(12)] for _, classes in TRIADS], dtype=float)
    templates /= np.linalg.norm(templates, axis=1, keepdims=True)
    out = []
    for w, start, end in zip(weights, starts, ends):
        if w.sum() < 0.5 * (end - start):
            out.append(None)
        else:
            out.append(TRIADS[int(np.argmax(templates @ (w / np.linalg.norm(w))))][0])
    return out


def longest_cycle(names):
    """The most times in a row one cycle of 2-8 bars' chords, holding two chords or more and a
    chord in every bar, is played exactly; 0 when there is none."""
    best = 0
    for length in CYCLES:
        for s in range(len(names) - length + 1):
            cycle = names[s:s + length]
            if None in cycle or len(set(cycle)) < 2:
                continue
            times = 1
            while names[s + times * length:s + (times + 1) * length] == cycle:
                times += 1
            best = max(best, times)
    return best


def _arrangement(n):
    return n.channel, n.row, n.pitch, n.instrument


def figures(play, notes, bar):
    """The values of FIGURES for one play-through (notes: listener._notes(play))."""
    every = heard(play, notes, bar)
    tuned = pitched(every)
    lead = tune_channel(play, tuned, bar)
    arrangement = repeats(bars(every, _arrangement))
    accompaniment = [n for n in tuned if n.channel != lead]
    cycle = longest_cycle(chords(play, accompaniment, bar))
    if lead is None:
        return [None, arrangement, None, None, cycle]
    tune = [n for n in tuned if n.channel == lead]
    tune_repeats = repeats(bars(tune, lambda n: (n.row, n.pitch)))
    by_class = _time_by_class(tune)
    centre = float(100 * np.sort(by_class)[-3:].sum() / by_class.sum()) if by_class.sum() else None
    diatonic = scale(tuned)
    chromatic = 100 * sum(_pitch_class(n.pitch) not in diatonic for n in tune) / len(tune)
    return [tune_repeats, arrangement, centre, chromatic, cycle]


def similarity(play, notes, bar):
    """Bars x bars: Jaccard similarity of the arrangement's bars (their note sets); empty bars
    match nothing, so that silence does not show as a returning section."""
    sets = bars(heard(play, notes, bar), _arrangement)
    count = -(-len(played(play)) // bar)
    cells = [sets.get(b, set()) for b in range(count)]
    out = np.zeros((count, count))
    for i, a in enumerate(cells):
        for j, b in enumerate(cells[:i + 1]):
            if a and b:
                out[i, j] = out[j, i] = len(a & b) / len(a | b)
    return out

"""Chord voicings: which notes of a chord the voices play, spread open and led
by the smallest steps from the chord before."""
import itertools

from .theory import Chord, nearest


def _candidates(pcs, size, center):
    """Every spacing of the pitch classes (doubling root and fifth if the chord is
    smaller than the voice count) within an octave and a half around center."""
    tones = list(pcs)
    extra = itertools.cycle([pcs[0], pcs[min(2, len(pcs) - 1)]])
    while len(tones) < size:
        tones.append(next(extra))
    choices = []
    for pc in tones:
        low = nearest(pc, center - 9)
        choices.append([n for n in (low - 12, low, low + 12, low + 24) if center - 11 <= n <= center + 13])
    for combo in itertools.product(*choices):
        notes = sorted(combo)
        if len(set(notes)) == len(notes):
            yield notes


def _cost(notes, center, prev, bass_pc):
    gaps = [b - a for a, b in zip(notes, notes[1:])]
    cost = abs(sum(notes) / len(notes) - center) * 0.6
    cost += sum(4 for g in gaps if g == 1)                        # no cluster of semitones
    cost += sum(3 for a, g in zip(notes, gaps) if a < 55 and g < 5)  # no mud low down
    span = notes[-1] - notes[0]
    cost += 0 if span >= 12 else (12 - span) * 0.8                 # open, not closed in an octave
    cost += 2 if notes[0] % 12 != bass_pc and len(notes) > 3 else 0
    if prev:
        cost += sum(abs(a - b) for a, b in zip(notes, prev)) * 0.7  # lead every voice by step
        cost += sum(max(0, abs(a - b) - 5) * 2 for a, b in zip(notes, prev))  # a held voice slides, so no leaps
    return cost


def voicing(chord, center, size=3, prev=None):
    """size notes of the chord, open and near center; with prev, the voicing closest to it."""
    pcs = chord.essential(size) if len(chord.intervals) >= size else chord.pitch_classes()
    best = min(_candidates(pcs, size, center), key=lambda n: (_cost(n, center, prev, chord.root), n))
    return best


def suspended(chord):
    """The chord with its third raised to the fourth (for a cadence's suspension)."""
    iv = [5 if i in (3, 4) else i for i in chord.intervals]
    return Chord(chord.root, sorted(iv)) if iv != chord.intervals else None

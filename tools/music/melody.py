"""Tunes: a theme is a two-bar motif plus an answer and a cadence, stored as
rhythm and scale-step contour. Realised over a section's chords it bends to the
harmony (strong beats land on chord tones); each return may vary it."""
import random

from parts import EXTENDED, NOTE_DELAY, PANNING, VIBRATO
from score import GLIDE_SECONDS, STEPS_PER_BAR
from theory import nearest

BLOCK = 2 * STEPS_PER_BAR

STYLES = {
    # cells: beat- or two-beat-long rhythm cells (step lengths; negative = rest)
    "busy": [([2, 2], 4), ([1, 1, 2], 3), ([2, 1, 1], 3), ([4], 2), ([3, 1], 2), ([1, 1, 1, 1], 2),
             ([-2, 2], 1), ([3, 3, 2], 2)],
    "flowing": [([4], 4), ([2, 2], 4), ([6, 2], 2), ([8], 2), ([3, 1], 1), ([-2, 2], 1), ([2, 1, 1], 1)],
    "lyrical": [([8], 4), ([4], 3), ([6, 2], 3), ([12, 4], 1), ([2, 2], 2), ([-4], 1)],
    "broad": [([8], 3), ([16], 2), ([12, 4], 2), ([4], 2), ([6, 2], 2)],
    "riff": [([1, 1, 2], 3), ([2, 2], 3), ([-1, 1, 2], 2), ([1, 1, 1, 1], 3), ([-2, 1, 1], 2), ([3, 3, 2], 2)],
}
MOVES = [(-4, 1), (-3, 2), (-2, 5), (-1, 12), (0, 4), (1, 12), (2, 5), (3, 2), (4, 1)]


def _pick(rng, weighted):
    total = sum(w for _, w in weighted)
    x = rng.random() * total
    for item, w in weighted:
        x -= w
        if x < 0:
            return item
    return weighted[-1][0]


def _motif(rng, style, cadence=False):
    """[(onset, length, move)] over two bars; a rest is a None move."""
    cells = STYLES[style]
    notes, pos = [], 0
    end = BLOCK - (8 if cadence else 0)
    while pos < end:
        cell = _pick(rng, [(c, w) for c, w in cells if sum(abs(x) for x in c) <= end - pos])
        for length in cell:
            if length > 0:
                notes.append((pos, length, _pick(rng, MOVES)))
            pos += abs(length)
    if cadence:
        notes.append((pos, 8, 0))
    notes[0] = (notes[0][0], notes[0][1], 0)
    return notes


class Theme:
    """A two-bar motif and what grows from it: the motif a step higher (sequence),
    turned upside down with its rhythm varied (the answer), and a cadence that
    opens with the motif's first cell. A long section states them twice, the
    second time climbing to its highest point in the sixth block."""

    def __init__(self, seed, style="flowing", center=72, low=60, high=86):
        rng = random.Random(seed)
        self.seed = seed
        self.motif = _motif(rng, style)
        self.answer = _answer(self.motif, rng)
        self.cadence = _cadence(self.motif, rng, style)
        self.center, self.low, self.high = center, low, high

    def blocks(self, count):
        """(block kind, scale steps above the theme's centre) for count two-bar blocks."""
        if count == 1:
            return [("cadence", 0)]
        if count == 2:
            return [("motif", 0), ("cadence", 0)]
        first = [("motif", 0), ("motif", 2), ("answer", 1), ("cadence", 0)]
        second = [("motif", 0), ("motif", 4), ("answer", 3), ("cadence", 0)]
        plan = (first + second) * (count // 8 + 1)
        return plan[:count - 1] + [("cadence", 0)]


def _answer(motif, rng):
    """The motif inverted, with one long note split or two short ones joined."""
    notes = [(on, ln, -mv if mv else mv) for on, ln, mv in motif]
    longs = [k for k, (on, ln, mv) in enumerate(notes) if ln >= 4]
    if longs and rng.random() < 0.6:
        k = rng.choice(longs)
        on, ln, mv = notes[k]
        notes[k:k + 1] = [(on, ln // 2, mv), (on + ln // 2, ln - ln // 2, 1 if rng.random() < 0.5 else -1)]
    elif len(notes) > 2:
        k = rng.randrange(len(notes) - 1)
        (on, ln, mv), (on2, ln2, _) = notes[k], notes[k + 1]
        if on + ln == on2:
            notes[k:k + 2] = [(on, ln + ln2, mv)]
    return notes


def _cadence(motif, rng, style):
    """A closing block that begins as the motif does and comes to rest."""
    head = [n for n in motif if n[0] < 8]
    tail = [(on + 8, ln, mv) for on, ln, mv in _motif(rng, style, cadence=True) if on + 8 < BLOCK - 8]
    rest = BLOCK - 8
    return head + [n for n in tail if n[0] >= 8] + [(rest, 8, -1)]


def _scale_notes(section, chord):
    """Scale of the key, with any note that clashes by a semitone with a chord tone
    replaced by that chord tone."""
    pcs = [(section.key.tonic + s) % 12 for s in section.key.scale]
    tones = chord.pitch_classes()
    out = set()
    for pc in pcs:
        clash = [t for t in tones if t not in pcs and (t - pc) % 12 in (1, 11)]
        out.add(clash[0] if clash else pc)
    return sorted(out)


def _step(midi, move, pcs):
    while move:
        d = 1 if move > 0 else -1
        midi += d
        while midi % 12 not in pcs:
            midi += d
        move -= d
    return midi


def _snap(midi, chord):
    tones = chord.pitch_classes()
    best = min((abs(nearest(t, midi) - midi), nearest(t, midi)) for t in tones)
    return best[1]


def realise(score, section, ch, ins, theme, variation=0, vol=48, echo=None, vibrato=0x42,
            transpose=0, start_bar=0, bars=None, tie=False, response=None, feel=None):
    """Write the theme over `bars` bars of the section from start_bar.

    variation 0 is the plain theme; higher values add passing notes and lift
    the answers an octave. response: (channel, instrument, volume) that plays the
    answers, so the tune is a call and its response. feel: see Feel."""
    rng = random.Random(theme.seed * 131 + variation)
    bars = section.bars - start_bar if bars is None else bars
    count = max(1, bars // 2)
    calls, answers = [], []
    midi = theme.center + transpose
    for b, (kind, lift_steps) in enumerate(theme.blocks(count)):
        base = (start_bar + 2 * b) * STEPS_PER_BAR
        motif = getattr(theme, kind)
        chord = section.chord_at(base)
        if kind == "motif":
            pcs = _scale_notes(section, chord)
            midi = _snap(_step(theme.center + transpose, lift_steps, pcs), chord)
        lift = 12 if variation >= 2 and kind == "answer" and midi + 12 <= theme.high + transpose else 0
        out = answers if kind == "answer" and response else calls
        for i, (onset, length, move) in enumerate(motif):
            step = base + onset
            chord = section.chord_at(step)
            pcs = _scale_notes(section, chord)
            midi = _step(midi, move, pcs) if i else midi
            if step % 8 == 0 or length >= 8:
                midi = _snap(midi, chord)
            if kind == "cadence" and i == len(motif) - 1:
                midi = nearest(chord.root, midi)
            while midi > theme.high + transpose:
                midi -= 12
            while midi < theme.low + transpose:
                midi += 12
            out.append([step, length, midi + lift])
    for notes, (c, instrument, level) in ((calls, (ch, ins, vol)), (answers, response or (ch, ins, vol))):
        if variation:
            notes = _ornament(notes, rng, section, variation)
        if tie:
            notes = _tied(notes)
        _write(score, section, c, instrument, notes, level, echo if c == ch else None, vibrato,
               feel or Feel(), rng, tie)


class Feel:
    """How a player shapes a line: glide (chance a step-wise legato note slides in by
    tone portamento), scoop (chance a long note bends up into its pitch), lay
    (chance an off-beat note comes a tick late), swell (long notes grow louder
    instead of fading)."""

    def __init__(self, glide=0.3, scoop=0.3, lay=0.15, swell=False, glide_seconds=GLIDE_SECONDS):
        self.glide, self.scoop, self.lay, self.swell, self.glide_seconds = glide, scoop, lay, swell, glide_seconds


STILL = Feel(0, 0, 0)


def _ornament(notes, rng, section, variation):
    out = []
    for step, length, midi in notes:
        if length >= 4 and rng.random() < 0.15 + 0.1 * variation:
            half = length // 2
            pcs = _scale_notes(section, section.chord_at(step + half))
            out.append([step, half, midi])
            out.append([step + half, length - half, _step(midi, rng.choice((-1, 1)), pcs)])
        else:
            out.append([step, length, midi])
    return out


def _tied(notes):
    """Repeated pitches joined into one held note (for instruments that swell in)."""
    out = []
    for step, length, midi in notes:
        if out and out[-1][2] == midi and out[-1][0] + out[-1][1] >= step:
            out[-1][1] = max(out[-1][1], step + length - out[-1][0])
        else:
            out.append([step, length, midi])
    return out


def _anticipated(notes):
    """A short note (two rows or less) a semitone under the long note it runs into becomes that
    note's anticipation: held that long, the semitone below sounds sour, not leading."""
    out = [list(n) for n in notes]
    for a, b in zip(out, out[1:]):
        if b[2] == a[2] + 1 and a[0] + a[1] == b[0] and a[1] <= 2 and b[1] >= 2 * a[1]:
            a[2] = b[2]
    return out


def _write(score, section, ch, ins, notes, vol, echo, vibrato, feel=STILL, rng=None, tie=False):
    """Notes as a player plays them: higher notes and downbeats a little louder, long
    notes with vibrato that grows and a volume that fades (or swells), step-wise
    legato notes sliding into each other, some long notes scooped from below."""
    rng = rng or random.Random(ch)
    notes = _anticipated(notes)
    top = max((n[2] for n in notes), default=0)
    low = min((n[2] for n in notes), default=0)
    for i, (step, length, midi) in enumerate(notes):
        row = section.start + step
        height = (midi - low) / max(1, top - low)
        level = vol * (0.82 + 0.18 * height) * (1.0 if step % 4 == 0 else 0.9)
        prev = notes[i - 1] if i else None
        legato = prev is not None and prev[0] + prev[1] == step and abs(prev[2] - midi) <= 2 and prev[2] != midi
        late = step % 4 and length <= 2 and rng.random() < feel.lay
        if i == 0 and tie and score.resume(ch, row, midi, ins, off_row=row):
            pass
        elif legato and rng.random() < feel.glide:
            score.glide(ch, row, midi, prev[2], level, feel.glide_seconds)
        elif length >= 6 and step % 8 == 0 and rng.random() < feel.scoop and not (prev and prev[2] == midi - 1) \
                and score.scoop(ch, row, midi, ins, level):
            pass
        else:
            score.note(ch, row, midi, ins, level, (EXTENDED, NOTE_DELAY | score.ticks(1)) if late else None)
        nxt = notes[i + 1][0] if i + 1 < len(notes) else None
        if nxt is None or nxt > step + length:
            score.off(ch, row + length)
        if vibrato and length >= 6:
            speed, depth = vibrato >> 4, vibrato & 15
            for k, r in enumerate(range(row + 3, row + length)):
                score.effect(ch, r, VIBRATO, score.rate(speed) << 4 | min(depth, 1 + k // 3))
        if length >= 8:
            # Shape a long note by about half its level (6 dB), a slide row moving it by five.
            for r in list(range(row + 4, row + length))[:max(1, round(level * 0.5 / 5))]:
                score.slide(ch, r, +1 if feel.swell else -1)
        if echo:
            ech, delay, share, pan = echo
            erow = row + delay
            score.note(ech, erow, midi, ins, level * share, (PANNING, pan))
            if nxt is None or nxt > step + length:
                score.off(ech, erow + length)


def line(score, section, ch, ins, notes, vol=48, echo=None, vibrato=0x42, transpose=0, feel=None):
    """A fixed tune written out note by note: [(bar, step, length, midi offset from tonic)]."""
    tonic = section.key.tonic + 60
    out = [[bar * STEPS_PER_BAR + step, length, tonic + off + transpose] for bar, step, length, off in notes]
    _write(score, section, ch, ins, out, vol, echo, vibrato, feel or STILL)

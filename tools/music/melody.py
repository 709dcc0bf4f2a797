"""Tunes written by hand, as a composer writes them in a tracker, and played as a
player plays them.

A tune is text: note names with their octave and lengths in rows (sixteenths),
bar lines where a bar ends, `r` for a rest:

    HOOK = Tune("F#4:2 F#4:2 A4:2 C#5:4 B4:2 A4:4 | G4:6 A4:2 F#4:8")

Phrases are built from it as songs build them: `HOOK + ANSWER` in turn,
`HOOK.transposed(2)` for a sequence, `PHRASE.ending(CADENCE)` for a changed last
bar. Playing one adds what a player adds (glides, scoops, laid-back off-beats,
vibrato, long notes shaped), decided from the notes themselves, so the same tune
is played the same way wherever it returns."""
import re
import zlib

from .parts import EXTENDED, NOTE_DELAY, PANNING, VIBRATO
from .score import GLIDE_SECONDS, STEPS_PER_BAR
from .theory import pitch_class

_TOKEN = re.compile(r"^(r|[A-G](?:#|b)?-?\d):(\d+)$")


def midi_of(name):
    """'C4' -> 60, 'F#4' -> 66, 'Bb3' -> 58."""
    pitch, octave = (name[:2], name[2:]) if name[1:2] in ("#", "b") else (name[:1], name[1:])
    return 12 * (int(octave) + 1) + pitch_class(pitch)


class Tune:
    """Notes as (row, length in rows, MIDI note) from the tune's start, and its length in rows."""

    def __init__(self, text="", notes=None, rows=None):
        if notes is None:
            notes, rows = self._parse(text)
        self.notes = tuple(notes)
        self.rows = rows

    @staticmethod
    def _parse(text):
        notes, row = [], 0
        for token in text.split():
            if token == "|":
                if row % STEPS_PER_BAR:
                    raise ValueError(f"bar line at row {row} of {text!r}: the bar is not full")
                continue
            match = _TOKEN.match(token)
            if not match:
                raise ValueError(f"{token!r} in {text!r}: write NOTE:ROWS (C#5:4) or r:ROWS")
            pitch, length = match.group(1), int(match.group(2))
            if pitch != "r":
                notes.append((row, length, midi_of(pitch)))
            row += length
        if row % STEPS_PER_BAR:
            raise ValueError(f"{text!r} lasts {row} rows, not whole bars")
        return notes, row

    @property
    def bars(self):
        return self.rows // STEPS_PER_BAR

    def __add__(self, other):
        return Tune(notes=self.notes + tuple((r + self.rows, n, m) for r, n, m in other.notes),
                    rows=self.rows + other.rows)

    def __mul__(self, times):
        out = Tune(notes=(), rows=0)
        for _ in range(times):
            out = out + self
        return out

    def __eq__(self, other):
        return isinstance(other, Tune) and (self.notes, self.rows) == (other.notes, other.rows)

    def __hash__(self):
        return hash((self.notes, self.rows))

    def transposed(self, semitones):
        return Tune(notes=[(r, n, m + semitones) for r, n, m in self.notes], rows=self.rows)

    def ending(self, last):
        """This tune with its last bars replaced by `last` (a changed last bar)."""
        cut = self.rows - last.rows
        kept = [(r, min(n, cut - r), m) for r, n, m in self.notes if r < cut]
        return Tune(notes=kept, rows=cut) + last

    def part(self, first, count=None):
        """count bars of the tune from bar first (to its end without count)."""
        start = first * STEPS_PER_BAR
        end = self.rows if count is None else min(self.rows, start + count * STEPS_PER_BAR)
        return Tune(notes=[(r - start, min(n, end - r), m) for r, n, m in self.notes if start <= r < end],
                    rows=end - start)


def play(score, section, ch, ins, tune, vol=48, echo=None, vibrato=0x42, transpose=0, start_bar=0, tie=False,
         feel=None):
    """Write the tune into the section from start_bar (cut at the section's end).

    echo: (channel, delay in rows, level share, panning) repeating the tune; tie: repeated
    pitches held as one note (for instruments that swell in); feel: see Feel."""
    end = section.bars * STEPS_PER_BAR
    first = start_bar * STEPS_PER_BAR
    notes = [[first + r, min(n, end - first - r), m + transpose] for r, n, m in tune.notes if first + r < end]
    if tie:
        notes = _tied(notes)
    _write(score, section, ch, ins, notes, vol, echo, vibrato, feel or STILL, tie)


class Feel:
    """How a player shapes a line: glide (chance a step-wise legato note slides in by
    tone portamento), scoop (chance a long note bends up into its pitch), lay
    (chance an off-beat note comes a tick late), swell (long notes grow louder
    instead of fading)."""

    def __init__(self, glide=0.3, scoop=0.3, lay=0.15, swell=False, glide_seconds=GLIDE_SECONDS):
        self.glide, self.scoop, self.lay, self.swell, self.glide_seconds = glide, scoop, lay, swell, glide_seconds


STILL = Feel(0, 0, 0)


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


def _chooser(ch, notes):
    """chance(i, what) in [0, 1): the player's choice for note i, drawn from the notes of its bar,
    so that a bar played again is played the same way."""
    bars = {}
    for step, length, midi in notes:
        bars.setdefault(step // STEPS_PER_BAR, []).append((step % STEPS_PER_BAR, length, midi))

    def chance(i, what):
        step = notes[i][0]
        key = repr((ch, what, step % STEPS_PER_BAR, bars[step // STEPS_PER_BAR]))
        return zlib.crc32(key.encode()) / 2 ** 32
    return chance


def _write(score, section, ch, ins, notes, vol, echo, vibrato, feel=STILL, tie=False):
    """Notes as a player plays them: higher notes and downbeats a little louder, long
    notes with vibrato that grows and a volume that fades (or swells), step-wise
    legato notes sliding into each other, some long notes scooped from below."""
    notes = _anticipated(notes)
    chance = _chooser(ch, notes)
    top = max((n[2] for n in notes), default=0)
    low = min((n[2] for n in notes), default=0)
    for i, (step, length, midi) in enumerate(notes):
        row = section.start + step
        height = (midi - low) / max(1, top - low)
        level = vol * (0.82 + 0.18 * height) * (1.0 if step % 4 == 0 else 0.9)
        prev = notes[i - 1] if i else None
        legato = prev is not None and prev[0] + prev[1] == step and abs(prev[2] - midi) <= 2 and prev[2] != midi
        late = step % 4 and length <= 2 and chance(i, 'lay') < feel.lay
        if i == 0 and tie and score.resume(ch, row, midi, ins, off_row=row):
            pass
        elif legato and chance(i, 'glide') < feel.glide:
            score.glide(ch, row, midi, prev[2], level, feel.glide_seconds)
        elif length >= 6 and step % 8 == 0 and chance(i, 'scoop') < feel.scoop and not (prev and prev[2] == midi - 1) \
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

"""How a module is written, as writing.py reads it from a module libopenmpt plays: bars of the
tune and of the whole band that come back, the tune's centre and chromatic notes, chord cycles;
drums never taken for the tune."""
import os
import tempfile
import unittest

from .. import listener
from .. import synth
from .. import writing
from ..xm import KEY_OFF, Cell, write_xm

TONE, HAT = 1, 2
LEAD, DRUMS = 0, 4                # channels 1-3 hold the chord's three voices
C, D, E, F, FS, G, A, B = 61, 63, 65, 66, 67, 68, 70, 72   # tracker notes from C-5
CHORDS = {"C": (37, 41, 44), "G": (32, 36, 39), "Am": (34, 37, 41), "F": (30, 34, 37),
          "C/E": (41, 44, 49), "C/G": (44, 49, 53), "-": (KEY_OFF,) * 3}
NAMES = dict(zip(FIGURES := [short for short, _ in writing.FIGURES], range(5)))


def _bar(tune, chord):
    """One bar: four crotchets of the tune, the chord held on three channels (or "-": let go),
    and a hi-hat on one key above everything every other row."""
    cells = [dict() for _ in range(listener.BAR)]
    for i, note in enumerate(tune):
        cells[4 * i][LEAD] = Cell(note, TONE)
    for voice, note in enumerate(CHORDS[chord]):
        cells[0][1 + voice] = Cell(note, TONE if note != KEY_OFF else 0)
    for row in range(0, listener.BAR, 2):
        cells[row][DRUMS] = Cell(90, HAT)
    return cells


def _play(patterns):
    """A module of the patterns (a row every 30 ms) as the listener hears it, with a held tone
    (instrument 1), a hi-hat (2) and a pluck that dies within 20 ms (3)."""
    tone = synth.instrument("tone", synth.tonal(synth.raw_chip("saw"), 32))
    hat = synth.instrument("hat", synth.one_shot(synth.hat()))
    pluck = synth.instrument("pluck", synth.tonal(synth.raw_chip("saw") * 8, 32, loop=False))
    with tempfile.TemporaryDirectory() as d:
        path = os.path.join(d, "writing.xm")
        write_xm(path, "writing", 5, 3, 250, patterns, list(range(len(patterns))), 0, [tone, hat, pluck])
        return listener.Play(path)


def _figures(tunes, chords):
    """writing's figures, by name, of a module of one bar for each tune and chord."""
    play = _play([_bar(t, c) for t, c in zip(tunes, chords)])
    return dict(zip(FIGURES, writing.figures(play, listener._notes(play), listener.BAR)))


ONE, TWO, THREE, FOUR = (C, E, G, E), (D, F, A, F), (E, G, B, G), (F, A, C, A)


class Figures(unittest.TestCase):
    CASES = [
        # a tune bar stated again, the chord under it new: only the tune repeats
        ("tune again", [ONE, TWO, ONE, THREE], ["C", "G", "Am", "F"], {"tune %": 25, "arr %": 0}),
        # the whole band's bar again
        ("band again", [ONE, TWO, ONE, THREE], ["C", "G", "C", "F"], {"tune %": 25, "arr %": 25}),
        # no bar again
        ("all new", [ONE, TWO, THREE, FOUR], ["C", "G", "Am", "F"], {"tune %": 0, "arr %": 0}),
        # one F sharp in sixteen notes of C major; C, E, G hold thirteen of the sixteen crotchets
        ("chromatic", [(C, E, G, FS), (C, D, E, G), (C, E, G, D), (C, E, G, C)], ["F", "C", "G", "C"],
         {"chrom %": 6.25, "centre %": 81.25}),
        ("diatonic", [(C, E, G, F), (C, D, E, G), (C, E, G, D), (C, E, G, C)], ["F", "C", "G", "C"],
         {"chrom %": 0, "centre %": 81.25}),
        # four chords round three times, then something else (each voice plays three pitches or
        # more: a channel on two is taken for drums)
        ("cycle", [ONE, TWO, THREE, FOUR] * 3 + [ONE, TWO], ["C", "G", "Am", "F"] * 3 + ["C", "C"], {"cycle": 3}),
        # two chords round four times: more than the same as four bars twice
        ("short cycle", [ONE, TWO, THREE, FOUR] * 2 + [ONE], ["C", "G"] * 4 + ["F"], {"cycle": 4}),
        # a bar without chord breaks the cycle
        ("broken cycle", [ONE, TWO] * 5 + [ONE], ["C", "G", "C", "G", "-", "G", "C", "G", "C", "G", "F"],
         {"cycle": 2}),
        # a minor chord is not the major one beside it
        ("major and minor", [ONE, TWO] * 3 + [ONE], ["C", "Am"] * 3 + ["F"], {"cycle": 3}),
        # one chord in changing voicings is no cycle
        ("one chord", [ONE, TWO, THREE] * 2, ["C", "C/E", "C/G"] * 2, {"cycle": 0}),
    ]

    def test_figures(self):
        for name, tunes, chords, expected in self.CASES:
            with self.subTest(name):
                got = _figures(tunes, chords)
                for figure, value in expected.items():
                    self.assertAlmostEqual(got[figure], value, delta=1.5, msg=figure)


class Heard(unittest.TestCase):
    def test_a_note_lasts_while_its_channel_sounds(self):
        rows = [dict() for _ in range(listener.BAR)]
        rows[0] = {0: Cell(49, TONE), 1: Cell(49, 3)}
        rows[8] = {0: Cell(KEY_OFF)}
        play = _play([rows, [dict() for _ in range(listener.BAR)]])
        held, plucked = sorted(writing.heard(play, listener._notes(play), listener.BAR))
        self.assertAlmostEqual(held.end - held.start, 8 * 0.03, delta=0.015)
        # libopenmpt's channel meter falls for up to 0.3 s after a sound stops; still far short
        # of the 0.96 s the note is written for
        self.assertLess(plucked.end - plucked.start, 0.4)


class Pitch(unittest.TestCase):
    def test_drums_have_no_pitch(self):
        def notes(channel, instrument, pitches):
            return [writing.Note(channel, 0, 0, p, instrument, 0.0, 1.0) for p in pitches]
        bass = notes(1, 3, (30, 32, 34, 35))
        snare = notes(1, 4, (50, 50, 50, 51))      # a drum on one key, once on another
        hats = notes(2, 3, (90, 91, 90))           # a channel on two keys
        mostly_drums = notes(3, 3, (40, 41, 43)) + notes(3, 4, (50,) * 4)
        self.assertEqual(writing.pitched(bass + snare + hats + mostly_drums), bass)


if __name__ == "__main__":
    unittest.main()

"""How the parts are played: a scoop short enough at any tempo, as the listener measures it
in a module libopenmpt plays; layers taking turns and coming back on the note they hold;
lines folded into their instrument's range."""
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import arrange  # noqa: E402
import listener  # noqa: E402
import synth  # noqa: E402
from score import SPEED, STEPS_PER_BAR, Score  # noqa: E402
from xm import KEY_OFF, write_xm  # noqa: E402


def _listen(score, bpm):
    """The score's first channel as the listener hears it: [start, length, pitch, ins, glide]."""
    tone = synth.instrument("tone", synth.tonal(synth.raw_chip("saw"), 32))
    bars = len(score.rows) // STEPS_PER_BAR
    patterns, order, _ = score.patterns([bars])
    with tempfile.TemporaryDirectory() as d:
        path = os.path.join(d, "scoop.xm")
        write_xm(path, "scoop", score.channels, SPEED, bpm, patterns, order, 0, [tone])
        return listener._notes(listener.Play(path))[0]


class Scoop(unittest.TestCase):
    def test_the_note_below_reaches_its_pitch_within_30_to_60_ms_or_is_not_played(self):
        for bpm in (70, 88, 125, 149):
            with self.subTest(bpm=bpm):
                score = Score(1, 2, bpm=bpm)
                played = score.scoop(0, 8, 60, 1, 48)
                self.assertEqual(played, bpm >= 84)   # below that two ticks last over 60 ms
                if not played:
                    continue
                below, target = _listen(score, bpm)
                self.assertEqual((below[2] + 1, target[2]), (target[2], below[2] + 1))
                reached = below[1] + target[4][0]
                self.assertGreaterEqual(reached, 0.03)
                self.assertLessEqual(reached, 0.06)
                self.assertLessEqual(listener._below(below, target), 0.06)


class TakingTurns(unittest.TestCase):
    def test_a_resting_layer_is_keyed_off_and_comes_back_striking_what_it_holds(self):
        bpm = 120
        rows = arrange.stretch_bars(bpm) * STEPS_PER_BAR
        score = Score(2, 3 * rows // STEPS_PER_BAR, bpm=bpm)
        score.note(0, 0, 60, 1, 40)
        score.glide(0, rows, 62, 60)        # slides while resting: comes back struck on 62
        score.note(1, 0, 67, 2, 30)
        arrange.take_turns(score, [(0,), (1,)], 1, bpm)

        def cell(ch, row):
            c = score.rows[row].get(ch)
            return c and (c.note, c.instrument, c.volume, c.effect)
        self.assertEqual(cell(0, 0), (KEY_OFF, 0, 0, 0))
        self.assertEqual(cell(1, 0)[:3], (67 - 11, 2, 0x10 + 30))
        self.assertEqual(cell(1, rows), (KEY_OFF, 0, 0, 0))
        self.assertEqual(cell(0, rows), (62 - 11, 1, 0x10 + 40, 0))
        self.assertEqual(cell(0, 2 * rows), (KEY_OFF, 0, 0, 0))
        self.assertEqual(cell(1, 2 * rows), (67 - 11, 2, 0x10 + 30, 0))

    def test_at_a_climax_every_layer_plays(self):
        bpm = 120
        rows = arrange.stretch_bars(bpm) * STEPS_PER_BAR
        score = Score(2, 2 * rows // STEPS_PER_BAR, bpm=bpm)
        score.note(0, 0, 60, 1, 40)
        score.note(1, 0, 67, 2, 30)
        arrange.take_turns(score, [(0,), (1,)], 1, bpm, full_rows=range(rows))
        self.assertEqual([score.rows[0][ch].note for ch in (0, 1)], [60 - 11, 67 - 11])
        self.assertEqual(score.rows[rows][1].note, KEY_OFF)


class Range(unittest.TestCase):
    def test_notes_outside_the_range_move_by_octaves_and_other_instruments_stay(self):
        score = Score(2, 1)
        for row, midi in enumerate((30, 50, 75, 90)):
            score.note(0, row, midi, 1, 40)
        score.note(1, 0, 30, 2, 40)
        score.fold(1, 40, 64)
        self.assertEqual([score.rows[r][0].note + 11 for r in range(4)], [42, 50, 63, 54])
        self.assertEqual(score.rows[0][1].note + 11, 30)


if __name__ == "__main__":
    unittest.main()

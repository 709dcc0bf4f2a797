"""How the parts are played: a scoop short enough at any tempo, as the listener measures it
in a module libopenmpt plays, and slow pieces' extra ticks a row changing nothing else; layers taking turns and coming back on the note they hold;
lines folded into their instrument's range."""
import os
import tempfile
import unittest

from .. import arrange
from .. import listener
from .. import piece
from .. import synth
from ..score import EXTENDED, NOTE_DELAY, SPEED, STEPS_PER_BAR, Score
from ..xm import KEY_OFF, write_xm


def _score(bars, bpm):
    """A one-channel score at the ticks a row a piece at bpm takes."""
    factor = piece.ticks_factor(bpm)
    return Score(1, bars, bpm=bpm * factor, speed=SPEED * factor)


def _play(score):
    tone = synth.instrument("tone", synth.tonal(synth.raw_chip("saw"), 32))
    bars = len(score.rows) // STEPS_PER_BAR
    patterns, order, _ = score.patterns([bars])
    with tempfile.TemporaryDirectory() as d:
        path = os.path.join(d, "scoop.xm")
        write_xm(path, "scoop", score.channels, score.speed, round(2.5 / score.tick), patterns, order, 0, [tone])
        return listener.Play(path)


def _listen(score):
    """The score's first channel as the listener hears it: [start, length, pitch, ins, glide]."""
    return listener._notes(_play(score))[0]


class Scoop(unittest.TestCase):
    def test_the_note_below_reaches_its_pitch_within_30_to_60_ms_at_every_tempo(self):
        for bpm in (70, 74, 83, 84, 88, 125, 149):
            with self.subTest(bpm=bpm):
                score = _score(2, bpm)
                self.assertTrue(score.scoop(0, 8, 60, 1, 48))
                below, target = _listen(score)
                self.assertEqual((below[2] + 1, target[2]), (target[2], below[2] + 1))
                reached = below[1] + target[4][0]
                self.assertGreaterEqual(reached, 0.03)
                self.assertLessEqual(round(reached, 6), 0.06)   # the listener counts in 10 ms steps
                self.assertLessEqual(round(listener._below(below, target), 6), 0.06)


class MoreTicksARow(unittest.TestCase):
    def test_delays_slides_and_vibrato_sound_as_at_six_ticks_a_row(self):
        def played(bpm, factor):
            score = Score(1, 2, bpm=bpm * factor, speed=SPEED * factor)
            score.note(0, 0, 60, 1, 20)
            for row in range(1, 5):
                score.slide(0, row, +1)
            score.note(0, 8, 62, 1, 40, (EXTENDED, NOTE_DELAY | score.ticks(1)))
            for row in range(9, 13):
                score.slide(0, row, -1)
            return score, _play(score)

        (_, six_play), (twelve, twelve_play) = played(70, 1), played(70, 2)
        self.assertEqual(listener._slide_db(six_play), listener._slide_db(twelve_play))
        self.assertEqual([n[0] for n in listener._notes(six_play)[0]],
                         [n[0] for n in listener._notes(twelve_play)[0]])
        # a vibrato moves as far a row, speed x (ticks a row - 1), within half a tick's worth
        # (from speed 2: at speed 1 nothing slower is left)
        for speed in range(2, 16):
            self.assertLessEqual(abs(twelve.rate(speed) * (twelve.speed - 1) - speed * (SPEED - 1)),
                                 (twelve.speed - 1) / 2)

    def test_the_format_limits_the_ticks_a_row(self):
        self.assertEqual([piece.ticks_factor(bpm) for bpm in (42, 70, 83, 84, 255)], [2, 2, 2, 1, 1])
        for bpm in (41, 256):   # a row past 16 ticks (the note delay's reach), a tempo past 255
            with self.subTest(bpm=bpm), self.assertRaises(ValueError):
                piece.ticks_factor(bpm)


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

    def test_a_section_that_returns_rests_what_it_rested_and_at_a_climax_every_layer_plays(self):
        bpm = 120
        rows = arrange.stretch_bars(bpm) * STEPS_PER_BAR
        score = Score(3, 4 * rows // STEPS_PER_BAR, bpm=bpm)
        for start in range(0, 4 * rows, rows):
            for ch in range(3):
                score.note(ch, start + 1, 60 + ch, ch + 1, 40)
        sections = [("A", 0, rows), ("B", rows, rows), ("A", 2 * rows, rows), ("peak", 3 * rows, rows)]
        arrange.take_turns(score, [(0,), (1,), (2,)], 1, bpm, sections, climaxes=("peak",))
        playing = [sorted(ch for ch, c in score.rows[start + 1].items() if c.note != KEY_OFF)
                   for start in range(0, 4 * rows, rows)]
        self.assertEqual(playing, [[2], [0], [2], [0, 1, 2]])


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

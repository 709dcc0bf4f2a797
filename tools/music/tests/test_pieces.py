"""How the pieces are written: tunes in the tracker's notation, each piece's hook stated
literally where a listener expects it, sections that return as the same bars, and harmony
that closes its sections with cadences and never turns one cycle of chords over and over.
The pieces are composed without the sound bank (instruments read it only when written)."""
import os
import unittest
from unittest import mock

from ..songs import piece_modules
from ..melody import Tune
from ..score import STEPS_PER_BAR, xm_note
from ..writing import longest_cycle

# Root motions (semitones up, mod 12) that close a phrase into its next chord: down a fifth
# (V-I), down a fourth (IV-I), up a step (bVII-I, and the deceptive V-vi), down a semitone
# (bII-I), up a semitone (a leading-tone chord) and down a step (II-I).
CLOSING_MOTIONS = {5, 7, 2, 11, 1, 10}


def _composed():
    out = {}
    with mock.patch.dict(os.environ, {"ZAV_SOUND_BANK": os.devnull}):   # nothing here may read the bank
        for name, module in piece_modules().items():
            out[name] = module, module.compose()
    return out


def _statements(score, tune):
    """Bar-aligned places where every note of tune sounds on one channel, at its pitch and row."""
    count = 0
    for ch in range(score.channels):
        for start in range(0, len(score.rows) - tune.rows + 1, STEPS_PER_BAR):
            cells = [score.rows[start + r].get(ch) for r, _, _ in tune.notes]
            count += all(c is not None and c.note == xm_note(m) for c, (_, _, m) in zip(cells, tune.notes))
    return count


def _notes(score, section):
    return [(r - section.start, ch, cell.note, cell.instrument)
            for r in range(section.start, section.start + section.bars * STEPS_PER_BAR)
            for ch, cell in sorted(score.rows[r].items()) if cell.note]


class Notation(unittest.TestCase):
    def test_notes_and_rests_are_read_in_rows_and_phrases_are_built_from_bars(self):
        hook = Tune("C4:4 E4:2 G4:2 r:4 Bb4:4 | F#5:16")
        self.assertEqual(hook.notes, ((0, 4, 60), (4, 2, 64), (6, 2, 67), (12, 4, 70), (16, 16, 78)))
        self.assertEqual(hook.bars, 2)
        phrase = hook + hook.transposed(2)
        self.assertEqual((phrase.bars, phrase.notes[5]), (4, (32, 4, 62)))
        self.assertEqual(phrase.part(2), hook.transposed(2))
        closed = phrase.ending(Tune("C4:16"))
        self.assertEqual(closed.part(0, 3), phrase.part(0, 3))
        self.assertEqual(closed.part(3).notes, ((0, 16, 60),))
        # A note held over the changed bar is cut where that bar begins.
        self.assertEqual(Tune("C4:32").ending(Tune("D4:16")).notes, ((0, 16, 60), (16, 16, 62)))

    def test_a_bar_that_is_not_full_or_a_misspelt_note_is_refused(self):
        for text in ("C4:4 | D4:12", "C4:12", "H4:16", "C4 D4", "C4:4 D4:4 E4:4 F4:2"):
            with self.subTest(text), self.assertRaises(ValueError):
                Tune(text)


class Pieces(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pieces = _composed()

    def test_every_piece_states_its_hook_literally_four_times_or_more(self):
        for name, (module, piece) in self.pieces.items():
            with self.subTest(name):
                self.assertGreaterEqual(module.HOOK.bars, 1)
                self.assertGreaterEqual(_statements(piece.score, module.HOOK), 4)

    def test_a_section_that_returns_plays_the_same_notes_in_every_part(self):
        for name, (_, piece) in self.pieces.items():
            by_name = {}
            for section in piece.sections:
                by_name.setdefault(section.name, []).append(section)
            returning = [s for s in by_name.values() if len(s) > 1 and len({x.bars for x in s}) == 1]
            with self.subTest(name):
                self.assertTrue(returning, "no section comes back")
                for first, *again in returning:
                    for later in again:
                        self.assertEqual(_notes(piece.score, first), _notes(piece.score, later), first.name)

    def test_sections_close_with_cadences_and_no_cycle_of_chords_turns_more_than_four_times(self):
        for name, (_, piece) in self.pieces.items():
            sections = piece.sections
            following = sections[1:] + [sections[piece.restart_section]]
            with self.subTest(name):
                for section, after in zip(sections, following):
                    last = section.chord_at(section.bars * STEPS_PER_BAR - 1)
                    nxt = after.chord_at(0)
                    motion = (nxt.root - last.root) % 12
                    self.assertTrue(_closes(section) or motion in CLOSING_MOTIONS,
                                    f"{section.name} ends on a chord that does not lead into {after.name}")
                bars = [section.chord_at(b * STEPS_PER_BAR) for section in sections for b in range(section.bars)]
                self.assertLessEqual(longest_cycle(bars), 4)


def _closes(section):
    """The section's last chord is its key's tonic, reached from another chord."""
    total = section.bars * STEPS_PER_BAR
    last = section.chord_at(total - 1)
    before = [section.chord_at(r) for r in range(total - 1, -1, -1) if section.chord_at(r) != last]
    return last.root == section.key.tonic and bool(before) and (last.root - before[0].root) % 12 in CLOSING_MOTIONS


if __name__ == "__main__":
    unittest.main()

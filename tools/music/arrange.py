"""Parts that take turns: a band does not play every layer all the time.

The accompanying layers of a piece (arpeggios, echoes, stabs, second pads, hats)
rest in turn, a stretch of 15-30 seconds at a time, so that about five channels
sound at once and the instrumentation changes as a listener expects; at its
climaxes the whole band plays."""
from score import EXTENDED, STEPS_PER_BAR, TONE_PORTA
from xm import KEY_OFF, Cell

STRETCH_SECONDS = 20


def stretch_bars(bpm):
    """Bars a layer plays or rests at a time: whole four-bar phrases near STRETCH_SECONDS."""
    phrase = 4 * 4 * 60 / bpm
    return 4 * max(1, round(STRETCH_SECONDS / phrase))


def take_turns(score, layers, playing, bpm, full_rows=()):
    """layers: channel groups that may rest; `playing` of them play in each stretch, the
    others rest (a different choice every stretch). full_rows: rows where everyone plays.
    A layer coming back strikes again whatever it would be holding."""
    rows = stretch_bars(bpm) * STEPS_PER_BAR
    full = set(full_rows)
    resting = set()
    for block, start in enumerate(range(0, len(score.rows), rows)):
        if len(layers) <= playing:
            continue
        rest = [layers[(block * playing + k) % len(layers)] for k in range(len(layers) - playing)]
        for group in rest:
            for ch in group:
                resting.update((ch, r) for r in range(start, min(len(score.rows), start + rows)) if r not in full)
    _silence(score, resting)


def _silence(score, resting):
    """Remove the resting (channel, row) cells, keying off a note as its rest begins and
    striking the held note again as the channel comes back."""
    sounding = {}   # channel -> (note, instrument, volume) the written part holds
    instrument = {}
    for r, row in enumerate(score.rows):
        for ch in range(score.channels):
            cell = row.get(ch)
            was_resting = (ch, r - 1) in resting
            if cell is not None:
                if cell.instrument:
                    instrument[ch] = cell.instrument
                if 1 <= cell.note <= 96:
                    volume = cell.volume if 0x10 <= cell.volume <= 0x50 else sounding.get(ch, (0, 0, 0))[2]
                    sounding[ch] = (cell.note, instrument.get(ch, 0), volume)
                elif cell.note == KEY_OFF or (cell.effect == EXTENDED and cell.param >> 4 == 0xC):
                    sounding.pop(ch, None)
            if (ch, r) in resting:
                row.pop(ch, None)
                if not was_resting:
                    row[ch] = Cell(note=KEY_OFF)
            elif was_resting and ch in sounding:
                note, ins, volume = sounding[ch]
                if cell is None:
                    cell = row[ch] = Cell()
                if cell.note and cell.effect == TONE_PORTA:   # a glide from a note not heard
                    cell.effect, cell.param = 0, 0
                if not cell.note or not cell.instrument and 1 <= cell.note <= 96:
                    cell.note, cell.instrument = cell.note or note, ins
                    if not 0x10 <= cell.volume <= 0x50:
                        cell.volume = volume

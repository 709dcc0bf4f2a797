"""Parts that take turns: a band does not play every layer all the time.

The accompanying layers of a piece (arpeggios, echoes, stabs, second pads, hats)
rest in turn, a stretch of 15-30 seconds at a time, so that about five channels
sound at once and the instrumentation changes as a listener expects; at its
climaxes the whole band plays. Stretches begin with sections, and a section that
returns rests the layers it rested before, so that it comes back as the same bars."""
from .score import EXTENDED, STEPS_PER_BAR, TONE_PORTA
from .xm import KEY_OFF, Cell

STRETCH_SECONDS = 20


def stretch_bars(bpm):
    """Bars a layer plays or rests at a time: whole four-bar phrases near STRETCH_SECONDS."""
    phrase = 4 * 4 * 60 / bpm
    return 4 * max(1, round(STRETCH_SECONDS / phrase))


def take_turns(score, layers, playing, bpm, sections=None, climaxes=()):
    """layers: channel groups that may rest; `playing` of them play in each stretch, the
    others rest. sections: (name, first row, rows) in order (the whole score as one section
    without them); each is cut into stretches, and each stretch new by its section's name and
    its place there takes the next choice in turn. In the sections named in climaxes everyone
    plays. A layer coming back strikes again whatever it would be holding."""
    if len(layers) <= playing:
        return
    size = stretch_bars(bpm) * STEPS_PER_BAR
    turns = {}
    resting = set()
    for name, first, rows in sections or [(None, 0, len(score.rows))]:
        if name in climaxes:
            continue
        for offset in range(0, rows, size):
            turn = turns.setdefault((name, offset), len(turns))
            stretch = range(first + offset, first + min(rows, offset + size))
            for k in range(len(layers) - playing):
                for ch in layers[(turn * playing + k) % len(layers)]:
                    resting.update((ch, r) for r in stretch)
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

"""The song as a grid of tracker cells, cut into XM patterns at the end."""
import math

from .xm import KEY_OFF, Cell

PANNING, TONE_PORTA, VOL_SLIDE, EXTENDED = 0x8, 0x3, 0xA, 0xE   # the format's effects used here
NOTE_DELAY, FINE_VOL_UP, FINE_VOL_DOWN = 0xD0, 0xA0, 0xB0       # E sub-commands
VOL_COLUMN_UP, VOL_COLUMN_DOWN, VOL_COLUMN_FINE_DOWN, VOL_COLUMN_FINE_UP = 0x70, 0x60, 0x80, 0x90

STEPS_PER_BAR = 16   # four rows per beat
SPEED = 6            # ticks per row: the XM tempo then equals beats per minute (slow pieces use more)
GLIDE_SECONDS = 0.1  # a glide heard as a glide, not as a smeared attack
SCOOP_SECONDS = 0.045  # a bend up into a note, inside its attack
SCOOP_LONGEST = 0.06


def xm_note(midi):
    n = midi - 11
    if not 1 <= n <= 96:
        raise ValueError(f"note {midi} out of the tracker's range")
    return n


class Score:
    def __init__(self, channels, bars, pans=None, bpm=125, speed=SPEED):
        """bpm: the tracker's tempo (a tick lasts 2.5 / bpm s); speed: ticks a row. Everything
        written in ticks is scaled from SPEED to speed, so that a piece sounds the same at any
        number of ticks a row but for what needs the shorter ticks (scoops)."""
        self.channels = channels
        self.tick = 2.5 / bpm
        self.speed = speed
        self.rows = [dict() for _ in range(bars * STEPS_PER_BAR)]
        self.pans = dict(pans or {})
        self.gain = [1.0] * len(self.rows)
        self.steady = set()   # channels whose velocities stay as written (held chords)

    def _cell(self, ch, row):
        cell = self.rows[row].get(ch)
        if cell is None:
            cell = self.rows[row][ch] = Cell()
        return cell

    def note(self, ch, row, midi, ins, vol=None, effect=None):
        if row >= len(self.rows):
            return
        cell = self._cell(ch, row)
        cell.note = xm_note(midi)
        cell.instrument = ins
        cell.volume = 0x10 + max(0, min(64, int(vol))) if vol is not None else 0
        if effect:
            cell.effect, cell.param = effect

    def ticks(self, n):
        """n ticks of a SPEED-tick row, in this score's ticks (note delays, retriggers)."""
        return n * self.speed // SPEED

    def rate(self, per_tick):
        """A per-tick rate (vibrato speed) that moves as far a row as per_tick does at SPEED."""
        return max(1, round(per_tick * (SPEED - 1) / (self.speed - 1)))

    def _per_row(self, rate):
        """(per-tick rate, None) moving a volume as far a row as rate does at SPEED ticks a row,
        or (None, amount) to move once a row where no per-tick rate does (0 to 15)."""
        amount = rate * (SPEED - 1)
        if amount % (self.speed - 1) == 0:
            return amount // (self.speed - 1), None
        return None, min(15, amount)

    def volume_slide(self, direction, rate=1):
        """The effect and parameter (Axy, or a fine EAx/EBx once a row) of a volume slide."""
        per_tick, once = self._per_row(rate)
        if per_tick is not None:
            return VOL_SLIDE, per_tick << 4 if direction > 0 else per_tick
        return EXTENDED, (FINE_VOL_UP if direction > 0 else FINE_VOL_DOWN) | once

    @staticmethod
    def _porta_speed(semitones, ticks):
        """Tone-portamento speed that takes at least `ticks` over the interval (it moves
        four 64ths of a semitone per speed unit and tick)."""
        return max(1, min(0xFF, int(16 * abs(semitones) / ticks)))

    def glide(self, ch, row, midi, from_midi, vol=None, seconds=GLIDE_SECONDS):
        """Slide the sounding note from_midi to midi (tone portamento; no new attack),
        taking `seconds` however wide the step, over more than one row if need be."""
        if row >= len(self.rows):
            return
        ticks = max(1, math.ceil(seconds / self.tick))
        speed = self._porta_speed(midi - from_midi, ticks)
        cell = self._cell(ch, row)
        cell.note, cell.instrument = xm_note(midi), 0
        cell.volume = 0x10 + max(0, min(64, int(vol))) if vol is not None else 0
        cell.effect, cell.param = TONE_PORTA, speed
        for more in range(1, -(-ticks // (self.speed - 1))):
            self.effect(ch, row + more, TONE_PORTA, 0)

    def scoop(self, ch, row, midi, ins, vol):
        """A bend up into midi reaching it SCOOP_SECONDS (30-60 ms) after it sounds: the note
        a semitone below is struck a tick before the row and slides up over the ticks the
        tempo leaves. False where the row before is taken, or where two ticks (the least a
        strike and a slide take) last longer than 60 ms."""
        ticks = max(2, round(SCOOP_SECONDS / self.tick))
        if ticks * self.tick > SCOOP_LONGEST or row < 1 or row >= len(self.rows) \
                or self.rows[row - 1].get(ch) is not None:
            return False
        self.note(ch, row - 1, midi - 1, ins, vol, (EXTENDED, NOTE_DELAY | (self.speed - 1)))
        speed = self._porta_speed(1, min(self.speed - 1, ticks - 1))
        cell = self._cell(ch, row)
        cell.note, cell.instrument, cell.effect, cell.param = xm_note(midi), 0, TONE_PORTA, speed
        return True

    def slide(self, ch, row, direction, rate=1):
        """Volume slide in the volume column (up if direction > 0) where it is free, as far a
        row as rate at SPEED ticks a row (a fine slide once a row where no rate does that)."""
        if row < len(self.rows):
            cell = self._cell(ch, row)
            if not cell.volume and not cell.note:
                per_tick, once = self._per_row(rate)
                if per_tick is not None:
                    cell.volume = (VOL_COLUMN_UP if direction > 0 else VOL_COLUMN_DOWN) + per_tick
                else:
                    cell.volume = (VOL_COLUMN_FINE_UP if direction > 0 else VOL_COLUMN_FINE_DOWN) + once

    def ringing(self, ch, row, ins, off_row=None):
        """The MIDI note on ins that ends with a key-off just before row (or at off_row), or None."""
        off_row = row - 1 if off_row is None else off_row
        cell = self.rows[off_row].get(ch) if 0 <= off_row < len(self.rows) else None
        if cell is None or cell.note != KEY_OFF:
            return None
        for back in range(off_row - 1, -1, -1):
            cell = self.rows[back].get(ch)
            if cell is not None and cell.note:
                return cell.note + 11 if 1 <= cell.note <= 96 and cell.instrument in (ins, 0) else None
        return None

    def resume(self, ch, row, midi, ins, off_row=None):
        """True if midi on ins ends with a key-off just before row (or at off_row):
        the off is taken back so the note rings on instead of being struck again."""
        if self.ringing(ch, row, ins, off_row) != midi:
            return False
        self.rows[row - 1 if off_row is None else off_row][ch].note = 0
        return True

    def off(self, ch, row):
        """Key-off unless something already starts on that row."""
        if row < len(self.rows) and not self._cell(ch, row).note:
            self.rows[row][ch].note = KEY_OFF

    def effect(self, ch, row, effect, param):
        if row < len(self.rows):
            cell = self._cell(ch, row)
            if not cell.effect and not cell.param:
                cell.effect, cell.param = effect, param

    def volume(self, ch, row, vol):
        if row < len(self.rows):
            self._cell(ch, row).volume = 0x10 + max(0, min(64, int(vol)))

    def busy(self, ch, row):
        cell = self.rows[row].get(ch) if row < len(self.rows) else None
        return cell is not None and cell.note != 0

    def notes(self):
        """Instrument number -> the MIDI notes struck or slid to on it."""
        out, current = {}, {}
        for row in self.rows:
            for ch, cell in row.items():
                if cell.instrument:
                    current[ch] = cell.instrument
                if 1 <= cell.note <= 96 and ch in current:
                    out.setdefault(current[ch], set()).add(cell.note + 11)
        return out

    def fold(self, ins, low, high):
        """Every note on instrument number ins moved by octaves into low..high (MIDI)."""
        current = {}
        for row in self.rows:
            for ch, cell in row.items():
                if cell.instrument:
                    current[ch] = cell.instrument
                if 1 <= cell.note <= 96 and current.get(ch) == ins:
                    midi = cell.note + 11
                    while midi < low and midi + 12 <= high:
                        midi += 12
                    while midi > high and midi - 12 >= low:
                        midi -= 12
                    cell.note = xm_note(midi)

    def place(self):
        """Scale every velocity by the section's level and the phrase, vary it a
        little as a player would, and put every struck note at its channel's place
        in the stereo field (a struck instrument returns to its sample's panning)."""
        for r, row in enumerate(self.rows):
            for ch, cell in row.items():
                if 1 <= cell.note <= 96 and 0x10 <= cell.volume <= 0x50:
                    vol = (cell.volume - 0x10) * self.gain[r]
                    if ch not in self.steady:
                        # Varied within a four-bar phrase, alike where a phrase returns.
                        vol += (r % (4 * STEPS_PER_BAR) * 7919 + ch * 104729) % 5 - 2
                    cell.volume = 0x10 + max(1, min(64, round(vol)))
                if ch in self.pans and 1 <= cell.note <= 96 and cell.instrument and not cell.effect \
                        and not cell.param:
                    cell.effect, cell.param = PANNING, self.pans[ch]

    def patterns(self, section_bars, bars_per_pattern=4):
        """Cut at section boundaries into patterns of at most bars_per_pattern bars.

        Identical patterns are stored once. Returns (patterns, order, first order
        index of every section)."""
        self.place()
        patterns, order, index, starts = [], [], {}, []
        row = 0
        for bars in section_bars:
            starts.append(len(order))
            left = bars
            while left > 0:
                take = min(bars_per_pattern, left)
                rows = self.rows[row:row + take * STEPS_PER_BAR]
                key = tuple(tuple(sorted((c, cell.fields()) for c, cell in r.items())) for r in rows)
                if key not in index:
                    index[key] = len(patterns)
                    patterns.append(rows)
                order.append(index[key])
                row += take * STEPS_PER_BAR
                left -= take
        return patterns, order, starts

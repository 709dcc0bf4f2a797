"""A piece: key, tempo, arrangement of sections and its instruments.

The tempo is fitted to the playing time the disk announces for the song: the
arrangement is fixed in bars, so the tempo (and at most a few bars of the
section marked flexible) is chosen to make the whole run last that long.
"""
import copy
import math

from . import arrange, songs
from .parts import GLOBAL_VOL
from .score import SCOOP_LONGEST, SPEED, STEPS_PER_BAR, Score
from .theory import Key
from .xm import write_xm


class Section:
    def __init__(self, name, bars, progression, key, flexible=False, level=1.0, **flags):
        """level: how loud the section plays (scales every velocity in it)."""
        self.name = name
        self.bars = bars
        self.progression = [[key.chord(s) for s in bar.split()] for bar in progression]
        self.key = key
        self.flexible = flexible
        self.level = level
        self.flags = flags
        self.start = 0
        self.first_bar = 0   # where a span begins in its section: a section played again varies alike

    def span(self, first, bars=None):
        """The bars from first on (bars of them) as a section of its own, for a part
        that enters or leaves inside the section."""
        part = copy.copy(self)
        part.bars = self.bars - first if bars is None else min(bars, self.bars - first)
        part.start = self.start + first * STEPS_PER_BAR
        part.first_bar = self.first_bar + first
        turn = first % len(self.progression)
        part.progression = self.progression[turn:] + self.progression[:turn]
        return part

    def chord_at(self, step):
        bar = self.progression[(step // STEPS_PER_BAR) % len(self.progression)]
        return bar[(step % STEPS_PER_BAR) * len(bar) // STEPS_PER_BAR]

    def has(self, flag):
        return self.flags.get(flag, False)


# Bytes of sample data a module may hold: beyond about this the player's allocations on a
# song switch start to cost more than a display frame.
SAMPLE_BUDGET = 760 * 1024

# A four-bar phrase leans towards its third bar and settles at its end.
PHRASE = (0.93, 0.97, 1.0, 0.95)
SET_SPEED = 0xF


def ticks_factor(bpm):
    """How many times SPEED ticks a row the piece takes (the tracker's tempo that many times
    bpm): enough that two ticks, the least a scoop takes, last SCOOP_LONGEST or less."""
    factor = max(1, math.ceil(2 * 2.5 / (bpm * SCOOP_LONGEST) - 1e-9))
    # The format's largest tempo is 255; a note delay (a scoop's strike on a row's last tick)
    # reaches 15 ticks, so a row holds at most 16 (the format's own limit is 31).
    if bpm * factor > 255 or SPEED * factor > 16:
        raise ValueError(f"{bpm} bpm needs {factor} times the ticks a row, past the format's limits")
    return factor


def seconds(bars, bpm):
    """Playing time as libopenmpt counts it: whole samples per tick at 48 kHz."""
    factor = ticks_factor(bpm)
    samples_per_tick = int(48000 * 2.5 / (bpm * factor))
    return bars * STEPS_PER_BAR * SPEED * factor * samples_per_tick / 48000


def fit_tempo(bars, flexible, wish, target):
    """Tempo and extra bars so the piece lasts target seconds (to the second)."""
    best = None
    for extra in range(0, 5 if flexible else 1):
        for bpm in range(wish - 6, wish + 7):
            err = abs(seconds(bars + extra, bpm) - target)
            if err < 0.45:
                cost = abs(bpm - wish) + 3 * extra
                if best is None or cost < best[0]:
                    best = (cost, bpm, extra)
    if best is None:
        raise ValueError(f"no tempo near {wish} gives {target} s")
    return best[1], best[2]


class Piece:
    def __init__(self, file, tonic, mode, tempo, channels):
        """The title and the playing time are the song's, as assets/songs.tsv gives them."""
        song = songs.song(file)
        self.title = song["title"]
        self.file = file
        self.key = Key(tonic, mode)
        self.wish = tempo
        minutes, secs = song["time"].split(":")
        self.target = int(minutes) * 60 + int(secs)
        self.channels = channels
        self.sections = []
        self.instruments = []
        self.restart_section = 0
        self.bpm = tempo        # beats a minute
        self.speed = SPEED      # ticks a row
        self.tempo = tempo      # the tracker's tempo: a tick lasts 2.5 / tempo s
        self.pans = {}
        self.swing = None
        self.turns = None

    def pan(self, places):
        """Channel -> place in the stereo field (0 left, 128 centre, 255 right)."""
        self.pans.update(places)

    def section(self, name, bars, progression, key=None, **kw):
        """key: (tonic, mode) where the section modulates."""
        s = Section(name, bars, progression, Key(*key) if key else self.key, **kw)
        self.sections.append(s)
        return s

    def loop_from(self, index):
        """Endless play returns to this section."""
        self.restart_section = index

    def fit(self):
        """Fit the tempo to the playing time; returns the tracker's tempo, which instruments
        count their envelopes' ticks by."""
        bars = sum(s.bars for s in self.sections)
        flex = [s for s in self.sections if s.flexible]
        self.bpm, extra = fit_tempo(bars, bool(flex), self.wish, self.target)
        if extra:
            flex[0].bars += extra
        start = 0
        for s in self.sections:
            s.start = start * STEPS_PER_BAR
            start += s.bars
        factor = ticks_factor(self.bpm)
        self.speed, self.tempo = SPEED * factor, self.bpm * factor
        self.score = Score(self.channels, start, self.pans, self.tempo, self.speed)
        for sec in self.sections:
            for step in range(sec.bars * STEPS_PER_BAR):
                self.score.gain[sec.start + step] = sec.level * PHRASE[step // STEPS_PER_BAR % len(PHRASE)]
        return self.tempo

    def groove(self, speeds):
        """Swing the whole band: rows take these tick counts in turn, e.g. (7, 5) for
        swung sixteenths or (7, 7, 5, 5) for swung eighths (the bar keeps its length)."""
        assert sum(speeds) == SPEED * len(speeds)
        self.swing = speeds

    def take_turns(self, layers, playing, climaxes=()):
        """layers: channel groups that accompany; only `playing` of them play at a time,
        taking turns, except in the sections named in climaxes."""
        self.turns = layers, playing, climaxes

    def add(self, instrument):
        self.instruments.append(instrument)
        return len(self.instruments)

    def write(self, path, global_volume):
        """global_volume above 64 (the format's most) raises the samples' data instead, each as
        far as its peak allows (notes carry volumes of their own, so the samples' volumes would
        not do)."""
        if self.turns:
            layers, playing, climaxes = self.turns
            sections = [(s.name, s.start, s.bars * STEPS_PER_BAR) for s in self.sections]
            arrange.take_turns(self.score, layers, playing, self.bpm, sections, climaxes)
        banked = [(number, ins) for number, ins in enumerate(self.instruments, 1) if hasattr(ins, "realise")]
        played = self.score.notes()
        for number, ins in banked:
            span = ins.written_range(played.get(number, set()))
            if span:
                self.score.fold(number, *span)
        played = self.score.notes()
        for _ in range(4):
            for number, ins in banked:
                ins.realise(played.get(number, set()))
            total = sum(len(s.data) * 2 for ins in self.instruments for s in ins.samples)
            if total <= SAMPLE_BUDGET:
                break
            # Every instrument gives up its share of the excess.
            for _, ins in banked:
                ins.shape.budget = int(sum(len(s.data) * 2 for s in ins.samples) * SAMPLE_BUDGET / total)
        if global_volume > 64:
            for ins in self.instruments:
                for sample in ins.samples:
                    peak = max(abs(v) for v in sample.data) or 1.0
                    sample.data = [v * min(global_volume / 64, 0.99 / peak) for v in sample.data]
        global_volume = min(64, global_volume)
        # The global volume is set once on the first row; the loop never returns there.
        control = self.channels
        self.score.effect(control, 0, GLOBAL_VOL, global_volume)
        if self.swing:
            for row in range(len(self.score.rows)):
                ticks = self.swing[row % len(self.swing)] * self.speed // SPEED
                self.score.effect(control + 1, row, SET_SPEED, ticks)
        patterns, order, starts = self.score.patterns([s.bars for s in self.sections])
        return write_xm(path, self.title, self.channels + 2, self.speed, self.tempo, patterns, order,
                        starts[self.restart_section], self.instruments)

    def duration(self):
        return seconds(sum(s.bars for s in self.sections), self.bpm)

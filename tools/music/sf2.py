"""SoundFont 2 reader: presets as zones of sample and generator values.

A SoundFont is a RIFF file: 16-bit sample data in one chunk, and the presets
as tables that point into each other (preset -> zones -> instrument -> zones
-> sample). `Bank.zones(bank, program)` flattens one preset into the zones a
player would sound, instrument values with the preset's offsets added.
"""
import struct

import numpy as np

# Generator numbers.
START_OFS, END_OFS, LOOP_START_OFS, LOOP_END_OFS, START_COARSE = 0, 1, 2, 3, 4
VIB_TO_PITCH, FILTER_FC, END_COARSE, PAN = 6, 8, 12, 17
VIB_DELAY, VIB_FREQ = 23, 24
ENV_DELAY, ENV_ATTACK, ENV_HOLD, ENV_DECAY, ENV_SUSTAIN, ENV_RELEASE = 33, 34, 35, 36, 37, 38
KEY_TO_HOLD, KEY_TO_DECAY = 39, 40
INSTRUMENT, KEY_RANGE, VEL_RANGE, LOOP_START_COARSE = 41, 43, 44, 45
ATTENUATION, LOOP_END_COARSE, COARSE_TUNE, FINE_TUNE, SAMPLE_ID = 48, 50, 51, 52, 53
SAMPLE_MODES, SCALE_TUNING, EXCLUSIVE, ROOT_KEY = 54, 56, 57, 58

DEFAULTS = {FILTER_FC: 13500, VIB_DELAY: -12000, ENV_DELAY: -12000, ENV_ATTACK: -12000,
            ENV_HOLD: -12000, ENV_DECAY: -12000, ENV_RELEASE: -12000, SCALE_TUNING: 100,
            KEY_RANGE: (0, 127), VEL_RANGE: (0, 127), ROOT_KEY: -1}
RANGES = (KEY_RANGE, VEL_RANGE)
# Values a preset may not offset: they belong to the instrument alone.
INSTRUMENT_ONLY = {START_OFS, END_OFS, LOOP_START_OFS, LOOP_END_OFS, START_COARSE, END_COARSE,
                   LOOP_START_COARSE, LOOP_END_COARSE, SAMPLE_MODES, EXCLUSIVE, ROOT_KEY, 46, 47}


class SampleHeader:
    def __init__(self, name, start, end, loop_start, loop_end, rate, pitch, correction, link, kind):
        self.name, self.start, self.end = name, start, end
        self.loop_start, self.loop_end = loop_start, loop_end
        self.rate, self.pitch, self.correction = rate, pitch, correction
        self.link, self.kind = link, kind


class Zone:
    """One sounding zone: a sample with its generator values (defaults filled in)."""

    def __init__(self, sample, gens, data):
        self.sample = sample
        self.gens = gens
        self._data = data

    def __getitem__(self, gen):
        return self.gens.get(gen, DEFAULTS.get(gen, 0))

    @property
    def keys(self):
        return self[KEY_RANGE]

    @property
    def velocities(self):
        return self[VEL_RANGE]

    def root(self):
        return self[ROOT_KEY] if self[ROOT_KEY] >= 0 else self.sample.pitch

    def looped(self):
        return self[SAMPLE_MODES] & 1 == 1

    def frames(self):
        """The sample's data as floats in -1..1 and its loop (start, end) within it."""
        s = self.sample
        start = s.start + self[START_OFS] + 32768 * self[START_COARSE]
        end = s.end + self[END_OFS] + 32768 * self[END_COARSE]
        loop_start = s.loop_start + self[LOOP_START_OFS] + 32768 * self[LOOP_START_COARSE] - start
        loop_end = s.loop_end + self[LOOP_END_OFS] + 32768 * self[LOOP_END_COARSE] - start
        return self._data[start:end].astype(np.float64) / 32768.0, (loop_start, loop_end)


def _chunks(data, offset, end):
    while offset + 8 <= end:
        tag, size = struct.unpack_from("<4sI", data, offset)
        yield tag, offset + 8, size
        offset += 8 + size + (size & 1)


def _name(raw):
    return raw.split(b"\0", 1)[0].decode("latin-1").strip()


def _gen_table(raw):
    out = []
    for i in range(0, len(raw) - 3, 4):
        oper, = struct.unpack_from("<H", raw, i)
        if oper in RANGES:
            out.append((oper, (raw[i + 2], raw[i + 3])))
        else:
            out.append((oper, struct.unpack_from("<h", raw, i + 2)[0]))
    return out


def _zones_of(headers, bags, gens, index):
    """Generator lists of each zone of headers[index] (the terminal record excluded)."""
    first, last = headers[index][-1], headers[index + 1][-1]
    out = []
    for b in range(first, last):
        g0, g1 = bags[b], bags[b + 1]
        out.append(gens[g0:g1])
    return out


class Bank:
    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        riff, size, form = struct.unpack_from("<4sI4s", data, 0)
        if riff != b"RIFF" or form != b"sfbk":
            raise ValueError(f"{path} is no SoundFont 2 bank")
        self.info = {}
        tables = {}
        samples = None
        for tag, at, size in _chunks(data, 12, 8 + size):
            if tag != b"LIST":
                continue
            kind = data[at:at + 4]
            for sub, sat, ssize in _chunks(data, at + 4, at + size):
                raw = data[sat:sat + ssize]
                if kind == b"INFO":
                    self.info[sub.decode("latin-1")] = _name(raw)
                elif kind == b"sdta" and sub == b"smpl":
                    samples = np.frombuffer(raw, dtype="<i2")
                elif kind == b"pdta":
                    tables[sub.decode("latin-1")] = raw
        self.data = samples
        self.presets = [(_name(r[:20]),) + struct.unpack_from("<HHH", r, 20)
                        for r in _records(tables["phdr"], 38)]
        self.pbags = [struct.unpack_from("<H", r)[0] for r in _records(tables["pbag"], 4)]
        self.pgens = _gen_table(tables["pgen"])
        self.insts = [(_name(r[:20]), struct.unpack_from("<H", r, 20)[0]) for r in _records(tables["inst"], 22)]
        self.ibags = [struct.unpack_from("<H", r)[0] for r in _records(tables["ibag"], 4)]
        self.igens = _gen_table(tables["igen"])
        self.samples = [SampleHeader(_name(r[:20]), *struct.unpack_from("<IIIIIBbHH", r, 20))
                        for r in _records(tables["shdr"], 46)]

    def preset_name(self, bank, program):
        return self.presets[self._preset(bank, program)][0]

    def _preset(self, bank, program):
        for i, (_, prog, bnk, _) in enumerate(self.presets[:-1]):
            if (bnk, prog) == (bank, program):
                return i
        raise KeyError(f"no preset {bank}:{program}")

    def zones(self, bank, program):
        """Every zone of the preset, as a player resolves it."""
        out = []
        pzones = _zones_of(self.presets, self.pbags, self.pgens, self._preset(bank, program))
        pglobal = {}
        for gens in pzones:
            values = dict(gens)
            if INSTRUMENT not in values:
                pglobal = values
                continue
            offsets = {**pglobal, **values}
            inst = offsets.pop(INSTRUMENT)
            izones = _zones_of(self.insts, self.ibags, self.igens, inst)
            iglobal = {}
            for igens in izones:
                ivalues = dict(igens)
                if SAMPLE_ID not in ivalues:
                    iglobal = ivalues
                    continue
                merged = {**iglobal, **ivalues}
                for gen, amount in offsets.items():
                    if gen in INSTRUMENT_ONLY:
                        continue
                    if gen in RANGES:
                        lo, hi = merged.get(gen, DEFAULTS[gen])
                        merged[gen] = (max(lo, amount[0]), min(hi, amount[1]))
                    else:
                        merged[gen] = merged.get(gen, DEFAULTS.get(gen, 0)) + amount
                for gen in RANGES:
                    lo, hi = merged.get(gen, DEFAULTS[gen])
                    if lo > hi:
                        break
                else:
                    out.append(Zone(self.samples[merged[SAMPLE_ID]], merged, self.data))
        return out


def _records(raw, size):
    return [raw[i:i + size] for i in range(0, len(raw) - size + 1, size)]

"""The sound bank reader and the XM instruments made from it, on a small bank the test
writes itself (the real bank is the generator's dependency, not the tests')."""
import ctypes
import os
import struct
import tempfile
import unittest

import numpy as np

from .. import gm
from .. import openmpt
from .. import sf2
from .. import xm
from .. import xmread

RATE = 22050
PERIOD = 50                     # samples: 441 Hz at RATE
LOOP = (1000, 2000)


def _chunk(tag, data):
    return tag + struct.pack("<I", len(data)) + data + (b"\0" if len(data) % 2 else b"")


def _list(kind, *chunks):
    return _chunk(b"LIST", kind + b"".join(chunks))


def _gens(gens):
    out = b""
    for oper, amount in gens:
        if isinstance(amount, tuple):
            out += struct.pack("<HBB", oper, *amount)
        else:
            out += struct.pack("<Hh", oper, amount)
    return out


def _tables(records, pack_header):
    """Header, bag and generator tables of presets or instruments: records are
    (header fields, zones as generator lists); the terminal records are added."""
    head, bags, gens = b"", b"", b""
    bag = gen = 0
    for record, zones in records + [(None, [])]:
        head += pack_header(record, bag)
        for zone in zones:
            bags += struct.pack("<HH", gen, 0)
            gens += _gens(zone)
            bag, gen = bag + 1, gen + len(zone)
    return head, bags + struct.pack("<HH", gen, 0), gens + _gens([(0, 0)])


def _preset(record, bag):
    name, program, bank = record or ("EOP", 0, 0)
    return struct.pack("<20sHHHIII", name.encode(), program, bank, bag, 0, 0, 0)


def _instrument(record, bag):
    return struct.pack("<20sH", (record or "EOI").encode(), bag)


def write_bank(path):
    """Two tones (a 441 Hz wave, looped) and a drum hit; a lead preset over the two tones
    with global and preset-level values, and a one-key drum kit."""
    t = np.arange(3000)
    wave = 0.6 * np.sin(2 * np.pi * t / PERIOD) + 0.2 * np.sin(6 * np.pi * t / PERIOD)
    rng = np.random.default_rng(1)
    hit = rng.uniform(-0.8, 0.8, 3000) * np.exp(-t / 400)
    pcm = np.concatenate([wave[:2000], np.zeros(46), wave[:2000], np.zeros(46), hit, np.zeros(46)])
    samples = (pcm * 32767).astype("<i2").tobytes()
    shdr = b""
    for name, start, end, loop, root, correction in [("tone a", 0, 2000, LOOP, 60, 0),
                                                     ("tone b", 2046, 4046, LOOP, 69, -10),
                                                     ("hit", 4092, 7092, (0, 0), 36, 0)]:
        shdr += struct.pack("<20sIIIIIBbHH", name.encode(), start, end, start + loop[0], start + loop[1],
                            RATE, root, correction, 0, 1)
    shdr += struct.pack("<20sIIIIIBbHH", b"EOS", 0, 0, 0, 0, 0, 0, 0, 0, 0)
    inst, ibag, igen = _tables([
        ("lead", [[(sf2.ENV_ATTACK, -1200), (sf2.ENV_RELEASE, 0), (sf2.SAMPLE_MODES, 1)],
                  [(sf2.KEY_RANGE, (0, 64)), (sf2.ROOT_KEY, 60), (sf2.SAMPLE_ID, 0)],
                  [(sf2.KEY_RANGE, (65, 127)), (sf2.PAN, -200), (sf2.SAMPLE_ID, 1)]]),
        ("kit", [[(sf2.KEY_RANGE, (36, 36)), (sf2.ENV_DECAY, 0), (sf2.SAMPLE_ID, 2)]])], _instrument)
    phdr, pbag, pgen = _tables([
        (("Test Lead", 0, 0), [[(sf2.ATTENUATION, 20)], [(sf2.PAN, 100), (sf2.INSTRUMENT, 0)]]),
        (("Test Kit", 0, 128), [[(sf2.INSTRUMENT, 1)]])], _preset)
    body = b"sfbk" + _list(b"INFO", _chunk(b"ifil", struct.pack("<HH", 2, 1)), _chunk(b"INAM", b"test bank\0")) \
        + _list(b"sdta", _chunk(b"smpl", samples)) \
        + _list(b"pdta", _chunk(b"phdr", phdr), _chunk(b"pbag", pbag), _chunk(b"pmod", bytes(10)),
                _chunk(b"pgen", pgen), _chunk(b"inst", inst), _chunk(b"ibag", ibag), _chunk(b"imod", bytes(10)),
                _chunk(b"igen", igen), _chunk(b"shdr", shdr))
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", len(body)) + body)


class SmallBank(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        cls.path = os.path.join(cls.dir.name, "small.sf2")
        write_bank(cls.path)
        os.environ["ZAV_SOUND_BANK"] = cls.path
        gm._bank = None

    @classmethod
    def tearDownClass(cls):
        del os.environ["ZAV_SOUND_BANK"]
        gm._bank = None
        cls.dir.cleanup()


class Reader(SmallBank):
    def test_a_preset_resolves_into_its_instruments_zones_with_global_and_preset_values(self):
        bank = sf2.Bank(self.path)
        self.assertEqual(bank.info["INAM"], "test bank")
        self.assertEqual(bank.preset_name(0, 0), "Test Lead")
        low, high = bank.zones(0, 0)
        self.assertEqual((low.keys, high.keys), ((0, 64), (65, 127)))
        self.assertEqual((low.root(), high.root()), (60, 69))
        self.assertEqual(high.sample.correction, -10)
        # The instrument's global zone fills in; the preset's values add to the instrument's.
        self.assertEqual((low[sf2.ENV_ATTACK], high[sf2.ENV_ATTACK]), (-1200, -1200))
        self.assertEqual((low[sf2.ATTENUATION], low[sf2.PAN], high[sf2.PAN]), (20, 100, -100))
        self.assertEqual(low[sf2.ENV_DECAY], -12000)   # the format's default
        self.assertTrue(low.looped())
        data, loop = high.frames()
        self.assertEqual((len(data), loop), (2000, LOOP))
        self.assertAlmostEqual(data[PERIOD // 4], 0.6 * 1 + 0.2 * np.sin(3 * np.pi / 2), places=2)

    def test_kits_live_in_bank_128_and_a_missing_preset_or_a_file_of_another_kind_is_refused(self):
        bank = sf2.Bank(self.path)
        (hit,) = bank.zones(128, 0)
        self.assertEqual((hit.keys, hit.looped()), ((36, 36), False))
        with self.assertRaises(KeyError):
            bank.zones(0, 5)
        other = os.path.join(self.dir.name, "other.wav")
        with open(other, "wb") as f:
            f.write(b"RIFF" + struct.pack("<I", 4) + b"WAVE")
        with self.assertRaises(ValueError):
            sf2.Bank(other)


def _module(path, instrument, notes, bpm=125, rows=64):
    """One pattern of one channel: (row, midi or key-off) on the instrument."""
    pattern = [dict() for _ in range(rows)]
    for row, midi in notes:
        pattern[row][0] = xm.Cell(xm.KEY_OFF if midi is None else midi - 11, 0 if midi is None else 1, 0x50)
    xm.write_xm(path, "test", 2, 6, bpm, [pattern], [0], 0, [instrument])


def _render(path):
    return np.frombuffer(openmpt.render(path), dtype=np.float32).reshape(-1, 2).mean(axis=1)


def _rms(x, at, span=0.05):
    part = x[int(at * openmpt.RATE):int((at + span) * openmpt.RATE)]
    return float(np.sqrt(np.mean(part ** 2)))


class Instruments(SmallBank):
    def test_zones_become_samples_with_note_map_loops_envelope_and_fadeout(self):
        lead = gm.preset("lead", 125, 0)
        lead.realise({50, 70})
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "lead.xm")
            _module(path, lead, [(0, 69)])
            (ins,) = xmread.Module(path).instruments
        self.assertEqual(len(ins.samples), 2)
        self.assertEqual([ins.keymap[m - 12] for m in (50, 64, 65, 90)], [0, 0, 1, 1])
        for sample in ins.samples:
            start, length = sample["loop"]
            self.assertEqual(start + length, len(sample["data"]))   # nothing behind the loop
            self.assertLessEqual(abs(sample["data"][0]), 0.01)
        self.assertEqual(ins.envelope[0][1], 0)          # half a second's attack from silence
        self.assertEqual(ins.envelope[ins.sustain][1], 64)
        self.assertGreater(ins.fadeout, 0)
        # The preset's pan offset moves the low zone right, the high one stays left.
        self.assertGreater(ins.samples[0]["panning"], 128)
        self.assertLess(ins.samples[1]["panning"], 128)

    def test_libopenmpt_plays_the_instrument_in_tune_looping_swelling_and_fading_after_key_off(self):
        lead = gm.preset("lead", 125, 0)
        lead.realise({69})
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "lead.xm")
            _module(path, lead, [(0, 69), (32, None)])    # key-off after 32 rows (3.84 s)
            library = openmpt._lib
            with open(path, "rb") as f:
                data = f.read()
            mod = library.openmpt_module_create_from_memory2(data, len(data), *([None] * 7))
            self.assertTrue(mod)
            library.openmpt_module_get_num_samples.argtypes = [ctypes.c_void_p]
            library.openmpt_module_get_num_instruments.argtypes = [ctypes.c_void_p]
            self.assertEqual((library.openmpt_module_get_num_instruments(mod),
                              library.openmpt_module_get_num_samples(mod)), (1, 1))
            openmpt._lib.openmpt_module_destroy(mod)
            x = _render(path)
        # The attack swells; the loop holds the tone long after the sample's 0.09 s of data.
        self.assertLess(_rms(x, 0.0), 0.3 * _rms(x, 1.0))
        self.assertGreater(_rms(x, 3.5), 0.5 * _rms(x, 1.0))
        self.assertLess(_rms(x, 6.0), 0.01 * _rms(x, 1.0))
        spectrum = np.abs(np.fft.rfft(x[openmpt.RATE:2 * openmpt.RATE]))
        peak = np.argmax(spectrum) * openmpt.RATE / (2 * (len(spectrum) - 1))
        self.assertAlmostEqual(peak / (RATE / PERIOD * 2 ** (-10 / 1200)), 1.0, delta=0.01)

    def test_a_drum_is_one_unlooped_sample_for_every_key(self):
        kick = gm.drum("kick", 125, 0, 36)
        kick.realise(set())
        self.assertEqual(len(kick.samples), 1)
        self.assertIsNone(kick.samples[0].loop_start)
        self.assertEqual(set(kick.keymap), {0})

    def test_an_instrument_over_its_budget_takes_fewer_zones_and_the_same_input_gives_the_same_bytes(self):
        roomy = gm.preset("lead", 125, 0)
        roomy.realise({50, 70})
        tight = gm.preset("lead", 125, 0, budget=1500)
        tight.realise({50, 70})
        self.assertEqual((len(roomy.samples), len(tight.samples)), (2, 1))
        again = gm.preset("lead", 125, 0)
        again.realise({50, 70})
        self.assertEqual([xm._delta(s.data, 16) for s in roomy.samples], [xm._delta(s.data, 16) for s in again.samples])


if __name__ == "__main__":
    unittest.main()

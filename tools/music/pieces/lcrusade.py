"""Last Crusader: epic orchestral. Strings and choir in D minor, brass
fanfare theme, timpani and war drums, a hushed bridge and a broad return."""
import gm
from melody import Feel, Theme, realise
from parts import arpeggio, bass, drums, pad as pad_part
from piece import Piece

FILE = "lcrusade.zav"
TIMP, DRUM, CYM, LOW, STR1, STR2, STR3, STR4, BRASS, BRASS2, OSTINATO, CHOIR1, CHOIR2, CHOIR3 = range(14)
ORCHESTRA_KIT = 48


def compose():
    p = Piece("Last Crusader", FILE, "D", "minor", 88, "3:05", channels=14)
    p.pan({TIMP: 112, DRUM: 148, CYM: 176, LOW: 120, BRASS: 150, BRASS2: 104, OSTINATO: 76, CHOIR1: 72, CHOIR2: 128, CHOIR3: 184})
    march = ["i", "bVI", "bIII", "bVII", "i", "bVI", "iv", "V"]
    glory = ["bVI", "bVII", "i", "i", "bVI", "bVII", "V", "V"]
    p.section("intro", 8, ["i", "i", "bVI", "V"], level=0.72)
    p.section("march", 16, march, level=0.88)
    p.section("glory", 12, glory + ["iv", "V", "i", "i"])
    p.section("bridge", 8, ["bVImaj7", "bIIImaj7", "iv7", "V"], level=0.7)
    p.section("march2", 16, march, key=("E", "minor"))
    p.section("coda", 8, ["bVI", "bVII", "i", "i"], flexible=True, key=("E", "minor"))
    p.loop_from(1)
    tempo = p.fit()

    timp = p.add(gm.preset("timpani", tempo, 47, transpose=-22))
    war = p.add(gm.drum("war drum", tempo, ORCHESTRA_KIT, 35, volume=50))
    cym = p.add(gm.drum("cymbal", tempo, ORCHESTRA_KIT, 57, volume=34, max_seconds=2.0))
    strings = p.add(gm.preset("strings", tempo, 48, volume=44, attack=0.35, release=0.6, attack_from=0.3))
    brass = p.add(gm.preset("brass", tempo, 61, volume=46))
    choir = p.add(gm.preset("choir", tempo, 52, volume=42, attack=0.8, release=1.2, attack_from=0.3))
    low = p.add(gm.preset("cello", tempo, 42, volume=50, max_rate=16000))
    harp = p.add(gm.preset("harp", tempo, 46, volume=40))

    fanfare = Theme(seed=417, style="broad", center=69, low=62, high=81)
    brass_feel = Feel(glide=0.2, scoop=0.35, lay=0.0, swell=True)
    fills = ["x.x.x.x.XrXrXXXX", "X...x.x.XrXrXrrr", "x.xxx.xxXXXXrrrr"]
    for i, s in enumerate(p.sections):
        loud = s.name in ("march", "glory", "march2", "coda")
        pad_part(p.score, s, (STR1, STR2, STR3), strings, center=60, vol=38 if loud else 30,
                 swell=s.name in ("intro", "bridge"))
        if s.name == "intro":
            drums(p.score, s, [(TIMP, timp, 60, "X...............x.......o.o.x.x.")])
            arpeggio(p.score, s.span(4), OSTINATO, harp, "0120" "3210", center=62, vol=30, rate=2)
        if loud:
            # The march gathers: low strings first, the war drum from its fifth bar.
            bass(p.score, s, LOW, low, "R...R.R.R...F..." if s.name != "coda" else "R.R.R.R.R...F.F.", octave=38,
                 gate=3, vol=44)
            drums(p.score, s, [(TIMP, timp, 60, "X.......x...o.o.")], fill=[(TIMP, timp, 60, fills[i % 3])],
                  crash=(CYM, cym, 60, 44))
            drums(p.score, s.span(4 if s.name == "march" else 0), [(DRUM, war, 60, "x..x..x.x..x.x..")])
            arpeggio(p.score, s, OSTINATO, harp, "0102" "3132", center=62, vol=24, rate=2)
        if s.name in ("march", "march2", "coda"):
            realise(p.score, s, BRASS, brass, fanfare, variation=0 if s.name == "march" else i, vol=46,
                    vibrato=0x54, feel=brass_feel)
            realise(p.score, s.span(8 if s.name == "march" else 0), BRASS2, brass, fanfare,
                    variation=0 if s.name == "march" else i, vol=28, transpose=-12, vibrato=0x54, feel=brass_feel)
        if s.name in ("glory", "bridge", "march2"):
            pad_part(p.score, s, (CHOIR1, CHOIR2, CHOIR3), choir, center=72, vol=34, swell=True)
        if s.name == "glory":
            # The brass calls the glory tune, the low strings answer.
            realise(p.score, s, BRASS, brass, Theme(seed=421, style="lyrical", center=74, low=65, high=84),
                    vol=44, vibrato=0x54, feel=brass_feel, response=(BRASS2, low, 40))
        if s.name == "bridge":
            bass(p.score, s, LOW, low, "R" + " " * 15, octave=38, vol=34)
            arpeggio(p.score, s, OSTINATO, harp, "0123" "4543", center=64, vol=30, rate=2)
            drums(p.score, s, [(TIMP, timp, 60, "o" + "." * 15)], fill=[(TIMP, timp, 60, "x.x.x.x.xxxxrrrr")])
    p.take_turns([(DRUM,), (BRASS2,), (OSTINATO,), (CHOIR1, CHOIR2, CHOIR3), (STR3,)], 1, climaxes=("coda",))
    return p

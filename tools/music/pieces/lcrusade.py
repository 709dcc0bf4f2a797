"""Last Crusader: epic orchestral. Strings and choir in D minor, a brass
fanfare theme, timpani and war drums, a glory tune in the relative major, a hushed
bridge that turns to E minor and a broad return there.

Form: intro (horn calls), A (the fanfare), B (glory), A, bridge (towards E minor),
A' and B' a tone higher, coda, whose A major is D minor's dominant: back to the first
A. The hook: a dotted call up a fourth to the tonic, and a climb to the third that
falls back through the tonic onto bVI's root."""
from .. import gm
from ..melody import Feel, Tune, play
from ..parts import arpeggio, bass, drums, pad as pad_part
from ..piece import Piece

FILE = "lcrusade.zav"
TIMP, DRUM, CYM, LOW, STR1, STR2, STR3, STR4, BRASS, BRASS2, OSTINATO, CHOIR1, CHOIR2, CHOIR3 = range(14)
ORCHESTRA_KIT = 48

# D minor, with the major dominant (C#).
HOOK = Tune("A4:3 A4:1 D5:8 C5:2 D5:2 | F5:6 E5:2 D5:4 Bb4:4")
# The answer a step lower over bVII, turning onto the dominant's third.
ANSWER = Tune("G4:3 G4:1 C5:8 Bb4:2 C5:2 | E5:6 D5:2 C#5:4 A4:4")
# The close: up to the octave's fifth over V and down onto the tonic.
CLOSE = Tune("A5:8 G5:2 F5:2 E5:4 | D5:12 r:4")
A_TUNE = HOOK + ANSWER + HOOK + CLOSE
A_CHORDS = ["i", "bVI", "bVII", "V", "i", "iv", "V", "i"]
# A tone higher the close climbs the dominant seventh instead, the top staying in the brass's range.
A2_TUNE = A_TUNE.transposed(2).part(0, 6) + Tune("D#5:4 F#5:4 A5:4 G5:2 F#5:2 | E5:12 r:4")

# The glory tune: broken chords climbing to long notes, each answered by a step down,
# a suspension over the dominant.
GLORY = Tune("A4:4 C5:4 F5:8 | E5:6 D5:2 C5:8 | Bb4:4 D5:4 F5:8 | E5:6 D5:2 C5:8 | "
             "Bb4:4 D5:4 G5:8 | F5:6 E5:2 D5:8 | D5:8 C#5:8 | E5:8 C#5:4 A4:4")
GLORY_CHORDS = ["bIII", "bVII", "bVI", "bIII", "iv", "bVI", "Vsus4 V", "V7"]

# The intro's horn calls: the hook's first gesture, answered by the dominant's third.
CALLS = Tune("A4:3 A4:1 D5:12 | r:16 | A4:3 A4:1 D5:8 C5:2 D5:2 | C#5:16 | "
             "A4:3 A4:1 D5:12 | r:16 | Bb4:3 Bb4:1 D5:12 | C#5:8 E5:8")
# The bridge's distant calls, already in E minor.
FAR_CALLS = Tune("B4:3 B4:1 E5:12 | r:16 | r:16 | r:16 | B4:3 B4:1 E5:8 D5:2 E5:2 | C5:16")
BRIDGE_CHORDS = ["bVImaj7", "bIIImaj7", "iv7", "V", "bVImaj7", "iv7", "iim7b5", "V7"]

# The coda in E minor: the hook twice with an answer rising to the dominant, the tonic,
# then A major, which leads home to D minor.
CODA_TUNE = HOOK.transposed(2) + Tune("A4:3 A4:1 C5:8 B4:2 C5:2 | D#5:6 E5:2 F#5:8") \
    + HOOK.transposed(2) + Tune("A4:3 A4:1 C5:8 B4:2 C5:2 | B4:4 D#5:4 F#5:8") \
    + Tune("B4:4 E5:4 G5:8 | E5:16 | C#5:8 E5:8 | A4:12 r:4")
CODA_CHORDS = ["i", "bVI", "iv", "V", "i", "bVI", "iv", "V", "i", "i", "IV", "IV"]

TIMP_FILLS = {"A": "x.x.x.x.XrXrXXXX", "B": "X...x.x.XrXrXrrr", "A'": "x.xxx.xxXXXXrrrr",
              "B'": "X...x.x.XrXrXrrr", "coda": "x.x.x.x.XrXrXXXX"}


def compose():
    p = Piece(FILE, "D", "minor", 88, channels=14)
    p.pan({TIMP: 112, DRUM: 148, CYM: 176, LOW: 120, BRASS: 150, BRASS2: 104, OSTINATO: 76, CHOIR1: 72, CHOIR2: 128, CHOIR3: 184})
    e_minor = ("E", "minor")
    p.section("intro", 8, ["i", "i", "bVI", "V"], level=0.72)
    p.section("A", 8, A_CHORDS, level=0.88)
    p.section("B", 8, GLORY_CHORDS)
    p.section("A", 8, A_CHORDS, level=0.88)
    p.section("bridge", 8, BRIDGE_CHORDS, level=0.7, key=e_minor)
    p.section("A'", 8, A_CHORDS, key=e_minor)
    p.section("B'", 8, GLORY_CHORDS, key=e_minor)
    p.section("coda", 12, CODA_CHORDS, flexible=True, key=e_minor)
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

    brass_feel = Feel(glide=0.2, scoop=0.35, lay=0.0, swell=True)
    for s in p.sections:
        loud = s.name not in ("intro", "bridge")
        pad_part(p.score, s, (STR1, STR2, STR3), strings, center=60, vol=38 if loud else 30,
                 swell=s.name in ("intro", "bridge"), lift=s.name in ("intro", "B"))
        if s.name == "intro":
            drums(p.score, s, [(TIMP, timp, 60, "X...............x.......o.o.x.x.")])
            arpeggio(p.score, s.span(4), OSTINATO, harp, "0120" "3210", center=62, vol=30, rate=2)
            play(p.score, s, BRASS, brass, CALLS, vol=34, vibrato=0x54, feel=brass_feel)
        if loud:
            # The march gathers: low strings first, the war drum from the theme's fifth bar.
            bass(p.score, s, LOW, low, "R...R.R.R...F..." if s.name != "coda" else "R.R.R.R.R...F.F.", octave=38,
                 gate=3, vol=44)
            drums(p.score, s, [(TIMP, timp, 60, "X.......x...o.o.")], fill=[(TIMP, timp, 60, TIMP_FILLS[s.name])],
                  crash=(CYM, cym, 60, 44))
            drums(p.score, s.span(4 if s.name == "A" else 0), [(DRUM, war, 60, "x..x..x.x..x.x..")])
            arpeggio(p.score, s, OSTINATO, harp, "0102" "3132", center=62, vol=24, rate=2)
        if s.name in ("A", "A'"):
            play(p.score, s, BRASS, brass, A_TUNE if s.name == "A" else A2_TUNE, vol=46, vibrato=0x54,
                 feel=brass_feel)
            # The low brass doubles the second half, the whole theme in the return.
            first = 4 if s.name == "A" else 0
            tune = A_TUNE if s.name == "A" else A2_TUNE
            play(p.score, s.span(first), BRASS2, brass, tune.part(first), vol=28, transpose=-12, vibrato=0x54,
                 feel=brass_feel)
        if s.name in ("B", "B'"):
            play(p.score, s, BRASS, brass, GLORY if s.name == "B" else GLORY.transposed(2), vol=44,
                 vibrato=0x54, feel=brass_feel)
        if s.name == "B'":
            # The glory tune's return gains the low strings an octave under.
            play(p.score, s, BRASS2, low, GLORY.transposed(2 - 12), vol=34, vibrato=0x54, feel=brass_feel)
        if s.name in ("B", "bridge", "A'", "B'", "coda"):
            pad_part(p.score, s, (CHOIR1, CHOIR2, CHOIR3), choir, center=64, vol=34 if s.name != "bridge" else 26,
                     swell=True)
        if s.name == "bridge":
            bass(p.score, s, LOW, low, "R" + " " * 15, octave=38, vol=34)
            arpeggio(p.score, s, OSTINATO, harp, "0123" "4543", center=64, vol=30, rate=2)
            drums(p.score, s, [(TIMP, timp, 60, "o" + "." * 15)], fill=[(TIMP, timp, 60, "x.x.x.x.xxxxrrrr")])
            play(p.score, s, BRASS, brass, FAR_CALLS, vol=30, vibrato=0x54, feel=brass_feel)
        if s.name == "coda":
            play(p.score, s, BRASS, brass, CODA_TUNE, vol=46, vibrato=0x54, feel=brass_feel)
    p.take_turns([(DRUM,), (BRASS2,), (OSTINATO,), (CHOIR1, CHOIR2, CHOIR3), (STR3,)], 1, climaxes=("B'", "coda"))
    return p

"""Toots: jazz rock. Extended chords on electric piano, a syncopated-then-walking
bass, ride cymbal time, a tenor head and an overdriven guitar solo chorus.

Form: intro, then the head as A A' B A (the turnaround A, A' closing home, a bridge
round the circle of fifths), the guitar's chorus over its own changes, the head's
A again and a tag where horn and guitar trade the hook, back to the first A. The
hook: a minor arpeggio up to the third and a fall through the blue fifth."""
from .. import gm
from ..melody import Feel, Tune, play
from ..parts import bass, drums, stabs, walking_bass
from ..piece import Piece

FILE = "toots.zav"
KICK, SNARE, RIDE, HAT, BASS, EP1, EP2, EP3, EP4, HEAD, HEAD2, SOLO, CRASH = range(13)
JAZZ_KIT = 32

# Bb dorian: Bb C Db Eb F G Ab; E is the blue fifth, D the major third of the bridge's Bb7.
HOOK = Tune("r:2 F4:2 Ab4:2 Bb4:2 Db5:4 C5:2 Bb4:2 | Ab4:2 G4:2 E4:2 Eb4:2 r:2 G4:6")
# The same call again, then down the chromatic steps onto the IV chord's root.
AGAIN = HOOK.ending(Tune("Ab4:2 G4:2 F4:2 E4:2 Eb4:8"))
# Over bVI and the altered dominant: down the major seventh chord, up through #9 and 3.
TURN = Tune("r:2 Db5:2 Bb4:2 Gb4:2 F4:8 | E4:2 F4:2 Ab4:2 A4:2 C5:4 A4:2 F4:2")
# The turnaround: i to IV, then a minor ii-V climbing chromatically to the dominant's third.
AROUND = Tune("Bb4:4 Db5:2 Bb4:2 G4:4 Bb4:2 C5:2 | C5:2 Bb4:2 Gb4:2 Eb4:2 E4:2 F4:2 A4:4")
# A' closes: the ii-V in one bar and the tonic held.
HOME = Tune("C5:2 Bb4:2 Gb4:2 Eb4:2 E4:2 F4:2 A4:2 C5:2 | Bb4:10 r:6")
A_TUNE = HOOK + AGAIN + TURN + AROUND
A2_TUNE = A_TUNE.ending(HOME)
A_CHORDS = ["i9", "IV7", "i9", "IV7", "bVImaj7", "V7#9", "i9 IV7", "iim7b5 V7b9"]
A2_CHORDS = A_CHORDS[:6] + ["iim7b5 V7b9", "i9"]

# The bridge walks round the circle of fifths from a bright Bb7; each two bars a long
# note falls by step, then climbs back in eighths, the same shape a fourth lower each time.
B_TUNE = Tune("D5:6 C5:2 Bb4:2 Ab4:2 F4:4 | Gb4:8 r:2 Bb4:2 Db5:2 Eb5:2 | "
              "C5:6 Bb4:2 Ab4:2 Gb4:2 Eb4:4 | F4:8 r:2 Ab4:2 C5:2 Db5:2 | "
              "Db5:6 Bb4:2 Ab4:2 Gb4:2 F4:4 | Eb4:8 r:2 Gb4:2 Bb4:2 C5:2 | "
              "Eb5:4 Db5:2 C5:2 A4:4 Gb4:4 | F4:2 Ab4:2 A4:2 C5:2 Eb5:4 r:4")
B_CHORDS = ["I7", "iv7", "bVII7", "bIIImaj7", "bVImaj7", "iim7b5", "V7b9", "V7#9"]

# The guitar's chorus: four phrases, blue fifths and chromatic passing notes, the third
# phrase spelling the ii-V's down the circle, the last running back into the head.
SOLO_TUNE = Tune("r:4 F5:2 Ab5:2 Bb5:4 Ab5:2 F5:2 | E5:2 Eb5:2 Db5:2 Bb4:2 Db5:8 | "
                 "r:2 Bb4:2 Db5:2 D5:2 Eb5:2 F5:2 G5:4 | F5:2 Eb5:2 Db5:2 C5:2 Bb4:8 | "
                 "Db5:3 Db5:1 Db5:2 Bb4:2 Db5:2 Eb5:2 E5:2 F5:2 | Ab5:4 F5:2 Ab5:2 Bb5:6 r:2 | "
                 "Bb5:2 Ab5:2 F5:2 Db5:2 Bb4:2 Db5:2 F5:4 | Ab5:2 A5:2 F5:2 Eb5:2 C5:2 A4:2 C5:4 | "
                 "Bb4:2 Db5:2 Eb5:2 Gb5:2 Bb5:4 Gb5:4 | Gb5:2 F5:2 Eb5:2 C5:2 B4:2 C5:2 Eb5:4 | "
                 "F5:6 Eb5:2 C5:2 Db5:2 F5:4 | Bb5:4 Ab5:2 F5:2 Db5:8 | "
                 "C5:2 Eb5:2 Gb5:2 Bb5:2 Ab5:2 Gb5:2 Eb5:2 C5:2 | A4:2 C5:2 Eb5:2 Gb5:2 E5:2 F5:2 A5:4 | "
                 "Bb5:8 Ab5:2 F5:2 Db5:4 | Ab5:2 E5:2 Eb5:2 C5:2 A4:4 r:4")
SOLO_CHORDS = ["i7", "i7", "IV9", "IV9", "i7", "i7", "bVImaj7", "V7#9",
               "iv7", "bVII7", "bIIImaj7", "bVImaj7", "iim7b5", "V7b9", "i7", "V7#9"]

# The tag: the horn calls the hook, the guitar answers it an octave up, the horn climbs
# over bVI and bVII, the guitar runs down the ii-V back into the head.
TAG_CHORDS = ["i9", "IV7", "i9", "IV7", "bVImaj7", "bVII7", "iim7b5", "V7b9"]
TAG_HORN = HOOK + Tune("r:16 | r:16") + Tune("r:2 Db5:2 Bb4:2 Gb4:2 F4:8 | Eb4:2 Gb4:2 Ab4:2 C5:2 Eb5:4 C5:4")
TAG_GUITAR = Tune("r:16 | r:16") + HOOK.transposed(12) + Tune("r:16 | r:16") \
    + Tune("C6:2 Bb5:2 Gb5:2 Eb5:2 C5:2 Eb5:2 Gb5:2 Bb5:2 | A5:2 Gb5:2 Eb5:2 C5:2 A4:4 r:4")

SNARE_FILLS = {"A": "x.xgx.xgXxXxXrrr", "A'": "X..gx.gxX.xgXXrr", "B": "..xgXgx.xXgXxrrr",
               "solo": "X..gx.gxX.xgXXrr", "tag": "x.xgx.xgXxXxXrrr"}
RIDES = {"solo": "x..xx.o.x..xx.ox", "B": "x.......x...o...", "tag": "x..xx.o.x...x.o."}


def compose():
    p = Piece(FILE, "Bb", "dorian", 136, channels=13)
    p.pan({KICK: 128, SNARE: 116, RIDE: 172, HAT: 96, BASS: 128, EP1: 68, EP2: 92, EP3: 116, EP4: 140, HEAD: 150, HEAD2: 184, SOLO: 112, CRASH: 88})
    p.section("intro", 4, ["i9", "IV7", "i9", "V7"], level=0.8)
    p.section("A", 8, A_CHORDS, level=0.9)
    p.section("A'", 8, A2_CHORDS, level=0.9)
    p.section("B", 8, B_CHORDS, level=0.82)
    p.section("A", 8, A_CHORDS, level=0.9)
    p.section("solo", 16, SOLO_CHORDS)
    p.section("A", 8, A_CHORDS, level=0.9)
    p.section("tag", 8, TAG_CHORDS, flexible=True, level=0.95)
    p.loop_from(1)
    tempo = p.fit()
    p.groove((7, 7, 5, 5))

    kick = p.add(gm.drum("kick", tempo, JAZZ_KIT, 36, volume=52))
    snare = tuple(p.add(i) for i in gm.layered("snare", tempo, JAZZ_KIT, 38, volume=50))
    ride = p.add(gm.drum("ride", tempo, JAZZ_KIT, 51, volume=30))
    hat = p.add(gm.drum("pedal hat", tempo, JAZZ_KIT, 44, volume=30))
    bass_i = p.add(gm.preset("fretless", tempo, 35, volume=56, max_rate=11025))
    ep = p.add(gm.preset("electric piano", tempo, 4, volume=44))
    horn = p.add(gm.preset("tenor sax", tempo, 66, volume=46))
    guitar = p.add(gm.preset("drive guitar", tempo, 29, volume=40))
    crash = p.add(gm.drum("crash", tempo, JAZZ_KIT, 49, volume=32))

    horn_feel = Feel(glide=0.2, scoop=0.5, lay=0.1)
    solo_feel = Feel(glide=0.45, scoop=0.3, lay=0.2)
    for s in p.sections:
        if s.name == "intro":
            drums(p.score, s, [(KICK, kick, 60, "x......."), (HAT, hat, 60, "....o.......o...")],
                  fill=[(SNARE, snare, 60, "........x.xgXrrr")])
        else:
            drums(p.score, s, [(KICK, kick, 60, "X.....x...x....." if s.name != "B" else "X.......x......."),
                               (SNARE, snare, 60, "....X..g.g..X.g." if s.name != "B" else "....g.......X..."),
                               (RIDE, ride, 60, RIDES.get(s.name, "x...x.o.x...x.o.")),
                               (HAT, hat, 60, "....o.......o...")],
                  fill=[(SNARE, snare, 60, SNARE_FILLS[s.name])], crash=(CRASH, crash, 60, 36))
        if s.name in ("solo", "B"):
            walking_bass(p.score, s, BASS, bass_i, octave=36, vol=50)
        else:
            bass(p.score, s, BASS, bass_i, "R..R..F.R.O..SN.", octave=36, gate=2, vol=50)
        stabs(p.score, s, (EP1, EP2, EP3, EP4), ep, "x.....x...x..." + ".." if s.name != "B" else "x.......x.......",
              center=62, vol=34, gate=None)
        if s.name in ("A", "A'"):
            play(p.score, s, HEAD, horn, A_TUNE if s.name == "A" else A2_TUNE, vol=42, vibrato=0x43,
                 feel=horn_feel)
        if s.name in ("A", "A'"):
            # The guitar doubles the head an octave up, the fusion band's unison.
            play(p.score, s, SOLO, guitar, A_TUNE if s.name == "A" else A2_TUNE, vol=30, transpose=12,
                 vibrato=0x64, feel=solo_feel)
        if s.name == "A'":
            # A second tenor a fourth under the first, the head's one harmonised statement.
            play(p.score, s, HEAD2, horn, A2_TUNE, vol=26, transpose=-5, vibrato=0x43, feel=horn_feel)
        if s.name == "B":
            play(p.score, s, HEAD, horn, B_TUNE, vol=42, vibrato=0x43, feel=horn_feel)
        if s.name == "solo":
            play(p.score, s, SOLO, guitar, SOLO_TUNE, vol=40, vibrato=0x64, feel=solo_feel)
        if s.name == "tag":
            play(p.score, s, HEAD, horn, TAG_HORN, vol=42, vibrato=0x43, feel=horn_feel)
            play(p.score, s, SOLO, guitar, TAG_GUITAR, vol=40, vibrato=0x64, feel=solo_feel)
    p.take_turns([(RIDE,), (HAT,), (HEAD2,), (EP1, EP2, EP3, EP4)], 1, climaxes=("A'", "tag"))
    return p

"""Labyrinth: progressive house. A winding arpeggio that turns through the
chords like corridors, offbeat bass, plucked stabs, and a long build.

Form: intro, A (the hook on the saw lead), B (a longer line over a circle of
fifths), break, build, A, B' (the whole band, closing home), outro, and back to
A. The hook: three-three-two syncopation circling the fifth of A minor, then a
bar that falls through F major to its third."""
from .. import gm
from ..melody import Feel, Tune, play
from ..parts import arpeggio, bass, drums, pad as pad_part, stabs, swell
from ..piece import Piece

FILE = "labyrint.zav"
KICK, CLAP, HAT, OHAT, BASS, ARP, ARP_ECHO, STAB1, STAB2, STAB3, STAB4, LEAD, FX = range(13)
ELECTRONIC_KIT = 24

# Over Am and F.
HOOK = Tune("E5:3 E5:3 D5:2 C5:3 D5:3 E5:2 | F5:3 E5:3 C5:2 A4:8")
# Over C and G: the hook's first bar again, then down the G chord and back up towards the hook.
ANSWER = Tune("E5:3 E5:3 D5:2 C5:3 D5:3 E5:2 | D5:3 B4:3 G4:2 B4:4 D5:4")
# Over Dm and E: the first bar a step higher, then a half close on the leading tone.
TO_DOMINANT = Tune("F5:3 F5:3 E5:2 D5:3 E5:3 F5:2 | E5:3 D5:3 B4:2 G#4:8")
# Over Dm-E and Am: the full close.
HOME = Tune("F5:3 E5:3 D5:2 B4:4 G#4:4 | A4:16")
THEME = HOOK + ANSWER + HOOK + TO_DOMINANT + HOOK + ANSWER + HOOK + HOME
THEME_PROGRESSION = ["i", "bVI", "bIII", "bVII", "i", "bVI", "iv", "V",
                     "i", "bVI", "bIII", "bVII", "i", "bVI", "iv V", "i"]

# The second theme climbs the circle of fifths in long notes, two bars and their sequence a step down.
CIRCLE = Tune("A4:4 D5:4 F5:6 E5:2 | D5:4 B4:4 G4:8 | G4:4 C5:4 E5:6 D5:2 | C5:4 A4:4 F4:8")
TURN = Tune("B4:4 D5:4 F5:4 A5:4 | G#5:6 F5:2 E5:4 D5:4")
SECOND = CIRCLE + TURN + Tune("C5:4 B4:4 A4:8 | r:12 G#4:4") + CIRCLE + TURN \
    + Tune("C5:4 A4:4 F4:8 | G4:4 B4:4 D5:8")
SECOND_PROGRESSION = ["iv7", "bVII", "bIIImaj7", "bVImaj7", "iim7b5", "V7", "i", "i",
                      "iv7", "bVII", "bIIImaj7", "bVImaj7", "iim7b5", "V7", "bVI", "bVII"]
# The last time the second theme goes home instead of turning away.
SECOND_HOME = SECOND.ending(Tune("C5:4 B4:4 A4:8 | A4:16"))
SECOND_HOME_PROGRESSION = SECOND_PROGRESSION[:14] + ["i", "i"]

BREAK = Tune("A4:8 C5:8 | D5:8 B4:8 | C5:12 B4:4 | A4:16 | F5:8 E5:4 D5:4 | D5:8 B4:8 | E5:8 G5:8 | E5:8 Bb4:8"
             " | C5:8 A4:4 E5:4 | D5:8 B4:8 | A4:8 F4:8 | G4:16")
BREAK_PROGRESSION = ["bVImaj7", "bVII", "i", "i", "iv7", "bVII", "bIIImaj7", "III7",
                     "bVImaj7", "bVII", "iv7", "bVII"]


def compose():
    p = Piece(FILE, "A", "minor", 124, channels=13)
    p.pan({KICK: 128, CLAP: 120, HAT: 168, OHAT: 92, BASS: 128, ARP: 76, ARP_ECHO: 192, LEAD: 140, FX: 112})
    walk = ["i", "i", "bVI", "bVI", "bIII", "bIII", "bVII", "bVII"]
    p.section("intro", 16, walk, level=0.78)
    p.section("A", 16, THEME_PROGRESSION)
    p.section("B", 16, SECOND_PROGRESSION, level=0.9)
    p.section("break", 12, BREAK_PROGRESSION, level=0.72)
    p.section("build", 8, ["i", "i", "bVI", "bVI", "bVII", "bVII", "V", "Vsus4 V"], level=0.85)
    p.section("A", 16, THEME_PROGRESSION)
    p.section("B'", 16, SECOND_HOME_PROGRESSION, level=0.95)
    # Eleven bars once the tempo is fitted: the last a bVII that steps up into A.
    p.section("outro", 8, ["i", "bVI", "bIII", "bVII", "i", "bVI", "iv", "V", "i", "bVI", "bVII", "bVII"],
              flexible=True, level=0.85)
    p.loop_from(1)
    tempo = p.fit()

    kick = p.add(gm.drum("kick", tempo, ELECTRONIC_KIT, 36))
    clap = p.add(gm.drum("clap", tempo, ELECTRONIC_KIT, 39, volume=48))
    hat = p.add(gm.drum("hat", tempo, ELECTRONIC_KIT, 42, volume=34))
    ohat = p.add(gm.drum("open hat", tempo, ELECTRONIC_KIT, 46, volume=38))
    sub = p.add(gm.preset("bass", tempo, 39, volume=56, max_rate=11025))
    pl = p.add(gm.preset("pluck", tempo, 5, volume=40))
    stab = p.add(gm.preset("chord stab", tempo, 90, volume=40))
    lead = p.add(gm.preset("saw lead", tempo, 81, volume=44))
    pad_i = p.add(gm.preset("pad", tempo, 89, volume=42, attack=1.0, release=1.5, attack_from=0.3))
    riser = p.add(gm.preset("reverse cymbal", tempo, 119, volume=40, transpose=12))
    crash = p.add(gm.drum("crash", tempo, ELECTRONIC_KIT, 49, volume=36))

    lead_feel = Feel(glide=0.4, scoop=0.3, lay=0.1)
    for s in p.sections:
        grooving = s.name in ("A", "B", "B'")
        # The intro builds a layer every four bars: kick, hats, bass, then the arpeggio's echo.
        if s.name != "break":
            drums(p.score, s, [(KICK, kick, 60, "X...x...X...x...")],
                  crash=(FX, crash, 60, 40) if grooving else None)
            bass(p.score, s.span(8 if s.name == "intro" else 0), BASS, sub,
                 "..R...R...R...RO" if s.name != "intro" else "..R...R...R...R.", octave=33, gate=2, vol=52)
        drums(p.score, s.span(4 if s.name == "intro" else 0),
              [(HAT, hat, 60, "x.o.x.o.x.o.x.ox" if s.name != "intro" else "o.g.o.g.o.g.o.g."),
               (OHAT, ohat, 60, "..x...x...x...x." if s.name not in ("intro", "break") else "................")])
        if s.name not in ("intro", "break", "build"):
            drums(p.score, s, [(CLAP, clap, 60, "....x.......x...")], fill=[(CLAP, clap, 60, "....x.......x.xo")])
        if s.name == "build":
            drums(p.score, s, [(CLAP, clap, 60, "....o.......o...")],
                  fill=[(CLAP, clap, 60, "x.x.x.x.x.x.x.x.xxxxxxxxXXXXrrrr")], fill_bars=2)
            swell(p.score, s, FX, riser, 48, vol_from=16)
        arpeggio(p.score, s, ARP, pl, "0123" "4321" "0241" "3524", center=66, vol=32 if s.name != "intro" else 24,
                 rate=1 if s.name in ("A", "B'", "build") else 2)
        arpeggio(p.score, s.span(12 if s.name == "intro" else 0), ARP_ECHO, pl, "...0123" "4321" "0241" "3524" "0",
                 center=66, vol=14, rate=1)
        if grooving or s.name == "outro":
            stabs(p.score, s, (STAB1, STAB2, STAB3, STAB4), stab,
                  "..x..x....x..x.." if s.name == "A" else "..x..x..x.x..x.x", center=62, vol=36, gate=2)
        if s.name in ("break", "build"):
            pad_part(p.score, s, (STAB1, STAB2, STAB3), pad_i, center=62, vol=38, swell=s.name == "break")
        if s.name == "A":
            play(p.score, s, LEAD, lead, THEME, vol=42, vibrato=0x54, feel=lead_feel)
        if s.name in ("B", "B'"):
            play(p.score, s, LEAD, lead, SECOND if s.name == "B" else SECOND_HOME, vol=40, vibrato=0x54,
                 feel=lead_feel)
        if s.name == "break":
            play(p.score, s, LEAD, lead, BREAK, vol=40, vibrato=0x54, feel=lead_feel)
        if s.name == "outro":
            # The hook once more on the pluck, softer, as the band thins out.
            play(p.score, s, LEAD, pl, HOOK + ANSWER, vol=34, vibrato=0, feel=lead_feel)
    p.take_turns([(HAT, OHAT), (ARP, ARP_ECHO), (STAB1, STAB2, STAB3, STAB4), (FX,)], 2, climaxes=("B'",))
    return p

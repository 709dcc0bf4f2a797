"""Inborn: techno. A hard four-to-the-floor, a hypnotic two-bar riff that
follows the chords down its dub echo, industrial hats and a dark stab chord
that opens slowly.

Form: intro (the riff enters halfway), A (the riff, a fourth up over iv),
B (a slow swelling line over moving chords), break, A, B' (the stab answers
the line), outro, and back to A. The hook: the riff, root and minor third
stabbed in sixteenths, the first bar reaching up to the seventh, the second
falling back through the sixth."""
from .. import gm
from ..melody import Feel, Tune, play
from ..parts import arpeggio, bass, drums, stabs, swell
from ..piece import Piece

FILE = "inborn.zav"
KICK, CLAP, HAT, OHAT, RIDE, BASS, SEQ, SEQ_ECHO, STAB1, STAB2, LEAD, FX, ANSWER = range(13)
TR808_KIT = 25

# Over Gm, Gm.
HOOK = Tune("G3:2 r:1 G3:1 Bb3:2 G3:1 D4:1 r:2 G3:2 F4:2 D4:2 | G3:2 r:1 G3:1 Bb3:2 G3:1 C4:1 r:2 Bb3:2 A3:2 F3:2")
# The same figure in major over Eb and F, the seventh on top.
TURN = Tune("Eb3:2 r:1 Eb3:1 G3:2 Eb3:1 Bb3:1 r:2 Eb3:2 D4:2 Bb3:2 | F3:2 r:1 F3:1 A3:2 F3:1 C4:1 r:2 F3:2 Eb4:2 C4:2")
# Over Cm and D: the half close, up to the dominant's seventh.
CLOSE = HOOK.transposed(5).part(0, 1) + Tune("D4:2 r:1 D4:1 F#4:2 D4:1 A4:1 r:2 D4:2 C5:2 A4:2")
RIFF = HOOK + HOOK.transposed(5) + HOOK + TURN + HOOK + HOOK.transposed(5) + TURN + CLOSE
RIFF_PROGRESSION = ["i", "i", "iv", "iv", "i", "i", "bVI", "bVII",
                    "i", "i", "iv", "iv", "bVI", "bVII", "iv", "V"]

# The sweeping line: long notes from the fifth down, a four-bar phrase sung twice, the second
# time over bII instead of iv, then a climb to the leading tone and home.
PHRASE = Tune("D5:12 C5:4 | Bb4:16 | C5:8 Eb5:8 | D5:8 C5:4 A4:4")
LINE = PHRASE * 2 + Tune("G4:8 Bb4:8 | A4:8 C5:8 | D5:16 | Eb5:8 C5:8 | Bb4:16 | C5:8 Eb5:8 | D5:8 A4:4 F#4:4"
                         " | G4:16")
LINE_PROGRESSION = ["i", "bVI", "iv", "V", "i", "bVI", "bII", "V",
                    "bVI", "bVII", "i", "iv", "bVI", "bII", "V", "i"]
# The stab's answer in B': a bar's rest, then the line's turns an octave down, one bar behind.
ANSWER_LINE = Tune("r:16") + LINE.part(0, 15).transposed(-12)

# The line's bars again over new chords, the phrase's close on D at the end.
BREAK = Tune("Bb4:16 | C5:8 Eb5:8 | D5:16 | C5:8 A4:8 | Bb4:16 | C5:8 Eb5:8 | C5:8 Eb5:8 | D5:8 C5:4 A4:4")
BREAK_PROGRESSION = ["bVI", "iv7", "bIII", "bVII", "bVI", "iv7", "bII", "V"]


def compose():
    p = Piece(FILE, "G", "minor", 132, channels=13)
    p.pan({KICK: 128, CLAP: 120, HAT: 164, OHAT: 96, RIDE: 184, BASS: 128, SEQ: 84, SEQ_ECHO: 196, STAB1: 88, STAB2: 168, LEAD: 136, FX: 100, ANSWER: 60})
    p.section("intro", 16, ["i", "i", "i", "i", "i", "i", "bVI", "bVII"], level=0.78)
    p.section("A", 16, RIFF_PROGRESSION, level=0.9)
    p.section("B", 16, LINE_PROGRESSION)
    p.section("break", 8, BREAK_PROGRESSION, level=0.72)
    p.section("A", 16, RIFF_PROGRESSION, level=0.9)
    p.section("B'", 16, LINE_PROGRESSION)
    p.section("outro", 12, ["i", "i", "iv", "iv", "i", "i", "bVI", "bVII", "i", "i", "iv", "bVII"],
              flexible=True, level=0.85)
    p.loop_from(1)
    tempo = p.fit()

    kick = p.add(gm.drum("kick", tempo, TR808_KIT, 36))
    clap = p.add(gm.drum("clap", tempo, TR808_KIT, 39, volume=42))
    hat = p.add(gm.drum("hat", tempo, TR808_KIT, 42, volume=34))
    ohat = p.add(gm.drum("open hat", tempo, TR808_KIT, 46, volume=36))
    ride = p.add(gm.drum("ride", tempo, TR808_KIT, 51, volume=24))
    bass_i = p.add(gm.preset("synth bass", tempo, 38, volume=56, max_rate=11025))
    seq = p.add(gm.preset("sequence", tempo, 87, volume=38))
    stab = p.add(gm.preset("dub stab", tempo, 90, volume=40))
    lead = p.add(gm.preset("sweep lead", tempo, 95, volume=42, attack=0.4, release=0.8, attack_from=0.3))
    riser = p.add(gm.preset("reverse cymbal", tempo, 119, volume=38, transpose=12))

    drone = Feel(glide=0.6, scoop=0.3, lay=0.0, swell=True, glide_seconds=0.2)
    riff_feel = Feel(glide=0.0, scoop=0.0, lay=0.0)
    dub = (SEQ_ECHO, 3, 0.4, 196)
    fills = {"A": "....x.......xrrr", "B": "....x...x.x.xxrr", "B'": "....x...x.x.xxrr",
             "break": "..x.x.x.xxxxrrrr", "outro": "....x.......xrrr"}
    for s in p.sections:
        theme = s.name in ("B", "B'")
        if s.name != "break":
            drums(p.score, s, [(KICK, kick, 60, "X...X...X...X...")])
            bass(p.score, s.span(8 if s.name == "intro" else 0), BASS, bass_i,
                 "..R...R.r.R...R." if s.name != "intro" else "..R...R...R...R.", octave=31, gate=2, vol=50)
        else:
            swell(p.score, s, FX, riser, 48, vol_from=12)
        drums(p.score, s.span(4 if s.name == "intro" else 0),
              [(HAT, hat, 60, "..x...x...x...x." if s.name == "intro" else "x.x.xox.x.xoxxx."),
               (OHAT, ohat, 60, "..o...o...o...o." if s.name != "intro" else "................")])
        if s.name != "intro":
            drums(p.score, s, [(CLAP, clap, 60, "....x.......x...")], fill=[(CLAP, clap, 60, fills[s.name])])
            # The ride joins halfway through the riff.
            drums(p.score, s.span(8 if s.name == "A" else 0), [(RIDE, ride, 60, "..o...o...o...o.")])
        if s.name == "intro":
            # The sequence ticks over the tonic, then the riff takes over; its echo waits for A.
            arpeggio(p.score, s.span(0, 8), SEQ, seq, "0.02.10.3.02.1.3", center=58, vol=34, rate=1, gate=1)
            arpeggio(p.score, s.span(0, 8), SEQ_ECHO, seq, "...0.02.10.3.02.", center=58, vol=14, rate=1, gate=1)
            play(p.score, s, SEQ, seq, HOOK * 3 + TURN, start_bar=8, vol=36, vibrato=0, feel=riff_feel)
        if s.name in ("A", "outro"):
            riff = RIFF if s.name == "A" else HOOK + HOOK.transposed(5) + HOOK + TURN + HOOK \
                + HOOK.transposed(5).part(0, 1) + TURN.part(1)
            # Whatever echoed or swelled before stops as the riff comes in.
            p.score.off(SEQ_ECHO, s.start)
            p.score.off(LEAD, s.start)
            play(p.score, s, SEQ, seq, riff, vol=38, vibrato=0, echo=dub, feel=riff_feel)
        if theme or s.name == "break":
            order = "0.12.03.1.20.3.1" if theme else "0.02.10.3.02.1.3"
            arpeggio(p.score, s, SEQ, seq, order, center=58, vol=34, rate=1, gate=1)
            arpeggio(p.score, s, SEQ_ECHO, seq, "..." + order[:13], center=58, vol=14, rate=1, gate=1)
            # In the break the stabs leave the last bar to the riser.
            stabs(p.score, s if theme else s.span(0, 7), (STAB1, STAB2), stab,
                  "x.....x.....x..." if theme else "x.......x.......", center=60, vol=32, gate=4)
        if theme:
            play(p.score, s, LEAD, lead, LINE, vol=36, vibrato=0x44, tie=True, feel=drone)
        if s.name == "B'":
            play(p.score, s, ANSWER, stab, ANSWER_LINE, vol=30, vibrato=0, tie=True, feel=drone)
        if s.name == "break":
            play(p.score, s, LEAD, lead, BREAK, vol=36, vibrato=0x44, tie=True, feel=drone)
    p.take_turns([(CLAP,), (HAT, OHAT), (RIDE,), (SEQ_ECHO,), (STAB1, STAB2), (FX,), (ANSWER,)], 4,
                 climaxes=("B'",))
    return p

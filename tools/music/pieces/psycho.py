"""Psycho: psychedelic trance, fast and driving. Rolling bass between the kicks,
an acid riff, a phrygian lead with dotted echo, a breakdown and a snare-roll build.

Form: intro, A (acid riff), B (lead theme), break, build, A, B' (the acid joins
the lead), outro, and back to A. The hook: a bar that circles the tonic in
sixteenths and a bar that climbs to the octave's third and falls back."""
from .. import gm
from ..melody import Feel, Tune, play
from ..parts import arpeggio, bass, drums, pad as pad_part, swell
from ..piece import Piece

FILE = "psycho.zav"
KICK, BASS, HAT, OHAT, CLAP, LEAD, ECHO, ARP, PAD1, PAD2, PAD3, FX = range(12)
POWER_KIT = 16
ELECTRONIC_KIT = 24

# F# phrygian: F# G A B C# D E.
HOOK = Tune("F#4:2 F#4:1 A4:1 C#5:2 F#4:2 A4:2 G4:1 F#4:1 E4:2 F#4:2 | G4:3 B4:3 E5:2 D5:4 B4:4")
# The answer: the hook's first bar over D, then down to the phrygian second (G) that pulls home.
ANSWER = Tune("F#4:2 F#4:1 A4:1 D5:2 F#4:2 A4:2 G4:1 F#4:1 E4:2 D4:2 | G4:3 B4:3 D5:2 B4:4 G4:4")
# Second answer: into the borrowed major dominant (C#, with E# and G#), a half close.
TO_DOMINANT = Tune("F#4:2 F#4:1 A4:1 D5:2 F#4:2 A4:2 G4:1 F#4:1 E4:2 D4:2 | G#4:3 F4:1 G#4:4 C#5:8")
# The middle: long notes over Bm, Em, A, D.
LONG = Tune("B4:8 D5:4 C#5:4 | B4:4 A4:4 G4:8 | A4:8 C#5:4 E5:4 | D5:12 r:4")
HOME = Tune("G4:3 B4:3 D5:2 C#5:4 A4:4 | F#4:16")
HOME_HIGH = Tune("G4:3 B4:3 D5:2 E5:4 C#5:4 | F#5:16")
THEME = HOOK + ANSWER + HOOK + TO_DOMINANT + LONG + HOOK + HOME
THEME_PROGRESSION = ["i", "vii", "bVI", "bII", "i", "vii", "bVI", "V",
                     "iv", "vii", "bIII", "bVI", "i", "vii", "bII", "i"]

# The acid riff, a bar on the tonic and a bar that turns down to G; a semitone up over bII.
RIFF1 = Tune("F#3:1 F#3:1 F#4:1 F#3:1 E4:2 F#3:1 A3:1 F#3:1 C#4:1 F#3:1 G3:1 A3:2 G3:2")
RIFF2 = Tune("F#3:1 F#3:1 F#4:1 F#3:1 E4:2 F#3:1 A3:1 F#3:1 C#4:1 B3:1 A3:1 G3:4")
RIFF = RIFF1 + RIFF2 + RIFF1 + RIFF2.transposed(1)
ACID = RIFF * 2 + RIFF1 + RIFF2 + RIFF1.transposed(-2) + RIFF2.transposed(1) \
    + RIFF1 + RIFF2 + RIFF1.transposed(1) + RIFF2.transposed(1)
ACID_PROGRESSION = ["i", "i", "i", "bII"] * 2 + ["i", "i", "vii", "bII", "i", "i", "bII", "bII"]

BREAK = Tune("F#4:8 A4:4 D5:4 | B4:16 | A4:8 C#5:8 | F#4:16 | F#4:8 A4:4 D5:4 | E5:8 D5:4 B4:4 | D5:8 B4:8 | G4:16")


def compose():
    p = Piece(FILE, "F#", "phrygian", 145, channels=12)
    p.pan({KICK: 128, BASS: 128, HAT: 172, OHAT: 88, CLAP: 120, LEAD: 136, ECHO: 72, ARP: 84, FX: 164})
    drone = ["i", "i", "i", "bII", "i", "i", "vii", "bII"]
    p.section("intro", 8, drone, level=0.8)
    p.section("A", 16, ACID_PROGRESSION, level=0.9)
    p.section("B", 16, THEME_PROGRESSION)
    p.section("break", 8, ["bVI", "vii", "i", "i", "bVI", "vii", "bII", "bII"], level=0.72)
    p.section("build", 8, drone, level=0.85)
    p.section("A", 16, ACID_PROGRESSION, level=0.9)
    p.section("B'", 16, THEME_PROGRESSION)
    p.section("outro", 8, drone, flexible=True, level=0.88)
    p.loop_from(1)
    tempo = p.fit()

    kick = p.add(gm.drum("kick", tempo, POWER_KIT, 36))
    rolling = p.add(gm.preset("rolling bass", tempo, 38, volume=56, max_rate=11025))
    hat = p.add(gm.drum("closed hat", tempo, ELECTRONIC_KIT, 42, volume=40))
    ohat = p.add(gm.drum("open hat", tempo, ELECTRONIC_KIT, 46, volume=44))
    clap = p.add(gm.drum("clap", tempo, ELECTRONIC_KIT, 39, volume=50))
    acid = p.add(gm.preset("acid", tempo, 39, volume=40))
    lead = p.add(gm.preset("saw lead", tempo, 81, volume=44))
    pluck_i = p.add(gm.preset("pluck", tempo, 45, volume=40))
    pad_i = p.add(gm.preset("sweep pad", tempo, 95, volume=44, attack=1.2, release=1.5, attack_from=0.3))
    riser = p.add(gm.preset("reverse cymbal", tempo, 119, volume=44, transpose=12))
    crash = p.add(gm.drum("crash", tempo, POWER_KIT, 49, volume=40))

    four = "X...x...X...x..."
    lead_feel = Feel(glide=0.5, scoop=0.2, lay=0.0, glide_seconds=0.12)
    acid_feel = Feel(glide=0.6, scoop=0.0, lay=0.0, glide_seconds=0.08)
    echo = (ECHO, 3, 0.45, 0x30)
    for s in p.sections:
        theme = s.name.startswith("B")
        full = s.name not in ("intro", "break")
        if s.name != "break":
            drums(p.score, s, [(KICK, kick, 60, four if s.name != "build" else "X...X...X...X...")])
            # The intro's bass waits four bars; in the grooves it climbs into every fourth bar.
            bass(p.score, s.span(4) if s.name == "intro" else s, BASS, rolling,
                 ".RRR.RRR.RRR.ROR" + ".RRR.RRR.RRR.RRR" * 2 + ".RRR.RRR.RRR-O-R",
                 octave=40, gate=None, vol=50, glide_seconds=0.08)
        drums(p.score, s.span(2 if s.name == "A" else 0),
              [(HAT, hat, 60, "..x...x...x...xo" if full else "..o...o...o...o."),
               (OHAT, ohat, 60, "..x...x...x...x." if full else "................")],
              crash=(FX, crash, 60, 44) if s.name in ("A", "B", "B'") else None)
        if full and s.name != "build":
            drums(p.score, s, [(CLAP, clap, 60, "....x.......x...")],
                  fill=[(CLAP, clap, 60, "....x.......x.xx....x...x.xxrrrr")], fill_bars=2)
        if s.name == "build":
            drums(p.score, s, [(CLAP, clap, 60, "....o.......o...")],
                  fill=[(CLAP, clap, 60, "o.o.o.o.x.x.x.x.xxxxxxxxXXXXrrrr")], fill_bars=2)
            swell(p.score, s, FX, riser, 48, vol_from=20, slide=0x01)
            play(p.score, s, ARP, acid, RIFF * 2, vol=44, vibrato=0, feel=acid_feel)
        if s.name == "A":
            play(p.score, s, ARP, acid, ACID, vol=44, vibrato=0, feel=acid_feel)
        if theme:
            tune = THEME if s.name == "B" else THEME.ending(HOME_HIGH)
            play(p.score, s, LEAD, lead, tune, vol=46, echo=echo, vibrato=0x54, feel=lead_feel)
        if s.name == "B'":
            # The last theme gains a voice: the acid doubles the lead's second half an octave down.
            play(p.score, s, ARP, acid, THEME.part(8), start_bar=8, transpose=-12, vol=36, vibrato=0,
                 feel=acid_feel)
        if s.name == "break":
            play(p.score, s, LEAD, lead, BREAK, vol=42, echo=echo, vibrato=0x54, feel=lead_feel)
        if s.name in ("break", "B'", "intro"):
            pad_part(p.score, s, (PAD1, PAD2, PAD3), pad_i, center=60, vol=36 if s.name != "intro" else 26,
                     swell=s.name != "B'", fade=s.name == "intro")
        if s.name in ("B", "outro"):
            arpeggio(p.score, s, ARP, pluck_i, "0120" "2101", center=70, vol=30, rate=2)
    p.take_turns([(HAT, OHAT), (CLAP,), (ECHO,), (ARP,), (PAD1, PAD2, PAD3), (FX,)], 3, climaxes=("B'",))
    return p

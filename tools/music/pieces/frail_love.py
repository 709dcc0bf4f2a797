"""Frail Love: ballad. Piano broken chords, soft strings, a singing verse that falls
through G7 and a borrowed A flat minor, a chorus that leaps up a sixth, brushed drums
only once the song has found its feet.

Form: intro (the piano plays the chorus hook), verse, chorus, verse' (brushes and
strings join), chorus, bridge (turning towards F), chorus2 a tone higher, and back to
the verse. The hook: up a sixth and down the scale to the root, the same a step higher."""
from .. import gm
from ..melody import Feel, Tune, play
from ..parts import arpeggio, bass, drums, pad as pad_part
from ..piece import Piece

FILE = "frailove.zav"
PIANO, PIANO2, BASS, STR1, STR2, STR3, STR4, LEAD, ECHO, KICK, BRUSH, COUNTER = range(12)
BRUSH_KIT = 40

HOOK = Tune("Eb4:2 C5:6 Bb4:4 Ab4:4 | F4:2 D5:6 C5:4 Bb4:4")
CHORUS = HOOK + Tune("G4:2 Bb4:2 D5:4 F5:4 Eb5:2 D5:2 | C5:8 G4:8") + HOOK + Tune("G5:6 F5:2 Eb5:8 | r:16")
CHORUS_PROGRESSION = ["IV", "V", "iii7", "vi", "ii7", "V", "I", "Vsus4 V"]
# The last chorus, a tone higher, ends on F and turns to B flat seven, the way home to E flat.
CHORUS2_PROGRESSION = ["IV", "V", "iii7", "vi", "ii7", "V", "I", "I IV7"]
# The piano answers the last chorus where the voice holds, and leads back to the verse's G.
COUNTER_LINE = Tune("r:16 | r:16 | r:16 | r:8 F5:4 E5:4 | r:16 | r:16 | r:16 | A5:4 C6:4 Bb5:4 Ab5:4")

# The verse: a sighing figure, a step lower over the dominant, down through G7 and the
# borrowed A flat minor (C flat written as B) to a half close.
VERSE = Tune("G4:4 G4:2 Ab4:2 Bb4:6 G4:2 | F4:4 F4:2 G4:2 Ab4:6 F4:2 | Eb4:4 Eb4:2 F4:2 G4:8 | F4:6 D4:2 B3:8 | "
             "C4:4 Eb4:2 F4:2 Ab4:6 G4:2 | B4:6 Bb4:2 Ab4:8 | G4:6 F4:2 Eb4:8 | F4:6 Eb4:2 D4:8")
VERSE_PROGRESSION = ["I", "V", "vi", "III7", "IV", "iv", "I", "ii7 V7"]

# The bridge: long notes through the minor chords, ending on F7 (the pivot to F).
BRIDGE = Tune("C5:8 Bb4:4 G4:4 | Bb4:8 F4:8 | Ab4:4 C5:4 Eb5:8 | Eb5:4 Bb4:4 G4:8 | "
              "F4:4 Ab4:4 C5:8 | C5:6 Bb4:2 Ab4:8 | Bb4:6 C5:2 D5:8 | Eb5:8 C5:4 A4:4")
BRIDGE_PROGRESSION = ["vi7", "iii7", "IVmaj7", "I", "ii7", "IV", "iii7", "II7"]

# The intro: the piano's hook, then down through G minor and C minor to the dominant.
INTRO = HOOK + Tune("G4:2 Bb4:2 D5:4 C5:4 G4:4 | F4:8 D4:8")

# Brushes per section, a phrase (four bars) long, each phrase's last bar leading on.
VERSE_KICK = "x..............." "........o......." "x..............." "........o...o..."
VERSE_BRUSH = "g...o...g...o..." "g...o...g...o.g." "g...o...g...o..." "g...o...g.g.o.gg"
CHORUS_KICK = "x.......o.x....." "x.........x.o..." "x.......o.x....." "x.....x...x....."
CHORUS_BRUSH = "o.g.x.g.o.g.x.gg" "o.g.x.g.o.ggx.g." "o.g.x.g.o.g.x.gg" "o.g.x.g.o.g.xgxg"
BRIDGE_KICK = "x..............." "x.......o......." "x..............." "x.......o...o..."
BRIDGE_BRUSH = "o.......x......." "o.......x...g..." "o.......x......." "o...g...x...g.g."
FILLS = {"verse'": "g...o...x.g.xgxg", "chorus": "o.g.x.g.xgxgrrrr", "bridge": "o...g...x.x.rrrr",
         "chorus2": "x.g.x.gxxgxgrrrr"}


def compose():
    p = Piece(FILE, "Eb", "major", 72, channels=12)
    p.pan({PIANO: 104, PIANO2: 160, BASS: 128, LEAD: 120, ECHO: 184, KICK: 128, BRUSH: 152, COUNTER: 80})
    p.section("intro", 4, ["IVmaj7", "V", "iii7 vi7", "ii7 V7"], level=0.75)
    p.section("verse", 8, VERSE_PROGRESSION, level=0.82)
    p.section("chorus", 8, CHORUS_PROGRESSION)
    p.section("verse'", 8, VERSE_PROGRESSION, level=0.88)
    p.section("chorus", 8, CHORUS_PROGRESSION)
    p.section("bridge", 8, BRIDGE_PROGRESSION, level=0.85)
    p.section("chorus2", 8, CHORUS2_PROGRESSION, flexible=True, key=("F", "major"))
    p.loop_from(1)
    tempo = p.fit()

    piano = p.add(gm.preset("piano", tempo, 0, volume=52, max_rate=22050))
    bass_i = p.add(gm.preset("soft bass", tempo, 32, volume=56, max_rate=8000))
    strings = p.add(gm.preset("strings", tempo, 49, volume=42, attack=0.9, release=1.5, attack_from=0.3))
    singer = p.add(gm.preset("voice", tempo, 53, volume=48, vibrato=(0, 0x70, 4, 9)))
    kick = p.add(gm.drum("soft kick", tempo, BRUSH_KIT, 36, volume=44))
    brush = p.add(gm.drum("brush", tempo, BRUSH_KIT, 38, volume=30))

    sing = Feel(glide=0.4, scoop=0.4, lay=0.1, glide_seconds=0.12)
    echo = (ECHO, 4, 0.3, 0xC0)
    kit = {"verse'": (VERSE_KICK, VERSE_BRUSH), "chorus": (CHORUS_KICK, CHORUS_BRUSH),
           "bridge": (BRIDGE_KICK, BRIDGE_BRUSH), "chorus2": (CHORUS_KICK, CHORUS_BRUSH)}
    for s in p.sections:
        arpeggio(p.score, s, PIANO, piano, "0123" "4321" if s.name != "chorus2" else "0123" "5432", center=60,
                 vol=40, rate=2)
        # The bass waits for the first verse's second half.
        bass(p.score, s.span(4 if s.name == "verse" else 0), BASS, bass_i,
             "R" + " " * 7 + "F" + " " * 7 if s.name != "intro" else "R" + " " * 15, octave=36, vol=44)
        if s.name not in ("intro", "verse"):
            pad_part(p.score, s, (STR1, STR2, STR3), strings, center=64, vol=34, swell=s.name == "chorus",
                     lift=s.name == "verse'")
        if s.name == "intro":
            play(p.score, s, PIANO2, piano, INTRO, vol=38, vibrato=0)
        if s.name in ("verse", "verse'"):
            play(p.score, s, LEAD, singer, VERSE, vol=50, echo=echo, vibrato=0x55, feel=sing)
        if s.name == "chorus":
            play(p.score, s, LEAD, singer, CHORUS, vol=52, echo=echo, vibrato=0x55, feel=sing)
        if s.name == "chorus2":
            play(p.score, s, LEAD, singer, CHORUS, transpose=2, vol=52, echo=echo, vibrato=0x55, feel=sing)
            play(p.score, s, COUNTER, piano, COUNTER_LINE, vol=30, vibrato=0)
        if s.name.startswith("chorus"):
            arpeggio(p.score, s, PIANO2, piano, "5...3...4...2...", center=72, vol=22, rate=1)
        if s.name == "bridge":
            play(p.score, s, LEAD, singer, BRIDGE, vol=42, echo=echo, vibrato=0x55, feel=sing)
        if s.name in kit:
            kicks, brushes = kit[s.name]
            drums(p.score, s, [(KICK, kick, 60, kicks), (BRUSH, brush, 60, brushes)],
                  fill=[(BRUSH, brush, 60, FILLS[s.name])])
    # The chorus is played by the whole band each time it comes.
    p.take_turns([(PIANO2,), (STR1, STR2, STR3, STR4), (ECHO,), (KICK, BRUSH), (COUNTER,)], 3,
                 climaxes=("chorus", "chorus2"))
    return p

"""Korvath Theme: the disk's signature tune. A bold fanfare hook stated, answered,
a minor middle part and the theme again, crowned a tone higher, over a steady march beat.

Form: intro (the horn announces the hook), A, B (the middle, in D minor and through
borrowed B flat minor), A, crown (the hook in G), and back to A. The hook: up a
fifth from the tonic, down the scale to the third and up the triad to the octave."""
from .. import gm
from ..melody import Feel, Tune, play
from ..parts import arpeggio, bass, drums, pad as pad_part
from ..piece import Piece

FILE = "theme.zav"
KICK, SNARE, HAT, BASS, PAD1, PAD2, PAD3, PAD4, LEAD, ECHO, BELL, CYM, COUNTER = range(13)
ROOM_KIT = 8

HOOK = Tune("F4:4 C5:2 Bb4:2 A4:6 G4:2 | A4:4 C5:4 F5:8")
# The answer falls a scale from the G above back to the dominant.
ANSWER = Tune("G5:4 F5:2 E5:2 D5:6 C5:2 | Bb4:4 A4:4 G4:8")
CLOSE = Tune("D5:3 C5:1 Bb4:4 D5:4 F5:4 | E5:4 C5:4 F5:8")
THEME = HOOK + ANSWER + HOOK + CLOSE
A_PROGRESSION = ["I", "vi7", "ii7", "V7", "I", "vi7", "IV", "V7 I"]

# The horn's call in the intro: the hook, then up the dominant's dominant to a suspension.
CALL = HOOK + Tune("B4:4 D5:4 F5:8 | F5:8 E5:8")

# The middle: long notes in D minor through its dominant, F7 into B flat and its minor.
MIDDLE = Tune("D5:6 E5:2 F5:8 | E5:4 D5:4 C#5:8 | D5:2 E5:2 F5:4 A5:8 | A5:4 G5:4 Eb5:8 | "
              "D5:6 C5:2 Bb4:8 | Db5:6 C5:2 Bb4:8 | B4:4 D5:4 F5:8 | F5:8 E5:4 C5:4")
# The horn answers in the trumpet's long notes.
MIDDLE_HORN = Tune("r:8 A4:4 F4:4 | r:8 E4:4 A4:4 | r:8 F4:4 D4:4 | r:8 C5:4 A4:4 | "
                   "r:8 F4:4 D4:4 | r:8 F4:4 Db4:4 | r:8 G4:4 B4:4 | r:8 G4:8")
B_PROGRESSION = ["vi", "III7", "vi", "I7", "IV", "iv", "II7", "Vsus4 V7"]

# The crown: the hook and its close a tone higher.
CROWN = (HOOK + CLOSE).transposed(2)


def compose():
    p = Piece(FILE, "F", "major", 96, channels=13)
    p.pan({KICK: 128, SNARE: 120, HAT: 164, BASS: 128, LEAD: 128, ECHO: 72, BELL: 184, CYM: 152, COUNTER: 96})
    p.section("intro", 4, ["I", "vi7", "II7", "Vsus4 V7"], level=0.75)
    p.section("A", 8, A_PROGRESSION, level=0.88)
    p.section("B", 8, B_PROGRESSION, level=0.8)
    p.section("A", 8, A_PROGRESSION, level=0.88)
    p.section("crown", 4, ["I", "vi7", "IV", "V7 I"], key=("G", "major"), flexible=True)
    p.loop_from(1)
    tempo = p.fit()

    kick = p.add(gm.drum("kick", tempo, ROOM_KIT, 36))
    snare = p.add(gm.drum("snare", tempo, ROOM_KIT, 38, volume=50))
    hat = p.add(gm.drum("hat", tempo, ROOM_KIT, 42, volume=30))
    bass_i = p.add(gm.preset("finger bass", tempo, 33, volume=56, max_rate=11025))
    strings = p.add(gm.preset("strings", tempo, 48, volume=44, attack=0.4, release=0.8, attack_from=0.3))
    lead = p.add(gm.preset("trumpet", tempo, 56, volume=46))
    bell = p.add(gm.preset("glockenspiel", tempo, 9, volume=36))
    cym = p.add(gm.drum("crash", tempo, ROOM_KIT, 49, volume=32))
    horn = p.add(gm.preset("french horn", tempo, 60, volume=44))

    sing = Feel(glide=0.25, scoop=0.4, lay=0.0)
    echo = (ECHO, 3, 0.35, 0x40)
    march = [(KICK, kick, 60, "X.......X.x....."), (SNARE, snare, 60, "....X.......X..o"),
             (HAT, hat, 60, "x.o.x.o.x.o.x.o.")]
    fills = {"A": "..x.X.x.xxX.XrXr", "B": "....X...x.x.xrrr", "crown": "X.x.X.x.xxxxXrrr"}
    for s in p.sections:
        pad_part(p.score, s, (PAD1, PAD2, PAD3), strings, center=62, vol=34 if s.name != "intro" else 30,
                 swell=s.name == "intro", lift=s.name in ("intro", "B"))
        if s.name == "intro":
            play(p.score, s, COUNTER, horn, CALL, vol=40, vibrato=0x53, feel=sing)
            arpeggio(p.score, s.span(2), BELL, bell, "0123" "2101", center=76, vol=22, rate=2)
            drums(p.score, s, [(SNARE, snare, 60, "o.o.o.o.o.o.o.o."), (KICK, kick, 60, "x.......")],
                  fill=[(SNARE, snare, 60, "x.x.x.x.xxxxXrrr")])
            bass(p.score, s, BASS, bass_i, "R.......R.......", octave=36, gate=6, vol=44)
            continue
        arpeggio(p.score, s.span(4 if s.name == "A" else 0), BELL, bell, "0123" "2101", center=76, vol=24,
                 rate=2)
        beat = s
        if s.name == "B":
            # The middle walks in half time for four bars before the march returns.
            half = s.span(0, 4)
            drums(p.score, half, [(KICK, kick, 60, "X..............."), (HAT, hat, 60, "..o...o...o...o.")])
            bass(p.score, half, BASS, bass_i, "R.......F.......", octave=36, gate=6, vol=44)
            beat = s.span(4)
        drums(p.score, beat, march, fill=[(SNARE, snare, 60, fills[s.name])],
              crash=(CYM, cym, 60, 40) if beat is s else None)
        bass(p.score, beat, BASS, bass_i, "R..R..R.F..F..O." if s.name != "crown" else "R..R..O.F..F.OR.",
             octave=36, gate=2, vol=48)
        if s.name == "A":
            play(p.score, s, LEAD, lead, THEME, vol=46, echo=echo, feel=sing)
        if s.name == "B":
            play(p.score, s, LEAD, lead, MIDDLE, vol=42, echo=echo, feel=sing)
            play(p.score, s, COUNTER, horn, MIDDLE_HORN, vol=36, vibrato=0x53, feel=sing)
        if s.name == "crown":
            play(p.score, s, LEAD, lead, CROWN, vol=48, echo=echo, feel=sing)
            # The hook answered in canon a bar later and an octave lower by the horn.
            play(p.score, s, COUNTER, horn, CROWN, start_bar=1, transpose=-12, vol=30, vibrato=0x53, feel=sing)
    # The horn's call and answers are written lines, so it does not take turns with the layers;
    # the theme itself is played by the whole band each time it comes.
    p.take_turns([(HAT,), (ECHO,), (BELL,), (PAD3,)], 1, climaxes=("A", "crown"))
    return p

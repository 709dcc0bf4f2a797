"""Friends: funk. A slap-style bass that pops octaves, clavinet chops on the
off-beats, tight ghost-note drums, a brass riff and a chorus where brass calls and
organ answers.

Form: intro, A (the riff), A, B (chorus), A, bridge (ii-V's towards G), B' (the
chorus with the whole band), A, and back to the first A. The hook: a bar running up
to the blue fifth and back down to E, and a bar of mixolydian answer over A7."""
from .. import gm
from ..melody import Feel, Tune, play
from ..parts import bass, drums, stabs
from ..piece import Piece

FILE = "friends.zav"
KICK, SNARE, HAT, BASS, CLAV1, CLAV2, CLAV3, HORN, HORN2, ORGAN, PERC = range(11)
STANDARD_KIT = 0

# E dorian: E F# G A B C# D; Bb is the blue fifth, D over B7#9 its raised ninth.
RIFF_I = Tune("E4:2 r:1 E4:1 G4:2 A4:1 Bb4:1 B4:1 r:3 A4:1 G4:1 E4:2")
RIFF_IV = Tune("r:2 C#5:1 D5:1 E5:2 r:2 G5:1 E5:1 D5:2 C#5:2 A4:2")
HOOK = RIFF_I + RIFF_IV
# The verse: the hook twice, a third time pushing up to G over A7, then a climb over
# bVI and a fall through the raised ninth onto the dominant's fifth.
VERSE = HOOK * 2 + RIFF_I + Tune("r:2 C#5:1 D5:1 E5:2 r:2 G5:4 F#5:2 E5:2") \
    + Tune("r:2 G4:1 A4:1 B4:2 C5:2 E5:4 D5:2 B4:2 | D5:2 B4:2 A4:2 F#4:2 D#4:2 F#4:2 A4:2 r:2")
VERSE_CHORDS = ["i7", "IV7", "i7", "IV7", "i7", "IV7", "bVImaj7", "V7#9"]

# The chorus: the brass sings a call on bVI, the same a step higher on v, again, and a
# climb to the secondary dominant's third; the organ answers with the hook's bars.
CALL = Tune("E5:2 D5:2 r:1 E5:3 G5:6 r:2")
CHORUS_BRASS = CALL + Tune("r:16") + CALL.transposed(2) + Tune("r:16") + CALL + Tune("r:16") \
    + Tune("F#5:2 E5:2 r:1 F#5:3 A#5:6 r:2 | A5:2 F#5:2 D5:2 D#5:2 F#5:2 B4:2 r:4")
CHORUS_ORGAN = Tune("r:16") + RIFF_IV.transposed(-7) + Tune("r:16") + RIFF_I + Tune("r:16") \
    + RIFF_IV.transposed(-7)
CHORUS_CHORDS = ["bVImaj7", "bVII7", "v7", "i7", "bVImaj7", "bVII7", "II7", "V7#9"]

# The bridge: ii-V's towards G, the organ's long notes falling by step, E7's G# against
# the key's G, and a run down into the chorus.
BRIDGE_ORGAN = Tune("E5:6 D5:2 C5:4 A4:4 | F#4:8 r:4 A4:2 C5:2 | E5:6 D5:2 C5:4 E5:4 | F#5:8 r:4 E5:2 D5:2 | "
                    "D5:6 C#5:2 B4:4 A4:4 | G#4:8 r:4 B4:2 D5:2 | C5:4 E5:4 G5:4 E5:4 | "
                    "F#5:12 r:4")
BRIDGE_CHORDS = ["iv7", "bVII7", "iv7", "bVII7", "v7", "I7", "iv7", "bVII7"]

SNARE_FILLS = {"A": "....X..g.gx.XxXx", "B": "X.g.XgxgX.xXgXXr", "bridge": "..xg.gX.xXxgXrrr",
               "B'": "X.g.XgxgX.xXgXXr"}


def compose():
    p = Piece(FILE, "E", "dorian", 104, channels=11)
    p.pan({KICK: 128, SNARE: 120, HAT: 168, BASS: 128, CLAV1: 72, CLAV2: 88, CLAV3: 104, HORN: 150, HORN2: 184, ORGAN: 96, PERC: 196})
    p.section("intro", 2, ["i7", "IV7"], level=0.8)
    p.section("A", 8, VERSE_CHORDS, level=0.88)
    p.section("A", 8, VERSE_CHORDS, level=0.88)
    p.section("B", 8, CHORUS_CHORDS)
    p.section("A", 8, VERSE_CHORDS, level=0.88)
    p.section("bridge", 8, BRIDGE_CHORDS, level=0.82)
    p.section("B'", 8, CHORUS_CHORDS)
    p.section("A", 8, VERSE_CHORDS, level=0.92)
    p.loop_from(1)
    tempo = p.fit()
    p.groove((7, 5))

    kick = p.add(gm.drum("kick", tempo, STANDARD_KIT, 36))
    snare = tuple(p.add(i) for i in gm.layered("snare", tempo, STANDARD_KIT, 38, volume=52))
    hat = p.add(gm.drum("hat", tempo, STANDARD_KIT, 42, volume=36))
    slap = p.add(gm.preset("slap bass", tempo, 36, volume=56, max_rate=16000))
    clav = p.add(gm.preset("clavinet", tempo, 7, volume=40))
    horn = p.add(gm.preset("brass", tempo, 61, volume=44))
    organ = p.add(gm.preset("organ", tempo, 16, volume=34))
    cowbell = p.add(gm.drum("cowbell", tempo, STANDARD_KIT, 56, volume=14))

    horn_feel = Feel(glide=0.15, scoop=0.5, lay=0.25)
    organ_feel = Feel(glide=0.3, scoop=0.2, lay=0.1)
    for s in p.sections:
        if s.name == "intro":
            drums(p.score, s, [(KICK, kick, 60, "X.......X......."), (HAT, hat, 60, "x.x.x.x.x.x.xoxo")])
        else:
            drums(p.score, s, [(KICK, kick, 60, "X.....x...X..x.." if s.name != "bridge" else "X.........X....."),
                               (SNARE, snare, 60, "....X..g.g..X..g"),
                               (HAT, hat, 60, "xoxoxoxoxoxoxoxo" if s.name != "bridge" else "x.o.x.o.x.o.x.oo")],
                  fill=[(SNARE, snare, 60, SNARE_FILLS[s.name])])
        # In the verses the bass slides up into the octave; elsewhere it pops short.
        bass(p.score, s, BASS, slap, "R..r-O.R.RS.O.rF" if s.name == "A" else "R..rO.R..RS.O.rF",
             octave=40, gate=None if s.name == "A" else 1, vol=62, glide_seconds=0.08)
        stabs(p.score, s, (CLAV1, CLAV2, CLAV3), clav,
              ".x.x..x..x.x..x." if s.name != "intro" else "..x...x...x...x.", center=60, vol=40, gate=1)
        if s.name == "A":
            play(p.score, s, HORN, horn, VERSE, vol=52, vibrato=0x43, feel=horn_feel)
            # The second horn joins a fourth under the riff for the verse's second half.
            play(p.score, s.span(4), HORN2, horn, VERSE.part(4), vol=26, transpose=-5, vibrato=0x43,
                 feel=horn_feel)
        if s.name in ("B", "B'"):
            play(p.score, s, HORN, horn, CHORUS_BRASS, vol=50, vibrato=0x43, feel=horn_feel)
            play(p.score, s, ORGAN, organ, CHORUS_ORGAN, vol=38, vibrato=0x43, feel=organ_feel)
            drums(p.score, s.span(4 if s.name == "B" else 0), [(PERC, cowbell, 60, "x..x..x...x.x...")])
        if s.name == "B'":
            # The last chorus: the second horn doubles the calls an octave down.
            play(p.score, s, HORN2, horn, CHORUS_BRASS, vol=30, transpose=-12, vibrato=0x43, feel=horn_feel)
        if s.name == "bridge":
            play(p.score, s, ORGAN, organ, BRIDGE_ORGAN, vol=40, vibrato=0x43, feel=organ_feel)
            # The horns come back in the last bar with the hook's answer, a pickup into the chorus.
            play(p.score, s.span(7), HORN, horn, RIFF_IV.transposed(-7), vol=40, vibrato=0x43, feel=horn_feel)
    # The organ carries tunes now, so it keeps playing.
    p.take_turns([(HAT,), (CLAV1, CLAV2, CLAV3), (HORN2,), (PERC,)], 3, climaxes=("B'",))
    return p

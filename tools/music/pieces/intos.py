"""Intos: chiptune. Square and pulse leads with tracker arpeggios for the chords,
a triangle bass, noise drums, and a tune that comes back with echo.

Form: intro (the hook announced), verse, chorus, bridge, verse, chorus, and the
chorus once more, cut short, with the whole band, then back to the verse. The verse is an
arpeggio tune, a broken chord climbed and turned in every bar; the chorus hook
leaps G-D-G in dotted eighths and runs up to B, then turns F sharp-A-F sharp
over D and holds the D."""
from .. import synth
from ..kit import drum, osc
from ..melody import Feel, Tune, play
from ..parts import bass, chip_chords, drums
from ..piece import Piece

FILE = "intots.zav"
KICK, SNARE, HAT, BASS, CHORD, LEAD, ECHO, HARM = range(8)

# Over I and V.
HOOK = Tune("G5:3 D5:3 G5:2 A5:2 B5:2 A5:2 G5:2 | F#5:3 A5:3 F#5:2 D5:8")
# Over vi and IV: the hook's shape a third lower, settling on the fifth of C.
ANSWER = Tune("E5:3 B4:3 E5:2 G5:2 B5:2 A5:2 G5:2 | E5:3 C5:3 E5:2 G5:8")
# Over V/V and V: C# borrowed from the dominant's key, a half close on D.
HALF = Tune("E5:3 C#5:3 E5:2 G5:2 A5:2 G5:2 E5:2 | A5:3 F#5:3 E5:2 D5:8")
# The cadence comes home through ii7 and V7.
CADENCE = Tune("C6:3 B5:3 A5:2 G5:4 E5:4 | F#5:3 A5:3 C6:2 D6:4 C6:4 | B5:4 D6:4 B5:2 A5:2 G5:2 A5:2 | G5:16")
# Eight bars sung twice, the second time closing.
CHORUS = HOOK + ANSWER + HOOK + HALF + HOOK + ANSWER + CADENCE
CHORUS_PROGRESSION = ["I", "V", "vi", "IV", "I", "V", "II7", "V",
                      "I", "V", "vi", "IV", "ii7", "V7", "I", "I"]

# The verse: each bar climbs its chord and turns down, the top notes making the tune.
ON_I = Tune("G4:2 B4:2 D5:2 G5:4 F#5:2 E5:2 D5:2")
ON_VI = Tune("E5:2 B4:2 G4:2 B4:2 E5:4 D5:2 B4:2")
ON_IV = Tune("C5:2 E5:2 G5:2 C6:4 B5:2 A5:2 G5:2")
VERSE = (ON_I + ON_VI + ON_IV + Tune("F#5:2 A5:2 F#5:2 E5:2 D5:8")
         + ON_I + ON_VI + Tune("A4:2 C5:2 E5:2 G5:4 E5:2 C5:2 A4:2 | B4:2 A4:2 F#4:2 A4:2 D5:8")
         # Through B7 to the relative minor and G7 to IV; the borrowed C minor darkens the climb home.
         + ON_I + Tune("D#5:2 F#5:2 B5:4 A5:2 F#5:2 D#5:4") + ON_VI + Tune("B4:2 D5:2 F5:2 G5:4 F5:2 D5:2 B4:2")
         + ON_IV + Tune("C5:2 Eb5:2 G5:2 C6:4 Bb5:2 G5:2 Eb5:2")
         + Tune("D5:2 G5:2 A5:2 G5:2 F#5:4 A5:4 | D6:4 C6:2 A5:2 F#5:2 E5:2 D5:4"))
VERSE_PROGRESSION = ["I", "vi", "IV", "V", "I", "vi", "ii7", "V",
                     "I", "III7", "vi", "I7", "IV", "iv", "Vsus4 V", "V7"]

# The bridge slows to half notes and turns to the borrowed bVI and bVII before the dominant.
BRIDGE = Tune("B4:8 E5:4 G5:4 | F#5:8 D5:4 B4:4 | C5:8 E5:4 G5:4 | D5:8 B4:8"
              " | Eb5:8 G5:4 Bb5:4 | A5:8 F5:4 C5:4 | E5:4 G5:4 C6:8 | A5:4 F#5:4 D5:4 F#5:4")
BRIDGE_PROGRESSION = ["vi", "iii", "IV", "I", "bVI", "bVII", "IV", "V"]

INTRO = HOOK + Tune("E5:3 C5:3 E5:2 G5:8 | F#5:3 E5:3 F#5:2 D5:8")

FILLS = {"verse": "....x.x.xxx.xxxx", "chorus": "x.x.x.xxx.x.xxxx", "bridge": "....x.......xxxx",
         "chorus'": "x.x.x.xxx.x.xxxx"}


def compose():
    p = Piece(FILE, "G", "major", 140, channels=8)
    p.pan({KICK: 128, SNARE: 116, HAT: 192, BASS: 128, CHORD: 48, LEAD: 140, ECHO: 224, HARM: 204})
    p.section("intro", 4, ["I", "V", "IV", "V"], level=0.72)
    p.section("verse", 16, VERSE_PROGRESSION, level=0.84)
    p.section("chorus", 16, CHORUS_PROGRESSION)
    p.section("bridge", 8, BRIDGE_PROGRESSION, level=0.7)
    p.section("verse", 16, VERSE_PROGRESSION, level=0.84)
    p.section("chorus", 16, CHORUS_PROGRESSION)
    # The last chorus, cut to its hook, answer and cadence, with the whole band.
    p.section("chorus'", 8, ["I", "V", "vi", "IV", "ii7", "V7", "I", "I"], flexible=True, level=0.92)
    p.loop_from(1)
    tempo = p.fit()

    kick = p.add(drum("chip kick", synth.kick(200, 60, 0.02, 0.15, click=0.0, drive=3.0)))
    snare = p.add(drum("chip snare", synth.snare(220, 0.15, 0.05, tone_mix=0.4, seed=31, bright=0.9)))
    hat = p.add(drum("chip hat", synth.hat(0.04, 0.012, seed=32, metal=0.0), volume=34))
    tri = p.add(osc("pulse bass", synth.chip_pwm(64, 48, (0.5, 0.3)), 64, tempo, decay=0.1, sustain=0.8,
                    release=0.02, bits=8, volume=44))
    sq = p.add(osc("square lead", synth.chip_pwm(32, 64, (0.5, 0.3)), 32, tempo, decay=0.15, sustain=0.6,
                   release=0.05, bits=8, volume=40, vibrato=(0, 12, 2, 5)))
    pulse = p.add(osc("pulse chords", synth.chip_pwm(64, 48, (0.25, 0.12), 2), 64, tempo, decay=0.05, sustain=0.7,
                      release=0.03, bits=8, volume=36))

    chip = Feel(glide=0.3, scoop=0.3, lay=0.0, glide_seconds=0.08)
    echo = (ECHO, 3, 0.4, 0xD0)
    last = HOOK + ANSWER + CADENCE
    for s in p.sections:
        chorus = s.name.startswith("chorus")
        beat = "X.....x.X.......", "....X.......X..."
        if s.name != "intro":
            fill = [(SNARE, snare, 60, FILLS[s.name]), (KICK, kick, 60, "X.......X.X.X...")]
            drums(p.score, s, [(KICK, kick, 60, beat[0]), (SNARE, snare, 60, beat[1])], fill=fill)
            drums(p.score, s.span(4 if s.name == "verse" else 0),
                  [(HAT, hat, 60, "x.o.x.o.x.o.x.oo" if s.name != "chorus'" else "xoxox.o.xoxox.oo")])
        else:
            drums(p.score, s, [(HAT, hat, 60, "x.x.x.x.x.x.x.xx")])
        bass(p.score, s, BASS, tri, "R.R.O.R.R.O.RrO." if chorus else "R..RR.F.R..RO.F.",
             octave=36, gate=None, vol=54)
        chip_chords(p.score, s, CHORD, pulse, "x-.xx-.x" if s.name != "bridge" else "x-------", center=64,
                    vol=34)
        if s.name == "intro":
            play(p.score, s, LEAD, sq, INTRO, vol=36, vibrato=0x63, feel=chip)
        if s.name == "verse":
            play(p.score, s, LEAD, sq, VERSE, vol=42, echo=echo, vibrato=0x63, feel=chip)
        if s.name == "chorus":
            play(p.score, s, LEAD, sq, CHORUS, vol=44, echo=echo, vibrato=0x63, feel=chip)
            # The pulse doubles the second half an octave down.
            play(p.score, s, HARM, pulse, CHORUS.part(8), start_bar=8, transpose=-12, vol=24, vibrato=0, feel=chip)
        if s.name == "chorus'":
            play(p.score, s, LEAD, sq, last, vol=44, echo=echo, vibrato=0x63, feel=chip)
            play(p.score, s, HARM, pulse, last, transpose=-12, vol=24, vibrato=0, feel=chip)
        if s.name == "bridge":
            play(p.score, s, LEAD, sq, BRIDGE, vol=38, vibrato=0x63, feel=chip)
            # Under the long notes the pulse keeps the verse's broken chords going, an octave down.
            play(p.score, s, HARM, pulse, ON_VI + Tune("B4:2 D5:2 F#5:2 B5:4 A5:2 F#5:2 D5:2") + ON_IV + ON_I
                 + Tune("Eb5:2 G5:2 Bb5:2 Eb6:4 D6:2 Bb5:2 G5:2 | F5:2 A5:2 C6:2 F6:4 E6:2 C6:2 A5:2")
                 + ON_IV + Tune("D5:2 F#5:2 A5:2 D6:4 C6:2 A5:2 r:2"), transpose=-12, vol=22, vibrato=0,
                 feel=chip)
    p.take_turns([(ECHO,), (HARM,), (HAT,)], 2, climaxes=("chorus'",))
    return p

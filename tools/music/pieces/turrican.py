"""Turrican: action chip. Fast sixteenth bass, arpeggio chords, a heroic pulse
lead with echo, a second theme, a halftime breakdown and a last charge.

Form: intro, A (the hero's theme), B (the soaring second theme), C (a riff that
climbs), bridge, A, B, C' (the triangle doubles the riff), breakdown, A' (the
triangle joins the theme), outro on the hook, and back to A. The
hook: up a fourth from G to C, on to E flat and back, then the A flat chord
climbed to its top and held."""
from .. import synth
from ..kit import drum, osc
from ..melody import Feel, Tune, play
from ..parts import arpeggio, bass, chip_chords, drums
from ..piece import Piece

FILE = "turric2.zav"
KICK, SNARE, HAT, BASS, CHORD, LEAD, ECHO, ARP, TOM, NOISE = range(10)

# Over i and bVI.
HOOK = Tune("G4:2 C5:3 D5:3 Eb5:4 D5:2 C5:2 | Ab4:2 C5:3 Eb5:3 Ab5:8")
# Over bVII and i: down from the sixth of B flat to the tonic.
HOME = Tune("G5:3 F5:3 Eb5:2 F5:4 D5:4 | Eb5:4 D5:2 Bb4:2 C5:8")
# Over iv and V: a half close climbing to the dominant.
HALF = Tune("Ab5:3 G5:3 F5:2 Eb5:2 F5:2 Ab5:4 | B4:4 D5:2 F5:2 G5:8")
# Over the suspended dominant, up to the top C.
CADENCE = Tune("G5:4 C6:4 B5:4 D6:4 | C6:16")
# Eight bars played twice, the second time closing.
THEME = HOOK + HOME + HOOK + HALF + HOOK + HOME + HOOK + CADENCE
THEME_PROGRESSION = ["i", "bVI", "bVII", "i", "i", "bVI", "iv", "V",
                     "i", "bVI", "bVII", "i", "i", "bVI", "Vsus4 V", "i"]

# The second theme in long notes, each bar's chord climbed to a held top.
SOAR = Tune("Eb5:4 Ab5:4 C6:8 | Bb5:4 G5:4 Eb5:8 | F5:4 Ab5:4 C6:8 | G5:4 Eb5:2 D5:2 C5:8")
SOAR_HIGH = Tune("F5:4 Ab5:4 C6:8 | D6:4 C6:2 Bb5:2 F5:8 | G5:4 Bb5:4 Eb6:8 | D6:8 B5:8")
SECOND = SOAR + SOAR_HIGH + SOAR + SOAR_HIGH.ending(Tune("G5:4 F5:4 D5:4 B4:4 | D5:4 F5:4 G5:8"))
SECOND_PROGRESSION = ["bVI", "bIII", "iv", "i", "iv", "bVII", "bIII", "V",
                      "bVI", "bIII", "iv", "i", "iv", "bVII", "V7", "V7"]

# The riff: a stabbed note, its chord climbed, the top held; sequenced down the bass and up again.
def _riff(root, third, fifth, top, last):
    return Tune(f"{root}:2 r:1 {root}:1 {third}:2 {fifth}:2 {top}:4 {last}:4")


RIFF = (_riff("C5", "Eb5", "G5", "C6", "G5") + _riff("Bb4", "D5", "F5", "Bb5", "F5")
        + _riff("Ab4", "C5", "Eb5", "Ab5", "Eb5") + _riff("Bb4", "D5", "F5", "Bb5", "D6"))
RIFFS = (RIFF + _riff("C6", "Ab5", "F5", "C6", "Ab5") + _riff("C6", "Ab5", "Eb5", "C6", "Eb6")
         + Tune("D6:8 B5:4 G5:4 | D6:4 r:4 B5:2 G5:2 D6:4")
         # The second time the Neapolitan D flat darkens the way to the dominant.
         + RIFF + _riff("C6", "Ab5", "F5", "Ab5", "C6") + _riff("Db6", "Ab5", "F5", "Ab5", "Db6")
         + Tune("D6:4 B5:4 G5:4 F5:4 | D5:4 F5:4 G5:4 B5:4"))
RIFF_PROGRESSION = ["i", "bVII", "bVI", "bVII", "iv", "bVI", "V", "V",
                    "i", "bVII", "bVI", "bVII", "iv", "bII", "V7", "V7"]

BRIDGE = Tune("C5:8 Eb5:8 | G5:8 Bb4:8 | C5:8 Ab4:8 | B4:8 D5:8 | Eb5:8 C5:8 | Bb4:8 G4:8 | Ab4:8 F4:8 | G4:8 r:8")
# The breakdown remembers the hook in halftime.
BREAKDOWN = Tune("C5:8 G4:8 | Ab4:8 C5:8 | F5:8 C5:8 | D5:8 B4:8 | C5:4 D5:4 Eb5:8 | C5:4 Eb5:4 Ab5:8"
                 " | F5:4 D5:4 Bb4:8 | G5:16")
# The outro ends on the dominant, so the loop lands on the theme's tonic.
OUTRO = HOOK + HOME + Tune("C6:4 Bb5:2 Ab5:2 Eb5:8 | D5:3 Eb5:3 F5:2 Bb5:4 F5:4 | Ab5:4 F5:4 C5:8"
                           " | B4:4 D5:4 G5:8")

FILLS = {"A": [(SNARE, "X.xxX.xxxxxxrrrr"), (TOM, "........x.x.xxxx")],
         "B": [(SNARE, "X...X.x.X.xxX.rr"), (TOM, "x.x.x.x.........")],
         "C": [(SNARE, "XxxXxxXxXxXxrrrr")],
         "bridge": [(SNARE, "X...X.x.X.xxX.rr"), (TOM, "x.x.x.x.........")]}
FILLS.update({"C'": FILLS["C"], "A'": FILLS["A"], "outro": FILLS["B"]})


def compose():
    p = Piece(FILE, "C", "minor", 150, channels=10)
    p.pan({KICK: 128, SNARE: 120, HAT: 196, BASS: 128, CHORD: 56, LEAD: 136, ECHO: 224, ARP: 48, TOM: 84, NOISE: 176})
    p.section("intro", 4, ["i", "i", "bVI", "V"], level=0.7)
    p.section("A", 16, THEME_PROGRESSION, level=0.88)
    p.section("B", 16, SECOND_PROGRESSION)
    p.section("C", 16, RIFF_PROGRESSION, level=0.94)
    p.section("bridge", 8, ["bVI", "bIII", "iv", "V", "bVI", "bIII", "bII", "V"], level=0.7)
    p.section("A", 16, THEME_PROGRESSION, level=0.88)
    p.section("B", 16, SECOND_PROGRESSION)
    p.section("C'", 16, RIFF_PROGRESSION, level=0.96)
    p.section("breakdown", 8, ["i", "bVI", "iv", "V", "i", "bVI", "bVII", "V"], level=0.62)
    p.section("A'", 16, THEME_PROGRESSION)
    p.section("outro", 8, ["i", "bVI", "bVII", "i", "bVI", "bVII", "iv", "V"], flexible=True, level=0.9)
    p.loop_from(1)
    tempo = p.fit()

    kick = p.add(drum("kick", synth.kick(220, 55, 0.02, 0.18, click=0.2, drive=2.5)))
    snare = p.add(drum("snare", synth.snare(250, 0.18, 0.06, tone_mix=0.45, seed=111, bright=0.85), volume=54))
    hat = p.add(drum("hat", synth.hat(0.035, 0.01, seed=112, metal=0), volume=28))
    tom = p.add(drum("tom", synth.tom(300, 120, 0.25), volume=50))
    saw_bass = p.add(osc("bass", synth.raw_chip("saw", 64), 64, tempo, decay=0.08, sustain=0.6, release=0.02, bits=8,
                         volume=50))
    chords = p.add(osc("chords", synth.chip_pwm(64, 48, (0.18, 0.1)), 64, tempo, decay=0.1, sustain=0.6,
                       release=0.03, bits=8, volume=32))
    lead = p.add(osc("hero lead", synth.chip_pwm(64, 64, (0.33, 0.15), 2), 64, tempo, attack=0.005, decay=0.2,
                     sustain=0.75, release=0.08, bits=8, volume=42, vibrato=(0, 18, 3, 6)))
    arp = p.add(osc("arp", synth.raw_chip("triangle", 32), 32, tempo, decay=0.06, sustain=0.4, release=0.02,
                    bits=8, volume=40))
    crash = p.add(drum("noise crash", synth.cymbal(0.8, 0.3, seed=113), volume=30))

    tunes = {"A": THEME, "A'": THEME, "B": SECOND, "C": RIFFS, "C'": RIFFS}
    chip = Feel(glide=0.35, scoop=0.25, lay=0.0, glide_seconds=0.08)
    echo = (ECHO, 3, 0.35, 0x40)
    for s in p.sections:
        if s.name == "breakdown":
            drums(p.score, s, [(KICK, kick, 60, "X.........x....."), (SNARE, snare, 60, "........X......."),
                               (HAT, hat, 60, "x.x.x.x.x.x.x.x.")], fill=[(TOM, tom, 60, "x.x.x.x.xxxxrrrr")])
            bass(p.score, s, BASS, saw_bass, "R.......R...F...", octave=36, gate=3, vol=50)
        elif s.name != "intro":
            fill = [(ch, {SNARE: snare, TOM: tom}[ch], 60, pattern) for ch, pattern in FILLS[s.name]]
            drums(p.score, s, [(KICK, kick, 60, "X.....x.X.x....."), (SNARE, snare, 60, "....X.......X..x")],
                  fill=fill, crash=(NOISE, crash, 60, 40))
            drums(p.score, s.span(4 if s.name.startswith("A") else 0), [(HAT, hat, 60, "xxoxxxoxxxoxxxox")])
            bass(p.score, s, BASS, saw_bass, "RRORRROFRRORRRON", octave=36, gate=1, vol=48)
        else:
            drums(p.score, s, [(TOM, tom, 60, "x...x...x...x.x." "x...x...x.x.xxxx")])
            bass(p.score, s, BASS, saw_bass, "R.R.R.R.R.R.R.R.", octave=36, gate=1, vol=48)
        chip_chords(p.score, s, CHORD, chords, "x--x--x-" if s.name != "bridge" else "x-------", center=62, vol=30)
        if s.name in tunes:
            play(p.score, s, LEAD, lead, tunes[s.name], vol=42, echo=echo, vibrato=0x63, feel=chip)
        if s.name in ("B", "C", "bridge", "outro", "intro"):
            arpeggio(p.score, s.span(8 if s.name == "B" else 0), ARP, arp, "01234321", center=72, vol=28, rate=1)
        if s.name == "C'":
            # The last charge: the triangle doubles the riff an octave down.
            play(p.score, s, ARP, arp, RIFFS, transpose=-12, vol=34, vibrato=0, feel=chip)
        if s.name == "A'":
            # The last theme gains a voice: the triangle doubles its second half an octave down.
            play(p.score, s, ARP, arp, THEME.part(8), start_bar=8, transpose=-12, vol=30, vibrato=0, feel=chip)
        if s.name == "bridge":
            play(p.score, s, LEAD, lead, BRIDGE, vol=38, echo=(ECHO, 6, 0.4, 0xC0), vibrato=0x63, feel=chip)
        if s.name == "breakdown":
            play(p.score, s, LEAD, lead, BREAKDOWN, vol=38, echo=(ECHO, 3, 0.4, 0x40), vibrato=0x63, feel=chip)
        if s.name == "outro":
            play(p.score, s, LEAD, lead, OUTRO, vol=40, echo=echo, vibrato=0x63, feel=chip)
    p.take_turns([(HAT,), (ECHO,), (ARP,), (NOISE,)], 2, climaxes=("C'",))
    return p

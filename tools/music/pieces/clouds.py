"""Clouds: ambient. Slow pads with a lydian lift, a sustained sub, glass bells drifting
in echo and a breathing flute that sings the tune.

Form: intro, A (the tune), B (it rises), A, bridge (bells alone over borrowed chords),
and back to A. The hook: a falling third and a leap to the fifth over Dmaj7, sighing
down to E over the lydian E major."""
from .. import gm
from ..melody import Feel, Tune, play
from ..parts import arpeggio, bass, drums, pad as pad_part
from ..piece import Piece

FILE = "clouds.zav"
PAD1, PAD2, PAD3, PAD4, SUB, BELL, BELL_ECHO, LEAD, LEAD_ECHO, SHAKER, ANSWER = range(11)
BRUSH_KIT = 40

HOOK = Tune("F#5:6 E5:2 D5:4 A5:4 | G#5:6 F#5:2 E5:8")
# The hook a third lower over Bm7, opening on the dominant.
ANSWER_OPEN = Tune("D5:6 C#5:2 B4:4 F#5:4 | E5:8 C#5:8")
# The same, turned towards B minor through its dominant (A# the chromatic colour).
ANSWER_TURN = Tune("D5:6 C#5:2 B4:4 F#5:4 | E5:6 C#5:2 A#4:8")
# The middle of the tune: up from B, the borrowed G minor's B flat, back to the dominant.
MIDDLE = Tune("B4:6 C#5:2 D5:4 F#5:4 | F#5:6 E5:2 D5:8 | E5:6 D5:2 Bb4:8 | A4:8 C#5:4 E5:4")
CLOSE = Tune("B4:6 D5:2 C#5:4 E5:4 | D5:16")
TUNE = HOOK + ANSWER_OPEN + HOOK + ANSWER_TURN + MIDDLE + HOOK + CLOSE
A_PROGRESSION = ["Imaj7", "II", "vi7", "Vsus4 V", "Imaj7", "II", "vi7", "III7",
                 "vi", "IVmaj7", "iv6", "V7", "Imaj7", "II", "IVmaj7 V", "I"]

# B climbs in arpeggios to the high C#, turns through the flat seventh and suspends.
RISE = Tune("D5:4 G5:4 B5:8 | A5:6 G5:2 E5:8 | F#5:4 A5:4 C#6:8 | B5:6 A5:2 F#5:8 | "
            "G5:6 F#5:2 E5:4 B4:4 | C5:6 E5:2 G5:8 | F#5:6 E5:2 D5:8 | D5:8 C#5:8")
B_PROGRESSION = ["IVmaj7", "V", "iii7", "vi7", "ii7", "bVII", "IVmaj7", "Vsus4 V"]

# The bridge: bells alone, a slow line falling through the borrowed B flat and C.
BELLS = Tune("D6:8 C#6:8 | B5:16 | A5:8 F5:8 | G5:8 E5:8 | F#5:8 D5:8 | B5:8 D6:8 | E6:8 B5:8 | D6:8 C#6:8")
BRIDGE_PROGRESSION = ["vi7", "IVmaj7", "bVImaj7", "bVII", "vi7", "IVmaj7", "ii7", "Vsus4 V"]


def compose():
    p = Piece(FILE, "D", "major", 70, channels=11)
    p.pan({SUB: 128, BELL: 72, BELL_ECHO: 200, LEAD: 112, LEAD_ECHO: 176, SHAKER: 168, ANSWER: 60})
    p.section("intro", 8, ["Imaj7", "II", "Imaj7", "II", "vi7", "bVII", "IVmaj7", "Vsus4 V"], level=0.75)
    p.section("A", 16, A_PROGRESSION, level=0.88)
    p.section("B", 8, B_PROGRESSION)
    p.section("A", 16, A_PROGRESSION, level=0.88)
    p.section("bridge", 8, BRIDGE_PROGRESSION, flexible=True, level=0.8)
    p.loop_from(1)
    tempo = p.fit()

    warm = p.add(gm.preset("warm pad", tempo, 89, volume=50, attack=2.5, release=3.0, attack_from=0.35))
    air = p.add(gm.preset("air pad", tempo, 94, volume=44, attack=3.0, release=3.0, attack_from=0.35))
    sub = p.add(gm.preset("fretless sub", tempo, 35, volume=50, max_rate=8000, release=2.0))
    bell = p.add(gm.preset("crystal", tempo, 98, volume=40))
    flute = p.add(gm.preset("flute", tempo, 73, volume=44, vibrato=(0, 0x80, 3, 8)))
    shaker = p.add(gm.drum("shaker", tempo, BRUSH_KIT, 70, volume=22))

    breath = Feel(glide=0.5, scoop=0.3, lay=0.0, swell=True, glide_seconds=0.2)
    flute_echo = (LEAD_ECHO, 6, 0.4, 0xC0)
    # The bells' figure per section: sparse under the tune so that the flute leads.
    figures = {"intro": "0.2.4..3.1..5...", "A": "0...2...4...3...", "B": "0.3.5.4.2.1.3...",
               "bridge": "..1.3.5..4.2.0.."}
    for s in p.sections:
        pad_part(p.score, s, (PAD1, PAD2, PAD3), warm if s.name != "bridge" else air, center=62,
                 vol=40 if s.name != "intro" else 36, swell=s.name in ("intro", "bridge"))
        bass(p.score, s.span(2 if s.name == "intro" else 0), SUB, sub, "R" + " " * 15, octave=38, vol=44)
        # Bells drift in after the intro's first four bars.
        bells = s.span(4) if s.name == "intro" else s
        center = 83 if s.name == "B" else 78
        arpeggio(p.score, bells, BELL, bell, figures[s.name], center=center, vol=34 if s.name != "A" else 28,
                 rate=2)
        arpeggio(p.score, bells, BELL_ECHO, bell, ".." + figures[s.name][:-2], center=center, vol=16, rate=2)
        if s.name == "A":
            play(p.score, s, LEAD, flute, TUNE, vol=46, echo=flute_echo, vibrato=0x44, tie=True, feel=breath)
            drums(p.score, s.span(8), [(SHAKER, shaker, 60, "..o...g...o.g.g.")])
        if s.name == "B":
            play(p.score, s, LEAD, flute, RISE, vol=48, echo=flute_echo, vibrato=0x44, tie=True, feel=breath)
            drums(p.score, s, [(SHAKER, shaker, 60, "..o...g...o.g.g." "..o...g...o...o.")])
        if s.name == "bridge":
            play(p.score, s, ANSWER, bell, BELLS, vol=36, vibrato=0)
    p.take_turns([(BELL_ECHO,), (LEAD_ECHO,), (SUB,), (ANSWER,)], 2, climaxes=("B",))
    return p

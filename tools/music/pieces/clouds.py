"""Clouds: ambient. Slow lydian pads, a sustained sub, glass bells drifting in
echo and a breathy tune that returns an octave higher."""
import gm
from melody import Feel, Theme, realise
from parts import arpeggio, bass, drums, pad as pad_part
from piece import Piece

FILE = "clouds.zav"
PAD1, PAD2, PAD3, PAD4, SUB, BELL, BELL_ECHO, LEAD, LEAD_ECHO, SHAKER, ANSWER = range(11)
BRUSH_KIT = 40


def compose():
    p = Piece("Clouds", FILE, "D", "major", 70, "3:12", channels=11)
    p.pan({SUB: 128, BELL: 72, BELL_ECHO: 200, LEAD: 112, LEAD_ECHO: 176, SHAKER: 168, ANSWER: 60})
    float_ = ["Imaj7", "II", "Imaj7", "II"]
    drift = ["Imaj7", "II", "vi7", "IVmaj7"]
    p.section("intro", 8, float_, level=0.75)
    p.section("theme", 16, drift, level=0.88)
    p.section("rise", 8, ["IVmaj7", "V", "iii7", "vi7"])
    p.section("bridge", 8, ["vi7", "IVmaj7", "II", "IVmaj7"], level=0.78)
    p.section("theme2", 16, drift, flexible=True, level=0.95)
    p.loop_from(1)
    tempo = p.fit()

    warm = p.add(gm.preset("warm pad", tempo, 89, volume=50, attack=2.5, release=3.0, attack_from=0.35))
    air = p.add(gm.preset("air pad", tempo, 94, volume=44, attack=3.0, release=3.0, attack_from=0.35))
    sub = p.add(gm.preset("fretless sub", tempo, 35, volume=50, max_rate=8000, release=2.0))
    bell = p.add(gm.preset("crystal", tempo, 98, volume=40))
    flute = p.add(gm.preset("flute", tempo, 73, volume=44, vibrato=(0, 0x80, 3, 8)))
    shaker = p.add(gm.drum("shaker", tempo, BRUSH_KIT, 70, volume=22))

    theme = Theme(seed=102, style="broad", center=74, low=66, high=86)
    breath = Feel(glide=0.5, scoop=0.3, lay=0.0, swell=True, glide_seconds=0.2)
    for i, s in enumerate(p.sections):
        pad_part(p.score, s, (PAD1, PAD2, PAD3), warm if s.name != "bridge" else air, center=62,
                 vol=40 if s.name != "intro" else 36, swell=s.name in ("intro", "bridge"))
        bass(p.score, s.span(2 if s.name == "intro" else 0), SUB, sub, "R" + " " * 15, octave=38, vol=44)
        # Bells drift in after the intro's first four bars and rest through the bridge.
        bells = s.span(4) if s.name == "intro" else s.span(0, 4) if s.name == "bridge" else s
        figure = {"rise": "0.3.5.4.2.1.3...", "theme2": "..1.3.5..4.2.0.."}.get(s.name, "0.2.4..3.1..5...")
        arpeggio(p.score, bells, BELL, bell, figure, center=78 if s.name != "rise" else 83, vol=34, rate=2)
        arpeggio(p.score, bells, BELL_ECHO, bell, ".." + figure[:-2], center=78 if s.name != "rise" else 83, vol=16,
                 rate=2)
        if s.name in ("theme", "theme2", "rise"):
            realise(p.score, s, LEAD, flute, theme, variation=0 if s.name == "theme" else i, vol=46,
                    echo=(LEAD_ECHO, 6, 0.4, 0xC0), vibrato=0x44, tie=True, feel=breath,
                    response=(ANSWER, bell, 30) if s.name == "theme2" else None)
        if s.name in ("rise", "theme2", "theme"):
            drums(p.score, s.span(8 if s.name == "theme" else 0), [(SHAKER, shaker, 60, "..o...g...o.g.g.")])
    p.take_turns([(BELL_ECHO,), (LEAD_ECHO,), (SUB,), (ANSWER,)], 2, climaxes=("rise",))
    return p

"""Frail Love: ballad. Piano broken chords, soft strings, a singing tune that
opens up in the chorus, brushed drums only once the song has found its feet."""
import gm
from melody import Feel, Theme, realise
from parts import arpeggio, bass, drums, pad as pad_part
from piece import Piece

FILE = "frailove.zav"
PIANO, PIANO2, BASS, STR1, STR2, STR3, STR4, LEAD, ECHO, KICK, BRUSH, COUNTER = range(12)
BRUSH_KIT = 40


def compose():
    p = Piece("Frail Love", FILE, "Eb", "major", 72, "2:52", channels=12)
    p.pan({PIANO: 104, PIANO2: 160, BASS: 128, LEAD: 120, ECHO: 184, KICK: 128, BRUSH: 152, COUNTER: 80})
    verse = ["I", "V", "vi", "IV", "I", "V", "IV", "V"]
    chorus = ["IV", "V", "iii", "vi", "ii7", "V", "I", "Vsus4 V"]
    p.section("intro", 4, ["Imaj7", "IVmaj7", "vi7", "Vsus4 V"], level=0.75)
    p.section("verse", 16, verse, level=0.82)
    p.section("chorus", 8, chorus)
    p.section("verse2", 8, verse, level=0.88)
    p.section("bridge", 8, ["vi7", "iii7", "IVmaj7", "I", "ii7", "vi7", "IVmaj7", "Vsus4 V"], level=0.85)
    p.section("chorus2", 8, chorus, flexible=True, key=("F", "major"))
    p.loop_from(1)
    tempo = p.fit()

    piano = p.add(gm.preset("piano", tempo, 0, volume=52, max_rate=22050))
    bass_i = p.add(gm.preset("soft bass", tempo, 32, volume=56, max_rate=8000))
    strings = p.add(gm.preset("strings", tempo, 49, volume=42, attack=0.9, release=1.5, attack_from=0.3))
    singer = p.add(gm.preset("voice", tempo, 53, volume=48, vibrato=(0, 0x70, 4, 9)))
    kick = p.add(gm.drum("soft kick", tempo, BRUSH_KIT, 36, volume=44))
    brush = p.add(gm.drum("brush", tempo, BRUSH_KIT, 38, volume=30))

    verse_tune = Theme(seed=811, style="lyrical", center=67, low=60, high=77)
    chorus_tune = Theme(seed=823, style="lyrical", center=72, low=64, high=82)
    sing = Feel(glide=0.4, scoop=0.4, lay=0.1, glide_seconds=0.12)
    for i, s in enumerate(p.sections):
        arpeggio(p.score, s, PIANO, piano, "0123" "4321" if s.name != "chorus2" else "0123" "5432", center=60,
                 vol=40, rate=2)
        # The bass waits for the verse's second half.
        bass(p.score, s.span(8 if s.name == "verse" else 0), BASS, bass_i,
             "R" + " " * 7 + "F" + " " * 7 if s.name != "intro" else "R" + " " * 15, octave=36, vol=44)
        if s.name != "intro" and s.name != "verse":
            pad_part(p.score, s, (STR1, STR2, STR3), strings, center=64, vol=34, swell=s.name == "chorus")
        if s.name in ("verse", "verse2"):
            realise(p.score, s, LEAD, singer, verse_tune, variation=0 if s.name == "verse" else 2, vol=50,
                    echo=(ECHO, 4, 0.3, 0xC0), vibrato=0x55, feel=sing)
        if s.name.startswith("chorus"):
            realise(p.score, s, LEAD, singer, chorus_tune, variation=0 if s.name == "chorus" else 2, vol=52,
                    echo=(ECHO, 4, 0.3, 0xC0), vibrato=0x55, feel=sing,
                    response=(COUNTER, piano, 30) if s.name == "chorus2" else None)
            arpeggio(p.score, s, PIANO2, piano, "5...3...4...2...", center=72, vol=22, rate=1)
        if s.name == "bridge":
            realise(p.score, s, LEAD, singer, chorus_tune, variation=3, vol=40, transpose=-5,
                    echo=(ECHO, 4, 0.3, 0xC0), vibrato=0x55, feel=sing)
        if s.name not in ("intro", "verse"):
            drums(p.score, s.span(4 if s.name == "verse2" else 0),
                  [(KICK, kick, 60, "x.......o.x....."), (BRUSH, brush, 60, "o.g.x.g.o.g.x.gg")])
    p.take_turns([(PIANO2,), (STR1, STR2, STR3, STR4), (ECHO,), (KICK, BRUSH), (COUNTER,)], 3, climaxes=("chorus2",))
    return p

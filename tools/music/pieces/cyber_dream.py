"""Cyber Dream: synthpop. Eighth-note bass, gated chord stabs, a bright
detuned lead for the chorus, a dreamy bridge, and the chorus again to close."""
import gm
from melody import Feel, Theme, realise
from parts import arpeggio, bass, drums, pad as pad_part, stabs
from piece import Piece

FILE = "cyber_dr.zav"
KICK, SNARE, HAT, TOM, BASS, STAB1, STAB2, STAB3, STAB4, LEAD, ECHO, ARP, CYM = range(13)
ELECTRONIC_KIT = 24


def compose():
    p = Piece("Cyber Dream", FILE, "E", "minor", 112, "3:20", channels=13)
    p.pan({KICK: 128, SNARE: 120, HAT: 168, TOM: 88, BASS: 128, LEAD: 112, ECHO: 184, ARP: 72, CYM: 152})
    verse = ["i", "bVI", "bIII", "bVII"]
    chorus = ["bVI", "bVII", "i", "i", "bVI", "bVII", "bIII", "V"]
    p.section("intro", 8, verse, level=0.78)
    p.section("verse", 16, verse, level=0.85)
    p.section("chorus", 16, chorus)
    p.section("verse2", 16, verse, level=0.88)
    p.section("chorus2", 16, chorus)
    p.section("bridge", 8, ["iv7", "bVII", "bIIImaj7", "bVImaj7"], level=0.78)
    p.section("chorus3", 16, chorus, flexible=True, key=("F#", "minor"))
    p.loop_from(1)
    tempo = p.fit()

    kick = p.add(gm.drum("kick", tempo, ELECTRONIC_KIT, 36))
    snare = p.add(gm.drum("gated snare", tempo, ELECTRONIC_KIT, 40, volume=54))
    hat = p.add(gm.drum("hat", tempo, ELECTRONIC_KIT, 42, volume=30))
    tom = p.add(gm.drum("syn tom", tempo, ELECTRONIC_KIT, 47, volume=48))
    bass_i = p.add(gm.preset("synth bass", tempo, 38, volume=56, max_rate=11025))
    stab = p.add(gm.preset("polysynth", tempo, 90, volume=40))
    lead = p.add(gm.preset("saw lead", tempo, 81, volume=46))
    bell = p.add(gm.preset("fm piano", tempo, 5, volume=40))
    pad_i = p.add(gm.preset("new age pad", tempo, 88, volume=40, attack=0.9, release=1.2, attack_from=0.3))
    cym = p.add(gm.drum("crash", tempo, ELECTRONIC_KIT, 49, volume=34))

    verse_tune = Theme(seed=611, style="flowing", center=69, low=62, high=79)
    chorus_tune = Theme(seed=619, style="lyrical", center=74, low=66, high=86)
    sing = Feel(glide=0.35, scoop=0.3, lay=0.1)
    fills = ["........x.x.o.o.", "....x.x.x.o.o.o.", "x.x.x.o.o.o.x.xx"]
    for i, s in enumerate(p.sections):
        groove = "X.....x.X.......", "....X.......X..."
        if s.name != "intro":
            # Verses start with kick and snare alone; the hats join after four bars.
            drums(p.score, s, [(KICK, kick, 60, groove[0]), (SNARE, snare, 60, groove[1])],
                  fill=[(TOM, tom, 60, fills[i % 3])], crash=(CYM, cym, 60, 40) if "chorus" in s.name else None)
            drums(p.score, s.span(4 if "verse" in s.name else 0), [(HAT, hat, 60, "x.x.x.x.x.x.x.x." if "verse" in s.name
                                                                     else "x.xox.xox.xox.xo")])
        else:
            drums(p.score, s, [(HAT, hat, 60, "o.o.o.o.o.o.o.o.")])
        bass(p.score, s, BASS, bass_i, "R.R.R.R.R.R.O.R." if s.name != "bridge" else "R.......F-----R.",
             octave=35, gate=1 if s.name != "bridge" else None, vol=50, glide_seconds=0.2)
        if s.name in ("verse", "verse2", "chorus", "chorus2", "chorus3"):
            stabs(p.score, s, (STAB1, STAB2, STAB3, STAB4), stab,
                  "x..x..x...x..x.." if "verse" in s.name else "x.x..x.x..x..x.x", center=64, vol=36, gate=2)
        else:
            pad_part(p.score, s, (STAB1, STAB2, STAB3), pad_i, center=64, vol=36, swell=True)
        arpeggio(p.score, s.span(8 if "verse" in s.name else 0), ARP, bell, "0214" "2031", center=74, vol=22, rate=2)
        if "verse" in s.name:
            realise(p.score, s, LEAD, lead, verse_tune, variation=i // 3, vol=40, echo=(ECHO, 3, 0.4, 0x40),
                    vibrato=0x54, feel=sing)
        if "chorus" in s.name:
            realise(p.score, s, LEAD, lead, chorus_tune, variation=i // 3, vol=44, echo=(ECHO, 3, 0.4, 0x40),
                    vibrato=0x54, feel=sing, response=(ARP, bell, 34) if s.name == "chorus3" else None)
        if s.name == "bridge":
            realise(p.score, s, LEAD, lead, verse_tune, variation=4, vol=38, transpose=12,
                    echo=(ECHO, 6, 0.45, 0xC0), vibrato=0x54, feel=sing)
    p.take_turns([(HAT,), (STAB1, STAB2, STAB3, STAB4), (ECHO,), (ARP,)], 1, climaxes=("chorus3",))
    return p

"""DFactory: industrial. Machine rhythm of struck metal and distorted kicks, a
grinding bass ostinato, hiss and steam, a slow menacing lead and a halt."""
import gm
from melody import Feel, Theme, realise
from parts import arpeggio, bass, drums, pad as pad_part, swell
from piece import Piece

FILE = "dfactory.zav"
KICK, SNARE, METAL, HISS, ANVIL, BASS, GRIND, LEAD, ECHO, PAD1, PAD2, PAD3, FX = range(13)
POWER_KIT = 16


def compose():
    p = Piece("DFactory", FILE, "F", "phrygian", 118, "2:36", channels=13)
    p.pan({KICK: 128, SNARE: 116, METAL: 176, HISS: 84, ANVIL: 64, BASS: 128, GRIND: 96, LEAD: 140, ECHO: 72, FX: 176})
    press = ["i", "i", "bII", "i"]
    furnace = ["i", "bVI", "bII", "bVII"]
    p.section("intro", 8, press, level=0.78)
    p.section("press", 16, press, level=0.9)
    p.section("furnace", 16, furnace)
    p.section("halt", 8, ["bVI", "bII", "bVI", "bVII"], level=0.72)
    p.section("press2", 16, press, level=0.92)
    p.section("furnace2", 12, furnace, flexible=True)
    p.loop_from(1)
    tempo = p.fit()

    kick = p.add(gm.drum("kick", tempo, POWER_KIT, 36))
    snare = p.add(gm.drum("snare", tempo, POWER_KIT, 38, volume=46))
    metal = p.add(gm.drum("metal", tempo, POWER_KIT, 56, at=67, volume=34, max_seconds=0.6))
    hiss = p.add(gm.drum("steam", tempo, POWER_KIT, 46, volume=12))
    anvil = p.add(gm.preset("anvil", tempo, 113, volume=34, transpose=-12))
    grind = p.add(gm.preset("grind bass", tempo, 87, volume=52, transpose=-12))
    buzz = p.add(gm.preset("distortion", tempo, 30, volume=40, transpose=-12))
    lead = p.add(gm.preset("siren", tempo, 62, volume=44, transpose=-12))
    drone = p.add(gm.preset("metal pad", tempo, 93, volume=40, attack=1.0, release=1.5, attack_from=0.3))
    riser = p.add(gm.preset("reverse cymbal", tempo, 119, volume=36, transpose=12))

    tune = Theme(seed=1201, style="broad", center=65, low=58, high=75)
    siren = Feel(glide=0.6, scoop=0.5, lay=0.0, swell=True, glide_seconds=0.25)
    fills = ["....X.......XrXr", "....X...X.X.XXrr", "..X.X.X.XXXXrrrr"]
    for i, s in enumerate(p.sections):
        if s.name != "halt":
            late = s.name.endswith("2")   # the second time round the machines run a different cycle
            drums(p.score, s, [(KICK, kick, 60, "X.......X......." if s.name == "intro" else
                                "X..x..X.x.X..x.x" if late else "X..x..X...X..x..")])
            # The machines start one by one: metal, then steam.
            drums(p.score, s.span(2 if s.name == "press" else 0),
                  [(METAL, metal, 60, "..o.......o....." if s.name == "intro" else
                    "..x.x...x.x..xx." if late else "..x...x...x.x.x.")])
            drums(p.score, s.span(4 if s.name == "press" else 0),
                  [(HISS, hiss, 60, "....x.......x..." if s.name != "intro" else "......o.......o.")])
            bass(p.score, s, BASS, grind, "R.......R......." if s.name == "intro" else
                 "RR.RO.RR.RRfR-F." if late else "RR.RR.RR.RRfR-O.",
                 octave=29, gate=None, vol=50, glide_seconds=0.08)
        else:
            drums(p.score, s, [(ANVIL, anvil, 60, "x" + "." * 15)])
            pad_part(p.score, s, (PAD1, PAD2, PAD3), drone, center=58, vol=40, swell=True)
            realise(p.score, s, LEAD, lead, tune, variation=3, vol=36, echo=(ECHO, 6, 0.4, 0xC0), tie=True,
                    vibrato=0x66, feel=siren)
            swell(p.score, s, FX, riser, 48, vol_from=10)
        if s.name not in ("intro", "halt"):
            drums(p.score, s, [(SNARE, snare, 60, "....X.......X...")], fill=[(SNARE, snare, 60, fills[i % 3])])
            drums(p.score, s, [(ANVIL, anvil, 60, "x..............." "........x.......")])
            arpeggio(p.score, s.span(8 if s.name == "press" else 0), GRIND, buzz, "0.0.1.0.2.0.1.0.", center=53,
                     vol=30, rate=1, gate=1)
        if s.name.startswith("furnace"):
            realise(p.score, s, LEAD, lead, tune, variation=0 if s.name == "furnace" else 2, vol=40,
                    echo=(ECHO, 3, 0.35, 0x40), tie=True, vibrato=0x66, feel=siren)
            pad_part(p.score, s, (PAD1, PAD2, PAD3), drone, center=58, vol=30)
        if s.name == "press2":
            # The last press gains the siren, answering itself an octave down.
            realise(p.score, s.span(8), LEAD, lead, tune, variation=4, vol=34, transpose=-12, tie=True,
                    vibrato=0x66, feel=siren)
        if s.name == "intro":
            pad_part(p.score, s, (PAD1, PAD2, PAD3), drone, center=58, vol=36, swell=True)
    p.take_turns([(METAL,), (HISS,), (ANVIL,), (GRIND,), (ECHO,), (PAD1, PAD2, PAD3), (FX,)], 3, climaxes=("furnace2",))
    return p

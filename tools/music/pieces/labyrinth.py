"""Labyrinth: progressive house. A winding arpeggio that turns through the
chords like corridors, offbeat bass, plucked stabs, and a long build."""
import gm
from melody import Feel, Theme, realise
from parts import arpeggio, bass, drums, pad as pad_part, stabs, swell
from piece import Piece

FILE = "labyrint.zav"
KICK, CLAP, HAT, OHAT, BASS, ARP, ARP_ECHO, STAB1, STAB2, STAB3, STAB4, LEAD, FX = range(13)
ELECTRONIC_KIT = 24


def compose():
    p = Piece("Labyrinth", FILE, "A", "minor", 124, "3:30", channels=13)
    p.pan({KICK: 128, CLAP: 120, HAT: 168, OHAT: 92, BASS: 128, ARP: 76, ARP_ECHO: 192, LEAD: 140, FX: 112})
    walk = ["i", "bVI", "bIII", "bVII"]
    turn = ["iv7", "bVI", "i", "v7"]
    p.section("intro", 16, walk, level=0.78)
    p.section("groove", 16, walk, level=0.9)
    p.section("theme", 16, walk)
    p.section("break", 12, turn, level=0.72)
    p.section("build", 8, ["iv7", "bVI", "bVII", "bVII"], level=0.85)
    p.section("theme2", 16, walk)
    p.section("groove2", 16, turn, level=0.95)
    p.section("outro", 8, walk, flexible=True, level=0.85)
    p.loop_from(1)
    tempo = p.fit()

    kick = p.add(gm.drum("kick", tempo, ELECTRONIC_KIT, 36))
    clap = p.add(gm.drum("clap", tempo, ELECTRONIC_KIT, 39, volume=48))
    hat = p.add(gm.drum("hat", tempo, ELECTRONIC_KIT, 42, volume=34))
    ohat = p.add(gm.drum("open hat", tempo, ELECTRONIC_KIT, 46, volume=38))
    sub = p.add(gm.preset("bass", tempo, 39, volume=56, max_rate=11025))
    pl = p.add(gm.preset("pluck", tempo, 5, volume=40))
    stab = p.add(gm.preset("chord stab", tempo, 90, volume=40))
    lead = p.add(gm.preset("saw lead", tempo, 81, volume=44))
    pad_i = p.add(gm.preset("pad", tempo, 89, volume=42, attack=1.0, release=1.5, attack_from=0.3))
    riser = p.add(gm.preset("reverse cymbal", tempo, 119, volume=40, transpose=12))
    crash = p.add(gm.drum("crash", tempo, ELECTRONIC_KIT, 49, volume=36))

    theme = Theme(seed=305, style="flowing", center=72, low=64, high=84)
    lead_feel = Feel(glide=0.4, scoop=0.3, lay=0.1)
    for i, s in enumerate(p.sections):
        # The intro builds a layer every four bars: kick, hats, bass, then the arpeggio's echo.
        if s.name != "break":
            drums(p.score, s, [(KICK, kick, 60, "X...x...X...x...")],
                  crash=(FX, crash, 60, 40) if s.name in ("groove", "theme", "theme2") else None)
            bass(p.score, s.span(8 if s.name == "intro" else 0), BASS, sub,
                 "..R...R...R...RO" if s.name != "intro" else "..R...R...R...R.", octave=33, gate=2, vol=52)
        drums(p.score, s.span(4 if s.name == "intro" else 0),
              [(HAT, hat, 60, "x.o.x.o.x.o.x.ox" if s.name != "intro" else "o.g.o.g.o.g.o.g."),
               (OHAT, ohat, 60, "..x...x...x...x." if s.name not in ("intro", "break") else "................")])
        if s.name not in ("intro", "break", "build"):
            drums(p.score, s, [(CLAP, clap, 60, "....x.......x...")], fill=[(CLAP, clap, 60, "....x.......x.xo")])
        if s.name == "build":
            drums(p.score, s, [(CLAP, clap, 60, "....o.......o...")],
                  fill=[(CLAP, clap, 60, "x.x.x.x.x.x.x.x.xxxxxxxxXXXXrrrr")], fill_bars=2)
            swell(p.score, s, FX, riser, 48, vol_from=16)
        arpeggio(p.score, s, ARP, pl, "0123" "4321" "0241" "3524", center=66, vol=32 if s.name != "intro" else 24,
                 rate=1 if s.name in ("theme", "theme2", "build") else 2)
        arpeggio(p.score, s.span(12 if s.name == "intro" else 0), ARP_ECHO, pl, "...0123" "4321" "0241" "3524" "0",
                 center=66, vol=14, rate=1)
        if s.name in ("groove", "theme", "groove2", "outro", "theme2"):
            stabs(p.score, s.span(8 if s.name == "groove" else 0), (STAB1, STAB2, STAB3, STAB4), stab,
                  "..x..x....x..x.." if s.name != "groove2" else "..x..x..x.x..x.x", center=62, vol=36, gate=2)
        if s.name in ("break", "build"):
            pad_part(p.score, s, (STAB1, STAB2, STAB3), pad_i, center=62, vol=38, swell=s.name == "break")
        if s.name in ("theme", "break", "theme2"):
            realise(p.score, s, LEAD, lead, theme, variation=0 if s.name == "theme" else i, vol=42, vibrato=0x54,
                    feel=lead_feel)
        if s.name == "groove2":
            # The theme returns, varied, as a counter-line on the arpeggio's pluck.
            realise(p.score, s.span(8), LEAD, pl, theme, variation=7, vol=34, vibrato=0, feel=lead_feel)
    p.take_turns([(HAT, OHAT), (ARP, ARP_ECHO), (STAB1, STAB2, STAB3, STAB4), (FX,)], 2, climaxes=("theme2",))
    return p

"""Psycho: psychedelic trance, fast and driving. Rolling bass between the kicks,
an acid riff, a phrygian lead with dotted echo, a breakdown and a snare-roll build."""
import gm
from melody import Feel, Theme, realise
from parts import arpeggio, bass, drums, pad as pad_part, swell
from piece import Piece

FILE = "psycho.zav"
KICK, BASS, HAT, OHAT, CLAP, LEAD, ECHO, ARP, PAD1, PAD2, PAD3, FX = range(12)
POWER_KIT = 16
ELECTRONIC_KIT = 24


def compose():
    p = Piece("Psycho", FILE, "F#", "phrygian", 145, "2:40", channels=12)
    p.pan({KICK: 128, BASS: 128, HAT: 172, OHAT: 88, CLAP: 120, LEAD: 136, ECHO: 72, ARP: 84, FX: 164})
    drone = ["i", "i", "i", "bII"]
    turn = ["i", "bVII", "bVI", "bII"]
    p.section("intro", 8, drone, level=0.8)
    p.section("riff", 16, drone, level=0.9)
    p.section("theme", 16, turn)
    p.section("breakdown", 8, ["bVI", "bVII", "i", "i"], level=0.72)
    p.section("build", 8, drone, level=0.85)
    p.section("riff2", 16, turn, level=0.95)
    p.section("theme2", 16, drone)
    p.section("outro", 8, drone, flexible=True, level=0.88)
    p.loop_from(1)
    tempo = p.fit()

    kick = p.add(gm.drum("kick", tempo, POWER_KIT, 36))
    rolling = p.add(gm.preset("rolling bass", tempo, 38, volume=56, max_rate=11025))
    hat = p.add(gm.drum("closed hat", tempo, ELECTRONIC_KIT, 42, volume=40))
    ohat = p.add(gm.drum("open hat", tempo, ELECTRONIC_KIT, 46, volume=44))
    clap = p.add(gm.drum("clap", tempo, ELECTRONIC_KIT, 39, volume=50))
    acid = p.add(gm.preset("acid", tempo, 39, volume=40))
    lead = p.add(gm.preset("saw lead", tempo, 81, volume=44))
    pluck_i = p.add(gm.preset("pluck", tempo, 45, volume=40))
    pad_i = p.add(gm.preset("sweep pad", tempo, 95, volume=44, attack=1.2, release=1.5, attack_from=0.3))
    riser = p.add(gm.preset("reverse cymbal", tempo, 119, volume=44, transpose=12))
    crash = p.add(gm.drum("crash", tempo, POWER_KIT, 49, volume=40))

    four = "X...x...X...x..."
    theme = Theme(seed=501, style="riff", center=66, low=58, high=80)
    acid_theme = Theme(seed=507, style="busy", center=54, low=49, high=66)
    lead_feel = Feel(glide=0.5, scoop=0.2, lay=0.0, glide_seconds=0.12)
    acid_feel = Feel(glide=0.6, scoop=0.0, lay=0.0, glide_seconds=0.08)
    for i, s in enumerate(p.sections):
        full = s.name not in ("intro", "breakdown")
        if s.name != "breakdown":
            drums(p.score, s, [(KICK, kick, 60, four if s.name != "build" else "X...X...X...X...")])
            # The intro's bass waits four bars; in the grooves it climbs into every fourth bar.
            rolling_part = s.span(4) if s.name == "intro" else s
            bass(p.score, rolling_part, BASS, rolling,
                 ".RRR.RRR.RRR.RrR" if i % 2 else ".RRR.RRR.RRR.ROR" + ".RRR.RRR.RRR.RRR" * 2 + ".RRR.RRR.RRR-O-R",
                 octave=40, gate=None, vol=50, glide_seconds=0.08)
        hats_from = 2 if s.name in ("riff", "riff2") else 0
        drums(p.score, s.span(hats_from), [(HAT, hat, 60, "..x...x...x...xo" if full else "..o...o...o...o."),
                                           (OHAT, ohat, 60, "..x...x...x...x." if full else "................")],
              crash=(FX, crash, 60, 44) if s.name in ("riff", "theme", "riff2", "theme2") else None)
        if full and s.name != "build":
            drums(p.score, s, [(CLAP, clap, 60, "....x.......x...")],
                  fill=[(CLAP, clap, 60, "....x.......x.xx....x...x.xxrrrr")], fill_bars=2)
        if s.name == "build":
            drums(p.score, s, [(CLAP, clap, 60, "....o.......o...")],
                  fill=[(CLAP, clap, 60, "o.o.o.o.x.x.x.x.xxxxxxxxXXXXrrrr")], fill_bars=2)
            swell(p.score, s, FX, riser, 48, vol_from=20, slide=0x01)
        if s.name in ("riff", "riff2", "build"):
            realise(p.score, s, ARP, acid, acid_theme, variation=i, vol=44, vibrato=0, feel=acid_feel)
        if s.name in ("theme", "theme2", "breakdown"):
            realise(p.score, s, LEAD, lead, theme, variation=0 if s.name == "theme" else 2, vol=46,
                    echo=(ECHO, 3, 0.45, 0x30), vibrato=0x54, feel=lead_feel)
        if s.name == "theme2":
            # The last theme gains a voice: the acid answers the lead an octave down.
            realise(p.score, s.span(8), ARP, acid, theme, variation=3, vol=36, transpose=-12, vibrato=0,
                    feel=acid_feel)
        if s.name in ("breakdown", "theme2", "intro"):
            pad_part(p.score, s, (PAD1, PAD2, PAD3), pad_i, center=60, vol=36 if s.name != "intro" else 26,
                     swell=s.name != "theme2", fade=s.name == "intro")
        if s.name in ("theme", "riff2", "outro"):
            arpeggio(p.score, s, ARP if s.name != "riff2" else ECHO, pluck_i, "0120" "2101", center=70,
                     vol=30, rate=2)
    p.take_turns([(HAT, OHAT), (CLAP,), (ECHO,), (ARP,), (PAD1, PAD2, PAD3), (FX,)], 3, climaxes=("theme2",))
    return p

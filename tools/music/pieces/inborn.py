"""Inborn: techno. A hard four-to-the-floor, a hypnotic one-bar sequence that
shifts its accent, industrial hats and a dark stab chord that opens slowly."""
import gm
from melody import Feel, Theme, realise
from parts import arpeggio, bass, drums, stabs, swell
from piece import Piece

FILE = "inborn.zav"
KICK, CLAP, HAT, OHAT, RIDE, BASS, SEQ, SEQ_ECHO, STAB1, STAB2, LEAD, FX, ANSWER = range(13)
TR808_KIT = 25


def compose():
    p = Piece("Inborn", FILE, "G", "minor", 132, "3:00", channels=13)
    p.pan({KICK: 128, CLAP: 120, HAT: 164, OHAT: 96, RIDE: 184, BASS: 128, SEQ: 84, SEQ_ECHO: 196, STAB1: 88, STAB2: 168, LEAD: 136, FX: 100, ANSWER: 60})
    loop = ["i", "i", "i", "bVII"]
    dark = ["i", "bVI", "iv", "bVII"]
    p.section("intro", 16, loop, level=0.78)
    p.section("drive", 16, loop, level=0.88)
    p.section("peak", 16, dark)
    p.section("break", 8, ["bVI", "iv7", "bVI", "bVII"], level=0.72)
    p.section("drive2", 16, loop, level=0.92)
    p.section("peak2", 16, dark)
    p.section("outro", 12, loop, flexible=True, level=0.85)
    p.loop_from(1)
    tempo = p.fit()

    kick = p.add(gm.drum("kick", tempo, TR808_KIT, 36))
    clap = p.add(gm.drum("clap", tempo, TR808_KIT, 39, volume=42))
    hat = p.add(gm.drum("hat", tempo, TR808_KIT, 42, volume=34))
    ohat = p.add(gm.drum("open hat", tempo, TR808_KIT, 46, volume=36))
    ride = p.add(gm.drum("ride", tempo, TR808_KIT, 51, volume=24))
    bass_i = p.add(gm.preset("synth bass", tempo, 38, volume=56, max_rate=11025))
    seq = p.add(gm.preset("sequence", tempo, 87, volume=38))
    stab = p.add(gm.preset("dub stab", tempo, 90, volume=40))
    lead = p.add(gm.preset("sweep lead", tempo, 95, volume=42, attack=0.4, release=0.8, attack_from=0.3))
    riser = p.add(gm.preset("reverse cymbal", tempo, 119, volume=38, transpose=12))

    line = Theme(seed=909, style="broad", center=67, low=60, high=75)
    drone = Feel(glide=0.6, scoop=0.3, lay=0.0, swell=True, glide_seconds=0.2)
    fills = ["....x.......xrrr", "....x...x.x.xxrr", "..x.x.x.xxxxrrrr"]
    for i, s in enumerate(p.sections):
        if s.name != "break":
            drums(p.score, s, [(KICK, kick, 60, "X...X...X...X...")])
            bass(p.score, s.span(8 if s.name == "intro" else 0), BASS, bass_i,
                 "..R...R.r.R...R." if s.name != "intro" else "..R...R...R...R.", octave=31, gate=2, vol=50)
        else:
            swell(p.score, s, FX, riser, 48, vol_from=12)
        drums(p.score, s.span(4 if s.name == "intro" else 0),
              [(HAT, hat, 60, "..x...x...x...x." if s.name == "intro" else "x.x.xox.x.xoxxx."),
               (OHAT, ohat, 60, "..o...o...o...o." if s.name != "intro" else "................")])
        if s.name not in ("intro",):
            drums(p.score, s, [(CLAP, clap, 60, "....x.......x...")], fill=[(CLAP, clap, 60, fills[i % 3])])
            # The ride joins halfway through each drive.
            drums(p.score, s.span(8 if s.name.startswith("drive") else 0), [(RIDE, ride, 60, "..o...o...o...o.")])
        seq_order = "0.12.03.1.20.3.1" if i % 2 else "0.02.10.3.02.1.3"
        arpeggio(p.score, s, SEQ, seq, seq_order, center=58 + (i % 3) * 2, vol=34, rate=1, gate=1)
        arpeggio(p.score, s, SEQ_ECHO, seq, "..." + seq_order[:13], center=58, vol=14, rate=1, gate=1)
        if s.name in ("peak", "break", "peak2", "drive2"):
            stabs(p.score, s, (STAB1, STAB2), stab, "x.....x.....x..." if s.name != "break" else "x.......x.......",
                  center=60, vol=32, gate=4)
        if s.name in ("peak", "break", "peak2"):
            realise(p.score, s, LEAD, lead, line, variation=0 if s.name == "peak" else i, vol=36, vibrato=0x44,
                    tie=True, feel=drone, response=(ANSWER, stab, 30) if s.name == "peak2" else None)
    p.take_turns([(CLAP,), (HAT, OHAT), (RIDE,), (SEQ, SEQ_ECHO), (STAB1, STAB2), (FX,), (ANSWER,)], 4,
                 climaxes=("peak2",))
    return p

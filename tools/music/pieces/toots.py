"""Toots: jazz rock. Extended chords on electric piano, a walking-then-
syncopated bass, ride cymbal time, a horn head and an overdriven solo chorus."""
import random

import gm
from melody import Feel, Theme, realise
from parts import bass, drums, stabs, walking_bass
from piece import Piece

FILE = "toots.zav"
KICK, SNARE, RIDE, HAT, BASS, EP1, EP2, EP3, EP4, HEAD, HEAD2, SOLO, CRASH = range(13)
JAZZ_KIT = 32


def compose():
    p = Piece("Toots", FILE, "Bb", "dorian", 136, "1:58", channels=13)
    p.pan({KICK: 128, SNARE: 116, RIDE: 172, HAT: 96, BASS: 128, EP1: 68, EP2: 92, EP3: 116, EP4: 140, HEAD: 150, HEAD2: 184, SOLO: 112, CRASH: 88})
    head = ["i9", "IV7", "i9", "IV7", "bVIImaj7", "bIIImaj7", "ii7", "V7"]
    solo = ["i7", "i7", "IV9", "IV9", "bVImaj7", "V7", "i7", "V7"]
    p.section("intro", 4, ["i9", "IV7", "i9", "V7"], level=0.8)
    p.section("head", 16, head, level=0.9)
    p.section("solo", 16, solo)
    p.section("bridge", 8, ["bVImaj7", "bVIImaj7", "bIIImaj7", "V7"], level=0.82)
    p.section("head2", 16, head)
    p.section("tag", 8, ["i9", "IV7", "i9", "V7"], flexible=True, level=0.95)
    p.loop_from(1)
    tempo = p.fit()
    p.groove((7, 7, 5, 5))

    kick = p.add(gm.drum("kick", tempo, JAZZ_KIT, 36, volume=52))
    snare = tuple(p.add(i) for i in gm.layered("snare", tempo, JAZZ_KIT, 38, volume=50))
    ride = p.add(gm.drum("ride", tempo, JAZZ_KIT, 51, volume=30))
    hat = p.add(gm.drum("pedal hat", tempo, JAZZ_KIT, 44, volume=30))
    bass_i = p.add(gm.preset("fretless", tempo, 35, volume=56, max_rate=11025))
    ep = p.add(gm.preset("electric piano", tempo, 4, volume=44))
    horn = p.add(gm.preset("tenor sax", tempo, 66, volume=46))
    guitar = p.add(gm.preset("drive guitar", tempo, 29, volume=40))
    crash = p.add(gm.drum("crash", tempo, JAZZ_KIT, 49, volume=32))

    head_tune = Theme(seed=1007, style="riff", center=70, low=63, high=82)
    solo_tune = Theme(seed=1013, style="busy", center=74, low=65, high=86)
    rng = random.Random(1019)
    horn_feel = Feel(glide=0.2, scoop=0.5, lay=0.1)
    solo_feel = Feel(glide=0.45, scoop=0.3, lay=0.2)
    fills = ["x.xgx.xgXxXxXrrr", "X..gx.gxX.xgXXrr", "..xgXgx.xXgXxrrr"]
    rides = {"solo": "x..xx.o.x..xx.ox", "bridge": "x.......x...o...", "head2": "x..xx.o.x...x.o."}
    for i, s in enumerate(p.sections):
        if s.name == "intro":
            drums(p.score, s, [(KICK, kick, 60, "x......."), (HAT, hat, 60, "....o.......o...")],
                  fill=[(SNARE, snare, 60, "........x.xgXrrr")])
        else:
            drums(p.score, s, [(KICK, kick, 60, "X.....x...x....." if s.name != "bridge" else "X.......x......."),
                               (SNARE, snare, 60, "....X..g.g..X.g." if s.name != "bridge" else "....g.......X..."),
                               (RIDE, ride, 60, rides.get(s.name, "x...x.o.x...x.o.")),
                               (HAT, hat, 60, "....o.......o...")],
                  fill=[(SNARE, snare, 60, fills[i % 3])], crash=(CRASH, crash, 60, 36))
        if s.name in ("solo", "bridge"):
            walking_bass(p.score, s, BASS, bass_i, octave=36, vol=50, rng=rng)
        else:
            bass(p.score, s, BASS, bass_i, "R..R..F.R.O..SN.", octave=36, gate=2, vol=50)
        stabs(p.score, s, (EP1, EP2, EP3, EP4), ep, "x.....x...x..." + ".." if s.name != "bridge" else "x.......x.......",
              center=62, vol=34, gate=None)
        if s.name.startswith("head"):
            variation = 0 if s.name == "head" else 2
            realise(p.score, s, HEAD, horn, head_tune, variation=variation, vol=42, vibrato=0x43, feel=horn_feel)
            # The second horn joins halfway, a fourth below.
            realise(p.score, s.span(8), HEAD2, horn, head_tune, variation=variation, vol=26, transpose=-5,
                    vibrato=0x43, feel=horn_feel)
        if s.name == "solo":
            realise(p.score, s, SOLO, guitar, solo_tune, variation=i, vol=40, vibrato=0x64, feel=solo_feel)
        if s.name == "tag":
            # Guitar and horn trade two-bar phrases to close.
            realise(p.score, s, SOLO, guitar, solo_tune, variation=i, vol=40, vibrato=0x64, feel=solo_feel,
                    response=(HEAD, horn, 40))
        if s.name == "bridge":
            realise(p.score, s, SOLO, guitar, head_tune, variation=5, vol=38, transpose=5, vibrato=0x64,
                    feel=solo_feel)
    p.take_turns([(RIDE,), (HAT,), (HEAD2,), (EP1, EP2, EP3, EP4)], 1, climaxes=("head2",))
    return p

"""Friends: funk. A slap-style bass that pops octaves, clavinet chops on the
off-beats, tight ghost-note drums, a brass-like riff and a call-and-answer bridge."""
import gm
from melody import Feel, Theme, realise
from parts import bass, drums, stabs
from piece import Piece

FILE = "friends.zav"
KICK, SNARE, HAT, BASS, CLAV1, CLAV2, CLAV3, HORN, HORN2, ORGAN, PERC = range(11)
STANDARD_KIT = 0


def compose():
    p = Piece("Friends", FILE, "E", "dorian", 104, "2:15", channels=11)
    p.pan({KICK: 128, SNARE: 120, HAT: 168, BASS: 128, CLAV1: 72, CLAV2: 88, CLAV3: 104, HORN: 150, HORN2: 184, ORGAN: 96, PERC: 196})
    groove = ["i7", "IV7", "i7", "IV7"]
    lift = ["bIIImaj7", "IV7", "v7", "i7"]
    p.section("intro", 4, groove, level=0.8)
    p.section("groove", 16, groove, level=0.88)
    p.section("lift", 8, lift)
    p.section("groove2", 16, groove, level=0.92)
    p.section("bridge", 8, ["bVII", "IV7", "bVII", "V7"], level=0.82)
    p.section("lift2", 8, lift, flexible=True)
    p.loop_from(1)
    tempo = p.fit()
    p.groove((7, 5))

    kick = p.add(gm.drum("kick", tempo, STANDARD_KIT, 36))
    snare = tuple(p.add(i) for i in gm.layered("snare", tempo, STANDARD_KIT, 38, volume=52))
    hat = p.add(gm.drum("hat", tempo, STANDARD_KIT, 42, volume=36))
    slap = p.add(gm.preset("slap bass", tempo, 36, volume=56, max_rate=16000))
    clav = p.add(gm.preset("clavinet", tempo, 7, volume=40))
    horn = p.add(gm.preset("brass", tempo, 61, volume=44))
    organ = p.add(gm.preset("organ", tempo, 16, volume=34))
    cowbell = p.add(gm.drum("cowbell", tempo, STANDARD_KIT, 56, volume=14))

    riff = Theme(seed=707, style="riff", center=71, low=64, high=83)
    answer = Theme(seed=719, style="busy", center=76, low=67, high=86)
    horn_feel = Feel(glide=0.15, scoop=0.5, lay=0.25)
    fills = ["....X..g.gx.XxXx", "X.g.XgxgX.xXgXXr", "..xg.gX.xXxgXrrr"]
    for i, s in enumerate(p.sections):
        if s.name == "intro":
            drums(p.score, s, [(KICK, kick, 60, "X.......X......."), (HAT, hat, 60, "x.x.x.x.x.x.xoxo")])
        else:
            drums(p.score, s, [(KICK, kick, 60, "X.....x...X..x.." if s.name != "bridge" else "X.........X....."),
                               (SNARE, snare, 60, "....X..g.g..X..g"),
                               (HAT, hat, 60, "xoxoxoxoxoxoxoxo" if s.name != "bridge" else "x.o.x.o.x.o.x.oo")],
                  fill=[(SNARE, snare, 60, fills[i % 3])])
        # Bass from the first bar; in the grooves it slides up into the octave.
        bass(p.score, s, BASS, slap, "R..rO.R..RS.O.rF" if not s.name.startswith("groove") else "R..r-O.R.RS.O.rF",
             octave=40, gate=None if s.name.startswith("groove") else 1, vol=62, glide_seconds=0.08)
        clav_from = 2 if s.name.startswith("groove") else 0
        stabs(p.score, s.span(clav_from), (CLAV1, CLAV2, CLAV3), clav,
              ".x.x..x..x.x..x." if s.name != "intro" else "..x...x...x...x.", center=64, vol=40, gate=1)
        if s.name.startswith("groove"):
            realise(p.score, s, HORN, horn, riff, variation=i // 3, vol=52, vibrato=0x43, feel=horn_feel)
            # The second horn comes in for the second half only.
            realise(p.score, s.span(8), HORN2, horn, riff, variation=i // 3, vol=26, transpose=-5, vibrato=0x43,
                    feel=horn_feel)
        if s.name.startswith("lift"):
            # Horn calls, organ answers.
            realise(p.score, s, HORN, horn, answer, variation=i // 3, vol=50, vibrato=0x43, feel=horn_feel,
                    response=(ORGAN, organ, 38))
            drums(p.score, s.span(4 if s.name == "lift" else 0), [(PERC, cowbell, 60, "x..x..x...x.x...")])
        if s.name == "bridge":
            realise(p.score, s, HORN, horn, riff, variation=3, vol=40, bars=4, vibrato=0x43, feel=horn_feel)
            realise(p.score, s, ORGAN, organ, answer, variation=3, vol=40, start_bar=4, vibrato=0x43)
    p.take_turns([(HAT,), (CLAV1, CLAV2, CLAV3), (HORN2,), (ORGAN,), (PERC,)], 3, climaxes=("lift2",))
    return p

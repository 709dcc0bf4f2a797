"""Korvath Theme: the disk's signature tune. A bold fanfare motif stated,
answered, lifted in a middle part and crowned, over a steady march beat."""
import gm
from melody import Feel, line, Theme, realise
from parts import arpeggio, bass, drums, pad as pad_part
from piece import Piece

FILE = "theme.zav"
KICK, SNARE, HAT, BASS, PAD1, PAD2, PAD3, PAD4, LEAD, ECHO, BELL, CYM, COUNTER = range(13)
ROOM_KIT = 8

# The signature: bar, step, length, semitones from the tonic.
MOTIF = [(0, 0, 4, 0), (0, 4, 2, 7), (0, 6, 2, 5), (0, 8, 6, 4), (0, 14, 2, 2),
         (1, 0, 4, 4), (1, 4, 4, 7), (1, 8, 8, 12),
         (2, 0, 4, 9), (2, 4, 2, 7), (2, 6, 2, 5), (2, 8, 6, 4), (2, 14, 2, 5),
         (3, 0, 4, 4), (3, 4, 4, 2), (3, 8, 8, 0)]


def compose():
    p = Piece("Korvath Theme", FILE, "F", "major", 96, "1:20", channels=13)
    p.pan({KICK: 128, SNARE: 120, HAT: 164, BASS: 128, LEAD: 128, ECHO: 72, BELL: 184, CYM: 152, COUNTER: 96})
    p.section("intro", 4, ["I", "IV", "vi", "V"], level=0.75)
    p.section("statement", 8, ["I", "iii", "IV", "I", "IV", "V", "IV", "I"], level=0.88)
    p.section("middle", 8, ["vi", "iii", "IV", "I", "ii", "V", "IV", "V"], level=0.8)
    p.section("crown", 8, ["I", "iii", "IV", "I", "IV", "V", "IV", "I"], key=("G", "major"))
    p.section("tag", 4, ["IV", "V", "I", "I"], flexible=True, level=0.95)
    p.loop_from(1)
    tempo = p.fit()

    kick = p.add(gm.drum("kick", tempo, ROOM_KIT, 36))
    snare = p.add(gm.drum("snare", tempo, ROOM_KIT, 38, volume=50))
    hat = p.add(gm.drum("hat", tempo, ROOM_KIT, 42, volume=30))
    bass_i = p.add(gm.preset("finger bass", tempo, 33, volume=56, max_rate=11025))
    strings = p.add(gm.preset("strings", tempo, 48, volume=44, attack=0.4, release=0.8, attack_from=0.3))
    lead = p.add(gm.preset("trumpet", tempo, 56, volume=46))
    bell = p.add(gm.preset("glockenspiel", tempo, 9, volume=36))
    cym = p.add(gm.drum("crash", tempo, ROOM_KIT, 49, volume=32))
    horn = p.add(gm.preset("french horn", tempo, 60, volume=44))

    middle = Theme(seed=1301, style="lyrical", center=72, low=65, high=81)
    sing = Feel(glide=0.25, scoop=0.4, lay=0.0)
    whole = MOTIF + [(b + 4, st, ln, off) for b, st, ln, off in MOTIF[:13]] + [(7, 0, 4, 4), (7, 4, 4, 2), (7, 8, 8, 0)]
    for i, s in enumerate(p.sections):
        pad_part(p.score, s, (PAD1, PAD2, PAD3), strings, center=62, vol=34 if s.name != "intro" else 30,
                 swell=s.name == "intro")
        if s.name == "intro":
            arpeggio(p.score, s.span(2), BELL, bell, "0123" "2101", center=76, vol=22, rate=2)
            drums(p.score, s, [(SNARE, snare, 60, "o.o.o.o.o.o.o.o."), (KICK, kick, 60, "x.......")],
                  fill=[(SNARE, snare, 60, "x.x.x.x.xxxxXrrr")])
            bass(p.score, s, BASS, bass_i, "R.......R.......", octave=36, gate=6, vol=44)
            continue
        arpeggio(p.score, s.span(4 if s.name == "statement" else 0), BELL, bell, "0123" "2101", center=76, vol=24,
                 rate=2)
        march = s.span(0, 4) if s.name == "middle" else s
        if s.name == "middle":
            drums(p.score, march, [(KICK, kick, 60, "X..............."), (HAT, hat, 60, "..o...o...o...o.")])
            bass(p.score, march, BASS, bass_i, "R.......F.......", octave=36, gate=6, vol=44)
            march = s.span(4)
        drums(p.score, march, [(KICK, kick, 60, "X.......X.x....."), (SNARE, snare, 60, "....X.......X..o"),
                               (HAT, hat, 60, "x.o.x.o.x.o.x.o.")],
              fill=[(SNARE, snare, 60, "....X...x.x.xrrr" if i % 2 else "..x.X.x.xxX.XrXr")],
              crash=(CYM, cym, 60, 40) if march is s else None)
        bass(p.score, march, BASS, bass_i, "R..R..R.F..F..O." if s.name != "crown" else "R..R..O.F..F.OR.",
             octave=36, gate=2, vol=48)
        if s.name in ("statement", "crown"):
            line(p.score, s, LEAD, lead, whole, vol=46, echo=(ECHO, 3, 0.35, 0x40), feel=sing)
        if s.name == "crown":
            # The motif answered in canon a bar later and an octave lower by the horn.
            line(p.score, s.span(1), COUNTER, horn, whole[:-3], vol=30, transpose=-12, vibrato=0x53, feel=sing)
        if s.name == "middle":
            realise(p.score, s, LEAD, lead, middle, vol=42, echo=(ECHO, 3, 0.35, 0x40), feel=sing,
                    response=(COUNTER, horn, 36))
        if s.name == "tag":
            line(p.score, s, LEAD, lead, [(0, 0, 4, 5), (0, 4, 4, 9), (0, 8, 8, 12), (1, 0, 8, 11), (1, 8, 8, 7),
                                          (2, 0, 24, 12)], vol=46, echo=(ECHO, 3, 0.35, 0x40), feel=sing)
    p.take_turns([(HAT,), (ECHO,), (BELL,), (COUNTER,), (PAD3,)], 1, climaxes=("crown",))
    return p

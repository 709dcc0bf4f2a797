"""Cyber Dream: synthpop. Eighth-note bass, gated chord stabs, a bright
detuned lead for the chorus, a dreamy bridge, and the chorus again to close.

Form: intro (the bell plays the hook), verse, chorus, verse, chorus, a dreamy
bridge over sevenths, the last chorus with the bell answering the lead, and back
to the verse. The hook: two B pickups leaping to E, a turn
and a leap to G over C, then up to B and down to G over G."""
from .. import gm
from ..melody import Feel, Tune, play
from ..parts import arpeggio, bass, drums, pad as pad_part, stabs
from ..piece import Piece

FILE = "cyber_dr.zav"
KICK, SNARE, HAT, TOM, BASS, STAB1, STAB2, STAB3, STAB4, LEAD, ECHO, ARP, CYM = range(13)
ELECTRONIC_KIT = 24

# Over bVI and bIII.
HOOK = Tune("B4:2 B4:2 E5:4 D5:2 E5:2 G5:4 | B5:6 A5:2 G5:8")
# Over i: the same start, the leap widened to B and stepped back down to the tonic.
HOME = Tune("B4:2 B4:2 E5:4 D5:2 E5:2 B5:4 | A5:2 G5:2 F#5:2 D5:2 E5:8")
# Over bVII and V: a half close on the leading tone.
HALF = Tune("A4:2 A4:2 D5:4 C5:2 D5:2 F#5:4 | F#5:6 E5:2 D#5:8")
# The cadence comes down through iv and bVI and over the suspended dominant.
CADENCE = Tune("C6:4 B5:2 A5:2 E5:8 | E5:2 G5:2 C6:4 B5:2 A5:2 G5:4 | E5:4 F#5:4 D#5:4 F#5:4 | E5:16")
# Eight bars sung twice, the second time closing.
CHORUS = HOOK + HOME + HOOK + HALF + HOOK + HOME + CADENCE
CHORUS_PROGRESSION = ["bVI", "bIII", "i", "i", "bVI", "bIII", "bVII", "V",
                      "bVI", "bIII", "i", "i", "iv", "bVI", "Vsus4 V", "i"]
REST = Tune("r:16 | r:16")
# In the last chorus the bell answers each hook with its answer, an octave up.
ANSWERS = REST + HOME + REST + HALF + REST + HOME + Tune("r:16 | r:16 | r:16 | r:16")

# The verse talks on repeated notes and answers itself a bar later.
SAY = Tune("B4:2 B4:2 B4:2 A4:2 B4:4 G4:4")
REPLY = Tune("r:4 E5:2 D5:2 C5:4 B4:2 A4:2")
VERSE = (SAY + REPLY + SAY + Tune("r:4 F#5:2 E5:2 D5:4 A4:4")
         + SAY + Tune("r:4 E5:2 D5:2 C5:4 E5:4") + Tune("r:2 A4:2 C5:2 E5:2 A5:4 G5:2 E5:2")
         + Tune("F#5:4 D#5:4 B4:8")
         + SAY + REPLY + SAY + Tune("r:4 F#5:2 E5:2 D5:4 A4:4")
         + Tune("C5:2 C5:2 C5:2 B4:2 C5:4 E5:4 | r:4 E5:2 D5:2 C5:4 G5:4 | F#5:2 F#5:2 F#5:2 E5:2 F#5:4 A5:4"
                " | A5:4 F#5:4 D#5:4 B4:4"))
# The verse's dominant seventh resolves deceptively onto the chorus's C.
VERSE_PROGRESSION = ["i", "bVI", "bIII", "bVII", "i", "bVI", "iv", "V",
                     "i", "bVI", "bIII", "bVII", "iv", "bVI", "bVII", "V7"]

INTRO = REST + REST + HOOK + Tune("C5:4 E5:4 A5:8 | F#5:4 D#5:4 B4:8")

# The bridge floats on long notes over sevenths; its dominant falls deceptively onto the last
# chorus's C.
BRIDGE = Tune("E5:8 G5:8 | F#5:8 A5:4 F#5:4 | D5:16 | E5:8 B5:8 | C6:8 G5:4 E5:4 | D5:8 F#5:8"
              " | B5:12 A5:4 | A5:4 F#5:4 D#5:8")
BRIDGE_PROGRESSION = ["iv7", "bVII", "bIIImaj7", "bVImaj7", "iv7", "bVII", "bIIImaj7", "V7"]

EIGHTHS = "R.R.R.R.R.R.O.R." * 3 + "R.R.R.R.R.R.O.RN"
FILLS = {"verse": "........x.x.o.o.", "chorus": "....x.x.x.o.o.o.", "bridge": "x.x.x.o.o.o.x.xx",
         "chorus'": "x.x.x.o.o.o.x.xx"}


def compose():
    p = Piece(FILE, "E", "minor", 112, channels=13)
    p.pan({KICK: 128, SNARE: 120, HAT: 168, TOM: 88, BASS: 128, LEAD: 112, ECHO: 184, ARP: 72, CYM: 152})
    p.section("intro", 8, ["i", "bVI", "bIII", "bVII", "bVI", "bIII", "iv", "V"], level=0.78)
    p.section("verse", 16, VERSE_PROGRESSION, level=0.86)
    p.section("chorus", 16, CHORUS_PROGRESSION)
    p.section("verse", 16, VERSE_PROGRESSION, level=0.86)
    p.section("chorus", 16, CHORUS_PROGRESSION)
    p.section("bridge", 8, BRIDGE_PROGRESSION, level=0.78)
    p.section("chorus'", 16, CHORUS_PROGRESSION, flexible=True)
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

    sing = Feel(glide=0.35, scoop=0.3, lay=0.1)
    echo = (ECHO, 3, 0.4, 0x40)
    for s in p.sections:
        chorus = s.name.startswith("chorus")
        groove = "X.....x.X.......", "....X.......X..."
        if s.name != "intro":
            # Verses start with kick and snare alone; the hats join after four bars.
            drums(p.score, s, [(KICK, kick, 60, groove[0]), (SNARE, snare, 60, groove[1])],
                  fill=[(TOM, tom, 60, FILLS[s.name])], crash=(CYM, cym, 60, 40) if chorus else None)
            drums(p.score, s.span(4 if s.name == "verse" else 0),
                  [(HAT, hat, 60, "x.x.x.x.x.x.x.x." if s.name == "verse" else "x.xox.xox.xox.xo")])
        else:
            drums(p.score, s, [(HAT, hat, 60, "o.o.o.o.o.o.o.o.")])
        # Every fourth bar the bass pushes into the next bar's root.
        bass(p.score, s, BASS, bass_i, EIGHTHS if s.name != "bridge" else "R.......F-----R.",
             octave=35, gate=1 if s.name != "bridge" else None, vol=50, glide_seconds=0.2)
        if s.name in ("verse", "chorus", "chorus'"):
            figure = "x..x..x...x..x.." if s.name == "verse" else "x.x..x.x..x..x.x"
            # The last bar's pushed stab is cut before the bar line, so the next section starts clean.
            stabs(p.score, s.span(0, s.bars - 1), (STAB1, STAB2, STAB3, STAB4), stab, figure, center=64, vol=36,
                  gate=2)
            stabs(p.score, s.span(s.bars - 1), (STAB1, STAB2, STAB3, STAB4), stab, figure, center=64, vol=36,
                  gate=1)
        else:
            pad_part(p.score, s, (STAB1, STAB2, STAB3), pad_i, center=64, vol=36, swell=True)
        if s.name == "chorus'":
            play(p.score, s, ARP, bell, ANSWERS, transpose=12, vol=34, vibrato=0, feel=sing)
        else:
            arpeggio(p.score, s.span(8 if s.name == "verse" else 0), ARP, bell, "0214" "2031", center=74, vol=22,
                     rate=2)
        if s.name == "intro":
            play(p.score, s, LEAD, bell, INTRO, vol=34, vibrato=0, feel=sing)
        if s.name == "verse":
            play(p.score, s, LEAD, lead, VERSE, vol=40, echo=echo, vibrato=0x54, feel=sing)
        if chorus:
            play(p.score, s, LEAD, lead, CHORUS, vol=44, echo=echo, vibrato=0x54, feel=sing)
        if s.name == "bridge":
            play(p.score, s, LEAD, lead, BRIDGE, vol=38, echo=(ECHO, 6, 0.45, 0xC0), vibrato=0x54, feel=sing)
    p.take_turns([(HAT,), (STAB1, STAB2, STAB3, STAB4), (ECHO,), (ARP,)], 1, climaxes=("chorus'",))
    return p

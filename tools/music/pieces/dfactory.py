"""DFactory: industrial. Machine rhythm of struck metal and distorted kicks, a
grinding bass ostinato, hiss and steam, a hard guitar riff, a slow menacing
siren and a halt.

Form: intro, A (the riff, planed a semitone up and turned through the chords),
B (the siren's theme), halt, A, B' (the riff joins the siren), and back to A.
The hook: the riff, F hammered in sixteenths with the phrygian G flat against
it, up to the minor third; its second bar falls E flat, C, D flat, C."""
from .. import gm
from ..melody import Feel, Tune, play
from ..parts import arpeggio, bass, drums, pad as pad_part, swell
from ..piece import Piece

FILE = "dfactory.zav"
KICK, SNARE, METAL, HISS, ANVIL, BASS, GRIND, LEAD, ECHO, PAD1, PAD2, PAD3, FX = range(13)
POWER_KIT = 16

# F phrygian: F Gb Ab Bb C Db Eb. Over Fm, Fm.
HOOK = Tune("F4:2 F4:1 F4:1 r:1 F4:1 Gb4:1 r:1 F4:2 Ab4:2 r:1 Gb4:1 F4:2"
            " | F4:2 F4:1 F4:1 r:1 F4:1 Gb4:1 r:1 Eb4:2 C4:2 Db4:2 C4:2")


def _hammer(root, second, third):
    """The hook's first bar on another chord: its root hammered, its second and third above."""
    return Tune(f"{root}:2 {root}:1 {root}:1 r:1 {root}:1 {second}:1 r:1 {root}:2 {third}:2 r:1 {second}:1 {root}:2")


# Over Db and Eb, Bbm and Gb, C: the figure turned through the chords, each in the key's own notes.
TURN = _hammer("Db4", "Eb4", "F4") + _hammer("Eb4", "F4", "G4")
FALL = _hammer("Bb3", "B3", "Db4") + _hammer("Gb4", "Ab4", "Bb4")
# The press ends on the dominant, then three hammered Fs and the fall to C that hands over to the siren.
STOP = _hammer("C4", "Db4", "E4") + Tune("F4:3 F4:3 F4:2 r:2 Db4:2 C4:4")
# Planed a semitone up over the Gb power chord, as the machines shift gear.
RIFF = HOOK + HOOK.transposed(1) + HOOK + TURN + HOOK + HOOK.transposed(1) + FALL + STOP
RIFF_PROGRESSION = ["i", "i", "bII5", "bII5", "i", "i", "bVI", "bVII",
                    "i", "i", "bII5", "bII5", "iv", "bII", "V", "i"]

# The siren (written an octave above its sound): a four-bar phrase of long notes that comes back,
# once going to the dominant, once closing through it with the leading tone.
CALL = Tune("Ab4:8 C5:8 | Db5:12 C5:4 | Db5:8 Bb4:8 | Bb4:8 Gb4:8")
SIREN = CALL + CALL.part(0, 2) + Tune("Bb4:8 Db5:8 | C5:16") \
    + CALL + Tune("Db5:8 F5:8 | Eb5:8 Db5:8 | C5:8 Bb4:4 E4:4 | F4:16")
SIREN_PROGRESSION = ["i", "bVI", "bII", "bvii", "i", "bVI", "iv", "V",
                     "i", "bVI", "bII", "bvii", "iv", "bII", "V7", "i"]
# The last time it climbs instead and hangs on the flat second, which falls into the press.
SIREN_LAST = SIREN.part(0, 8) + Tune("F5:8 Ab5:8 | Gb5:8 Eb5:8 | Gb5:12 F5:4 | Db5:16")
# Two bars more of the flat second, should the fitted tempo lengthen the section.
SIREN_LAST_PROGRESSION = SIREN_PROGRESSION[:8] + ["bVI", "bvii", "bII", "bII", "bII", "bII"]
RIFF_LAST = HOOK + _hammer("Gb4", "Ab4", "Bb4") + _hammer("Eb4", "F4", "Gb4") + HOOK \
    + _hammer("Bb3", "B3", "Db4") + _hammer("C4", "Db4", "E4") + _hammer("Db4", "Eb4", "F4") \
    + _hammer("Eb4", "F4", "Gb4") + _hammer("Gb4", "Ab4", "Bb4") * 4

# The halt sings the siren's phrase bare over other chords, the echo answering from the left.
HALT = CALL + CALL.part(0, 2) + Tune("Bb4:8 Gb4:8 | Db5:8 r:8")
HALT_PROGRESSION = ["bVI", "bII", "iv", "bvii", "bVI", "bII", "bvii", "bII"]


def compose():
    p = Piece(FILE, "F", "phrygian", 118, channels=13)
    p.pan({KICK: 128, SNARE: 116, METAL: 176, HISS: 84, ANVIL: 64, BASS: 128, GRIND: 96, LEAD: 140, ECHO: 72, FX: 176})
    p.section("intro", 8, ["i", "i", "bII", "i"], level=0.78)
    p.section("A", 16, RIFF_PROGRESSION, level=0.9)
    p.section("B", 16, SIREN_PROGRESSION)
    p.section("halt", 8, HALT_PROGRESSION, level=0.72)
    p.section("A", 16, RIFF_PROGRESSION, level=0.9)
    p.section("B'", 12, SIREN_LAST_PROGRESSION, flexible=True)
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

    siren = Feel(glide=0.6, scoop=0.5, lay=0.0, swell=True, glide_seconds=0.25)
    riff_feel = Feel(glide=0.0, scoop=0.0, lay=0.0)
    fills = {"A": "....X.......XrXr", "B": "....X...X.X.XXrr", "B'": "..X.X.X.XXXXrrrr"}
    for s in p.sections:
        if s.name != "halt":
            late = s.name == "B'"   # the last time round the machines run a different cycle
            drums(p.score, s, [(KICK, kick, 60, "X.......X......." if s.name == "intro" else
                                "X..x..X.x.X..x.x" if late else "X..x..X...X..x..")])
            # The machines start one by one: metal, then steam.
            drums(p.score, s.span(2 if s.name == "A" else 0),
                  [(METAL, metal, 60, "..o.......o....." if s.name == "intro" else
                    "..x.x...x.x..xx." if late else "..x...x...x.x.x.")])
            drums(p.score, s.span(4 if s.name == "A" else 0),
                  [(HISS, hiss, 60, "....x.......x..." if s.name != "intro" else "......o.......o.")])
            bass(p.score, s, BASS, grind, "R.......R......." if s.name == "intro" else
                 "RR.RO.RR.RRfR-F." if late else "RR.RR.RR.RRfR-O.",
                 octave=29, gate=None, vol=50, glide_seconds=0.08)
        else:
            drums(p.score, s, [(ANVIL, anvil, 60, "x" + "." * 15)])
            pad_part(p.score, s, (PAD1, PAD2, PAD3), drone, center=58, vol=40, swell=True)
            play(p.score, s, LEAD, lead, HALT, vol=36, echo=(ECHO, 6, 0.4, 0xC0), tie=True, vibrato=0x66,
                 feel=siren)
            swell(p.score, s, FX, riser, 48, vol_from=10)
        if s.name not in ("intro", "halt"):
            drums(p.score, s, [(SNARE, snare, 60, "....X.......X...")], fill=[(SNARE, snare, 60, fills[s.name])])
            drums(p.score, s, [(ANVIL, anvil, 60, "x..............." "........x.......")])
        if s.name == "A":
            p.score.off(LEAD, s.start)   # the siren stops where the press starts again
            play(p.score, s, GRIND, buzz, RIFF, vol=36, vibrato=0, feel=riff_feel)
        if s.name == "B":
            arpeggio(p.score, s, GRIND, buzz, "0.0.1.0.2.0.1.0.", center=53, vol=30, rate=1, gate=1)
        if s.name.startswith("B"):
            play(p.score, s, LEAD, lead, SIREN if s.name == "B" else SIREN_LAST, vol=40,
                 echo=(ECHO, 3, 0.35, 0x40), tie=True, vibrato=0x66, feel=siren)
            pad_part(p.score, s, (PAD1, PAD2, PAD3), drone, center=58, vol=30)
        if s.name == "B'":
            # The riff comes back under the siren, following its chords.
            play(p.score, s, GRIND, buzz, RIFF_LAST, vol=34, vibrato=0, feel=riff_feel)
        if s.name == "intro":
            pad_part(p.score, s, (PAD1, PAD2, PAD3), drone, center=58, vol=36, swell=True)
    p.take_turns([(METAL,), (HISS,), (ANVIL,), (ECHO,), (PAD1, PAD2, PAD3), (FX,)], 3, climaxes=("B'",))
    return p

"""Parts of a band: each writes one voice of one section into the score.

Every part gets the section (its first row, bar count and chords) and writes
notes relative to the chords, so bass, chords and tunes always agree.
"""
from .score import GLIDE_SECONDS, STEPS_PER_BAR
from .harmony import suspended, voicing
from .theory import nearest

LEVELS = {"X": 64, "x": 50, "o": 34, "g": 22}

# Effect numbers of the XM format.
ARPEGGIO, PORTA_UP, PORTA_DOWN, TONE_PORTA, VIBRATO = 0x0, 0x1, 0x2, 0x3, 0x4
PANNING, OFFSET, EXTENDED, GLOBAL_VOL = 0x8, 0x9, 0xE, 0x10
RETRIG, NOTE_CUT, NOTE_DELAY = 0x90, 0xC0, 0xD0   # extended sub-commands (param high nibble)


def drums(score, section, voices, fill=None, fill_bars=1, crash=None):
    """voices: list of (channel, instrument, pitch, pattern); a pattern holds
    X/x/o/g hits, '.' rests and 'r' rolls, and repeats over the section.
    fill: the same for the last fill_bars of the section (replacing those voices
    whose channel it names)."""
    total = section.bars * STEPS_PER_BAR
    fill_from = total - fill_bars * STEPS_PER_BAR if fill else total
    fill_map = {f[0]: f for f in fill} if fill else {}
    for ch, ins, pitch, pattern in voices:
        for step in range(total):
            if step >= fill_from and ch in fill_map:
                _, fins, fpitch, fpat = fill_map[ch]
                sym = fpat[(step - fill_from) % len(fpat)]
                _hit(score, ch, section.start + step, fins, fpitch, sym)
            else:
                sym = pattern[step % len(pattern)]
                if sym == ".":
                    sym = _variation(section.first_bar + step // STEPS_PER_BAR, ch).get(
                        step % STEPS_PER_BAR, ".")
                _hit(score, ch, section.start + step, ins, pitch, sym)
    if fill:
        for ch, (_, fins, fpitch, fpat) in fill_map.items():
            if any(v[0] == ch for v in voices):
                continue
            for step in range(fill_from, total):
                _hit(score, ch, section.start + step, fins, fpitch, fpat[(step - fill_from) % len(fpat)])
    if crash:
        ch, ins, pitch, vol = crash
        score.note(ch, section.start, pitch, ins, vol)


def _variation(bar, ch):
    """Hits a drummer adds to a pattern's rests, so that no bar is a copy of every other:
    every fourth bar a ghost note on an off-beat sixteenth, every eighth one more and
    one in the middle of the phrase, every sixth a soft hit on an off-beat eighth
    (step -> symbol)."""
    seed = bar * 7919 + ch * 104729
    out = {}
    if bar % 4 == 3:
        out[1 + 2 * (seed % 8)] = "g"
    if bar % 8 == 5:
        out[3 + 4 * (seed // 256 % 4)] = "g"
    if bar % 8 == 7:
        out[1 + 2 * ((seed // 8 + 3) % 8)] = "g"
    if bar % 6 == 5:
        out[2 + 4 * (seed // 64 % 4)] = "o"
    return out


def _hit(score, ch, row, ins, pitch, sym):
    """ins: an instrument, or (loud, soft) layers; ghost notes, flams and rolls take the soft one."""
    if sym == ".":
        return
    if isinstance(ins, tuple):
        ins = ins[1] if sym in "gofr" else ins[0]
    if sym == "r":
        score.note(ch, row, pitch, ins, 40, (EXTENDED, RETRIG | score.ticks(2)))
        return
    if sym == "f":  # flam: a soft hit delayed by two ticks
        score.note(ch, row, pitch, ins, 30, (EXTENDED, NOTE_DELAY | score.ticks(2)))
        return
    score.note(ch, row, pitch, ins, LEVELS[sym])


def bass(score, section, ch, ins, pattern, octave=36, gate=None, vol=52, glide_seconds=GLIDE_SECONDS):
    """pattern: one char per step: R root, O octave, F fifth, T third, S seventh,
    N the next chord's root, '-' hold, '.' rest (key-off), ' ' let ring.
    A letter after '-' glides into its note from the held one (tone portamento);
    a ringing note struck again on the same pitch rings on.
    Lower-case letters are ghost notes. Patterns repeat; 32- and 64-step
    patterns span two and four bars."""
    total = section.bars * STEPS_PER_BAR
    ringing, before = None, "."
    for step in range(total):
        sym = pattern[step % len(pattern)]
        row = section.start + step
        if sym == ".":
            score.off(ch, row)
            ringing = None
        if sym in " -.":
            before = sym if sym != " " or before not in "-." else before
            continue
        chord = section.chord_at(step)
        if sym.upper() == "N":
            nxt = section.chord_at(min(total - 1, (step // STEPS_PER_BAR + 1) * STEPS_PER_BAR))
            midi = nearest(nxt.root, octave + 6)
        else:
            midi = nearest(chord.root, octave + 6) + chord.tone(sym.upper())
            if midi < octave:
                midi += 12
        level = vol if sym.isupper() else vol * 0.6
        if before == " " and midi == ringing or step == 0 and score.resume(ch, row, midi, ins):
            pass
        elif before == "-" and ringing is not None:
            score.glide(ch, row, midi, ringing, level, glide_seconds)
        else:
            score.note(ch, row, midi, ins, level)
        ringing, before = midi, sym
        if gate:
            score.off(ch, row + gate)
            ringing = None
    if ringing is not None:
        score.off(ch, section.start + total - 1)   # taken back if the next section rings on


def walking_bass(score, section, ch, ins, octave=36, vol=50):
    """Quarter notes walking from each chord's root through its tones to a chromatic approach
    into the next root: up through the third from below in one bar, down from the octave and
    from above in the next."""
    for bar in range(section.bars):
        chord = section.chord_at(bar * STEPS_PER_BAR)
        nxt = section.chord_at((bar + 1) % section.bars * STEPS_PER_BAR)
        root = nearest(chord.root, octave + 6)
        target = nearest(nxt.root, root)
        if (section.first_bar + bar) % 2:
            line = [root, root + 12, root + chord.tone("F"), target + 1]
        else:
            line = [root, root + chord.tone("T"), root + chord.tone("F"), target - 1]
        for beat, midi in enumerate(line):
            score.note(ch, section.start + bar * STEPS_PER_BAR + beat * 4, midi, ins, vol - (0 if beat % 2 == 0 else 8))


def pad(score, section, chs, ins, center=62, vol=40, suspend=True, swell=False, fade=False, lift=False):
    """Sustained chord, one channel per voice, spread across the stereo field.

    A voice strikes only when its own note changes, so a chord that holds over
    the bar line keeps sounding; a voice that moves slides there without a new attack,
    as a section's player changes note under the bow, also from the chord the section
    before left ringing; before the section's last chord a fourth suspends the third
    and resolves into it. swell: the first chord grows from soft in its first bar
    (unless it carries on from the section before); fade: the chord dies away over the
    last half bar; lift: the voices let go a row before the section ends, so that the section
    after it starts with a fresh attack and its own voicing whichever section led there (as a
    section that returns must)."""
    total = section.bars * STEPS_PER_BAR
    score.steady.update(chs)
    for k, ch in enumerate(chs):
        score.pans.setdefault(ch, int(128 + (2 * k - len(chs) + 1) * 48 / max(1, len(chs) - 1)))
    events = [(step, section.chord_at(step)) for step in range(0, total, STEPS_PER_BAR // 2)]
    last = events[-1][1]
    if suspend and suspended(last) and total >= 2 * STEPS_PER_BAR:
        events[-2] = (total - STEPS_PER_BAR, suspended(last))
    held = [score.ringing(ch, section.start, ins) for ch in chs]
    carried = None not in held
    if carried:
        for ch in chs:
            score.rows[section.start - 1][ch].note = 0   # the voices move on without a break
    else:
        held = None
    prev = None
    for step, chord in events:
        if chord == prev:
            continue
        prev = chord
        notes = voicing(chord, center, len(chs), held)
        for ch, midi, old in zip(chs, notes, held or [None] * len(chs)):
            if midi == old:
                continue
            if old is not None:
                score.glide(ch, section.start + step, midi, old, vol if step == 0 else None,
                            GLIDE_SECONDS * (1 + abs(midi - old) / 12))
            else:
                score.note(ch, section.start + step, midi, ins, vol * 0.3 if swell and step == 0 else vol)
        held = notes
    for ch in chs:
        if swell and not carried:
            rows = max(1, round(vol * 0.7 / 5))   # a slide row adds 5 (as at six ticks a row)
            for k in range(rows):
                score.slide(ch, section.start + 1 + k, +1)
        if fade:
            for r in range(total - STEPS_PER_BAR // 2, total - 1):
                score.slide(ch, section.start + r, -1, 1)
        score.off(ch, section.start + total - (2 if lift else 1))


def _comped(bar, step):
    """How a comping player varies a figure (None: as written, 'rest', or 'push': the hit of
    the next step comes a sixteenth early): every fourth bar the last beat is pushed, every
    eighth bar from the sixth the second beat is left out."""
    if bar % 4 == 3 and step % STEPS_PER_BAR >= 12:
        return "push"
    if bar % 8 == 5 and 4 <= step % STEPS_PER_BAR < 8:
        return "rest"
    return None


def stabs(score, section, chs, ins, pattern, center=64, vol=40, gate=2):
    """Rhythmic chord hits: pattern chars X/x/o hit, '.' nothing; varied as _comped says."""
    total = section.bars * STEPS_PER_BAR
    notes = None
    for step in range(total):
        how = _comped(section.first_bar + step // STEPS_PER_BAR, step)
        sym = "." if how == "rest" else pattern[(step + (how == "push")) % len(pattern)]
        if sym == ".":
            continue
        notes = voicing(section.chord_at(step), center, len(chs), notes)
        for ch, midi in zip(chs, notes):
            score.note(ch, section.start + step, midi, ins, vol * LEVELS[sym] / 64)
            if gate:
                score.off(ch, section.start + step + gate)


def arpeggio(score, section, ch, ins, order, center=67, vol=36, rate=1, octaves=2, gate=None):
    """Broken chord: order indexes the chord tones spread over octaves, one per `rate` steps;
    where _comped varies the figure it rests, or runs backwards through the order."""
    total = section.bars * STEPS_PER_BAR
    for i, step in enumerate(range(0, total, rate)):
        how = _comped(section.first_bar + step // STEPS_PER_BAR, step)
        sym = "." if how == "rest" else order[(-i if how == "push" else i) % len(order)]
        if sym == ".":
            continue
        chord = section.chord_at(step)
        base = sorted(nearest(pc, center - 6) for pc in chord.pitch_classes())
        tones = [n + 12 * o for o in range(octaves) for n in base]
        midi = tones[int(sym) % len(tones)]
        accent = 1.0 if step % 4 == 0 else 0.8
        score.note(ch, section.start + step, midi, ins, vol * accent)
        if gate:
            score.off(ch, section.start + step + gate)


def chip_chords(score, section, ch, ins, pattern, center=60, vol=34):
    """One channel sounding the chord with the tracker's arpeggio effect."""
    total = section.bars * STEPS_PER_BAR
    for step in range(total):
        sym = pattern[step % len(pattern)]
        chord = section.chord_at(step)
        iv = [i % 12 for i in chord.intervals[:3]]
        root = nearest(chord.root, center)
        x = (iv[1] - iv[0]) % 12
        y = (iv[2] - iv[0]) % 12
        if sym in "Xxo":
            score.note(ch, section.start + step, root, ins, vol * LEVELS[sym] / 64, (ARPEGGIO, x * 16 + y))
        elif sym == "-":
            score.effect(ch, section.start + step, ARPEGGIO, x * 16 + y)
        elif sym == ".":
            score.off(ch, section.start + step)


def swell(score, section, ch, ins, midi, vol_from=8, slide=0x01):
    """A long note fading in with volume slides (for risers and pads)."""
    score.note(ch, section.start, midi, ins, vol_from)
    for step in range(1, section.bars * STEPS_PER_BAR):
        score.effect(ch, section.start + step, *score.volume_slide(+1, slide))

"""Ready-made instrument shapes; each piece tunes them with its own parameters."""
import synth
from synth import adsr, envelope, instrument, one_shot, tonal
from xm import Instrument


def drum(name, data, bits=16, volume=64, panning=128):
    return instrument(name, one_shot(data, volume=volume, panning=panning, bits=bits))


def layered(name, loud, soft, volume=64):
    """A drum with a softer, darker take for ghost notes: (loud, soft) instruments."""
    return drum(name, loud, volume=volume), drum(name + " soft", soft, volume=volume)


def osc(name, data, period, bpm, attack=0.005, decay=0.2, sustain=0.7, release=0.2, volume=64,
        panning=128, bits=16, vibrato=(0, 0, 0, 0)):
    """A looped waveform under an ADSR envelope."""
    return instrument(name, tonal(data, period, volume=volume, panning=panning, bits=bits),
                      adsr(bpm, attack, decay, sustain, release), vibrato)


def pad(name, kind, bpm, cycles=128, brightness=0.35, attack=0.6, release=1.2, volume=64,
        panning=128, voices=3, seed=1, vibrato=(0, 0x60, 2, 6)):
    """A chorus of detuned voices whose filter opens in the attack and breathes in the
    loop; square pads sweep their pulse width."""
    data, start = synth.evolving("pulse" if kind == "square" else kind, loop_cycles=3 * cycles,
                                 attack_cycles=int(min(attack, 1.0) * synth.C4 / 2), voices=voices,
                                 harmonics=32, bright=(0.5 * brightness, brightness),
                                 bright_time=attack / 2, wobble=0.3, wobble_cycles=2,
                                 width=(0.5, 0.2 if kind == "square" else 0.0), seed=seed)
    return instrument(name, tonal(data, 128, volume=volume, panning=panning, loop_start=start),
                      envelope([(0, 0), (attack, 1), (attack + 0.5, 0.85), (attack + 0.5 + release, 0)],
                               bpm, sustain=2), vibrato)


def _struck(amps, decays, seconds, sustain_level, seed, noise):
    return synth.evolving(amps=amps, decays=decays, floor=sustain_level, loop_cycles=128,
                          attack_cycles=int(max(seconds, 0.3) * synth.C4), voices=2, harmonics=len(amps),
                          bright=(1.0, 1.0), noise=noise, noise_band=(1800, 7000), noise_time=0.012, seed=seed)


def pluck(name, bpm, amps, decays, seconds=0.25, ring=0.8, volume=64, panning=128, sustain_level=0.0,
          seed=0, noise=0.12):
    """Struck or plucked tone: partials dying at their own rates over a pick noise,
    into a softly beating loop under a fading envelope."""
    data, start = _struck(amps, decays, seconds, sustain_level, seed, noise)
    sample = tonal(data, 128, volume=volume, panning=panning, loop_start=start)
    return instrument(name, sample,
                      envelope([(0, 1), (seconds, 0.7), (seconds + ring, 0.25), (seconds + 2.5 * ring, 0)],
                               bpm, sustain=None))


def held_pluck(name, bpm, amps, decays, seconds=0.25, ring=0.8, release=0.15, volume=64, panning=128,
               noise=0.12):
    """Like pluck, but a key-off ends the note quickly (for bass and piano)."""
    data, start = _struck(amps, decays, seconds, 0.0, 0, noise)
    sample = tonal(data, 128, volume=volume, panning=panning, loop_start=start)
    return instrument(name, sample,
                      envelope([(0, 1), (seconds, 0.7), (seconds + ring, 0.3), (seconds + ring + 0.01, 0.3),
                                (seconds + ring + release, 0)], bpm, sustain=2))


def voice(name, bpm, kind="saw", voices=2, bright=(0.9, 0.5), bright_time=0.12, attack=0.01, decay=0.2,
          sustain=0.8, release=0.2, volume=64, panning=128, width=(0.5, 0.0), wobble=0.15, noise=0.0,
          noise_band=(1200, 5000), vibrato=(0, 0x40, 3, 10), splits=(), period=128, harmonics=48, seed=1):
    """A held tone (lead, brass, bass, strings) under an ADSR envelope: its filter
    closes from bright after the attack, the loop wobbles and may sweep its pulse
    width, breath or bow noise starts it, and above each split note a sample with
    fewer partials keeps the top clean."""
    def render(top_midi):
        top = 440 * 2 ** ((top_midi - 69) / 12)
        count = max(4, min(harmonics, int(12000 / top)))
        return synth.evolving(kind, period=period, loop_cycles=128, attack_cycles=int(0.2 * synth.C4),
                              voices=voices, presence=2.4 if period <= 128 else 1.0,
                              harmonics=count, bright=bright, bright_time=bright_time, wobble=wobble,
                              width=width, noise=noise, noise_band=noise_band, seed=seed)
    edges = list(splits) + [108]
    samples = []
    for top in edges:
        data, start = render(top)
        samples.append(tonal(data, period, volume=volume, panning=panning, loop_start=start))
    zones = [(first - 11, sample) for first, sample in zip(splits, samples[1:])]
    return Instrument(name, samples[0], **adsr(bpm, attack, decay, sustain, release), vibrato=vibrato,
                      zones=zones)


def harmonics(kind, count=40, brightness=1.0):
    return [synth.band_limited(kind, n, brightness) for n in range(1, count + 1)]

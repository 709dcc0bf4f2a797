"""Ready-made synthesised instrument shapes for the chip pieces; each tunes them with its own parameters."""
from .synth import adsr, instrument, one_shot, tonal


def drum(name, data, bits=16, volume=64, panning=128):
    return instrument(name, one_shot(data, volume=volume, panning=panning, bits=bits))


def osc(name, data, period, bpm, attack=0.005, decay=0.2, sustain=0.7, release=0.2, volume=64,
        panning=128, bits=16, vibrato=(0, 0, 0, 0)):
    """A looped waveform under an ADSR envelope."""
    return instrument(name, tonal(data, period, volume=volume, panning=panning, bits=bits),
                      adsr(bpm, attack, decay, sustain, release), vibrato)

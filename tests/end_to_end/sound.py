#!/usr/bin/env python3
"""Checks of the sound SDL's disk audio driver writes: raw 48 kHz stereo signed 16-bit.

  sound.py seconds FILE
      Prints how many seconds of sound the file holds.
  sound.py heard FILE [SECONDS]
      Exit 0 when the last SECONDS (default: all) are louder than -45 dBFS.
  sound.py silent FILE SECONDS
      Exit 0 when the last SECONDS are quieter than -70 dBFS.
  sound.py starts FILE AT MODULE
      Exit 0 when MODULE starts playing from its beginning after AT seconds: its first second,
      as openmpt123 renders it, is found in the sound from AT on, three quarters of four in
      order (normalised correlation of the left plus right signal at least 0.9 each). Pieces
      alike in level and colour still tell apart.
  sound.py gaps FILE SECONDS
      Prints the stretches of digital silence (both channels 0, at least 256 frames) in SECONDS
      of sound from the first sound on: how many, their frames in all, the shortest and longest.
      A stream that runs dry leaves these in a sink's recording; music fades, it seldom stops
      dead.
Levels are printed in dBFS.
"""
import array
import functools
import math
import os
import subprocess
import sys
import tempfile
import wave

RATE = 48000
FRAME_BYTES = 4


def samples(path, start=0.0, seconds=None, last_seconds=None):
    with open(path, "rb") as f:
        data = f.read()
    data = data[:len(data) - len(data) % FRAME_BYTES]
    if last_seconds is not None:
        data = data[-int(last_seconds * RATE) * FRAME_BYTES:]
    else:
        first = int(start * RATE) * FRAME_BYTES
        data = data[first:] if seconds is None else data[first:first + int(seconds * RATE) * FRAME_BYTES]
    values = array.array("h")
    values.frombytes(data)
    if sys.byteorder == "big":
        values.byteswap()
    return values


def level(values):
    if not values:
        return -math.inf
    power = sum(v * v for v in values) / len(values)
    return 10 * math.log10(power / 32768.0 ** 2) if power else -math.inf


def mid_signal(values):
    import numpy
    frames = numpy.asarray(values, dtype=numpy.float64).reshape(-1, 2)
    return frames.sum(axis=1)


# Kept: a check that waits for a song asks for its start on every try.
@functools.cache
def rendered_start(module, seconds):
    """The first SECONDS of MODULE as openmpt123 renders it, in this file's raw format (not to be
    changed: it is shared)."""
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "start.wav")
        subprocess.run(["openmpt123", "--batch", "--quiet", "--no-float", "--samplerate", str(RATE),
                        "--channels", "2", "--end-time", str(seconds), "-o", out, "--force", module],
                       check=True, stdout=subprocess.DEVNULL, stdin=subprocess.DEVNULL)
        with wave.open(out) as w:
            values = array.array("h")
            values.frombytes(w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        values.byteswap()
    return values


def resampled(signal, rate):
    """SIGNAL, at the disk's own rate, converted to RATE by cutting or padding its spectrum. The disk
    plays at 48 kHz whatever the device's rate, SDL converting it; a module rendered at the device's
    rate would differ by more than that, its ticks rounded to other numbers of frames."""
    import numpy
    size = round(len(signal) * rate / RATE)
    return numpy.fft.irfft(numpy.fft.rfft(signal), size) * size / len(signal)


def match_curve(signal, template):
    """Normalised correlation of TEMPLATE against SIGNAL at every offset (0 where SIGNAL is near
    silent: a silent stretch leaves only the cumulative sum's rounding in its energy, and dividing
    by that would make silence a perfect match)."""
    import numpy
    if len(signal) < len(template):
        return numpy.zeros(0)
    size = len(signal) + len(template)
    products = numpy.fft.irfft(numpy.fft.rfft(signal, size) * numpy.conj(numpy.fft.rfft(template, size)), size)
    products = products[:len(signal) - len(template) + 1]
    energy = numpy.concatenate(([0.0], numpy.cumsum(signal * signal)))
    stretch_energy = energy[len(template):] - energy[:-len(template)]
    template_energy = float(numpy.dot(template, template))
    audible = stretch_energy > 1e-4 * template_energy
    curve = numpy.zeros(len(products))
    curve[audible] = products[audible] / numpy.sqrt(stretch_energy[audible] * template_energy)
    return curve


def starts(values, module, rate=RATE):
    """Whether MODULE's first second is in VALUES, stereo 16-bit sound at RATE: found a quarter at
    a time, three quarters of four in order, each up to LATE after its place. A loaded machine's
    sound server may drop a few milliseconds into the stream, which breaks a whole second's
    likeness and delays what follows, but leaves most quarters whole; and three quarters in order
    still tell pieces apart that share an instrument's first note."""
    import numpy
    late = int(0.2 * rate)
    # Skip the first 50 ms: the player fades a new song in over its first milliseconds.
    first_second = resampled(mid_signal(rendered_start(module, 1.1)), rate)
    first_second = first_second[int(0.05 * rate):int(1.05 * rate)]
    after = mid_signal(values)
    quarter = len(first_second) // 4
    if len(after) < 4 * quarter + late:
        print("not a second of sound yet")
        return False
    starts_possible = len(after) - 4 * quarter - late
    votes = numpy.zeros(starts_possible)
    best = 0.0
    for i in range(4):
        curve = match_curve(after, first_second[i * quarter:(i + 1) * quarter])
        best = max(best, float(curve.max()))
        hits = numpy.concatenate(([0], numpy.cumsum(curve >= 0.9)))
        # A quarter counts for start s when it is found anywhere in [s + i quarters, + LATE].
        begin = numpy.arange(starts_possible) + i * quarter
        votes += (hits[begin + late + 1] - hits[begin]) > 0
    found = int(votes.max())
    print(f"quarters of the module's first second found in order: {found} of 4 (best likeness {best:.3f})")
    return found >= 3


def gaps(values, seconds, shortest=256):
    """The lengths in frames of the runs of all-zero frames of at least SHORTEST frames in SECONDS
    from the first frame that is not zero."""
    import numpy
    frames = numpy.asarray(values, dtype=numpy.int16).reshape(-1, 2)
    silent = (frames == 0).all(axis=1)
    first = int(numpy.argmax(~silent))
    silent = numpy.concatenate(([False], silent[first:first + int(seconds * RATE)], [False]))
    edges = numpy.flatnonzero(numpy.diff(silent.astype(numpy.int8)))
    runs = edges[1::2] - edges[0::2]
    return [int(n) for n in runs if n >= shortest]


def main(argv):
    command, args = argv[1], argv[2:]
    if command == "seconds":
        values = samples(args[0])
        print(f"{len(values) / 2 / RATE:.2f}")
        return 0
    if command == "heard":
        seconds = float(args[1]) if len(args) > 1 else None
        loudness = level(samples(args[0], last_seconds=seconds))
        print(f"{loudness:.1f} dBFS")
        return 0 if loudness > -45 else 1
    if command == "silent":
        loudness = level(samples(args[0], last_seconds=float(args[1])))
        print(f"{loudness:.1f} dBFS")
        return 0 if loudness < -70 else 1
    if command == "starts":
        return 0 if starts(samples(args[0], max(0.0, float(args[1]) - 0.3)), args[2]) else 1
    if command == "gaps":
        runs = gaps(samples(args[0]), float(args[1]))
        print(f"{len(runs)} gaps, {sum(runs)} frames" + (f", {min(runs)} to {max(runs)}" if runs else ""))
        return 0
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main(sys.argv))

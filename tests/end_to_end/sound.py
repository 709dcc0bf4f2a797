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
      as openmpt123 renders it, is found in the sound from AT on (normalised correlation of the
      left plus right signal at least 0.9). Pieces alike in level and colour still tell apart.
Levels are printed in dBFS.
"""
import array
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


def rendered_start(module, seconds):
    """The first SECONDS of MODULE as openmpt123 renders it, in this file's raw format."""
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


def best_match(signal, template):
    """Highest normalised correlation of TEMPLATE against every stretch of SIGNAL."""
    import numpy
    if len(signal) < len(template):
        return 0.0
    size = len(signal) + len(template)
    products = numpy.fft.irfft(numpy.fft.rfft(signal, size) * numpy.conj(numpy.fft.rfft(template, size)), size)
    products = products[:len(signal) - len(template) + 1]
    energy = numpy.concatenate(([0.0], numpy.cumsum(signal * signal)))
    norms = numpy.sqrt(energy[len(template):] - energy[:-len(template)]) * numpy.linalg.norm(template) + 1e-9
    return float(numpy.max(products / norms))


def starts(path, at, module):
    # Skip the first 50 ms: the player fades a new song in over its first milliseconds.
    template = mid_signal(rendered_start(module, 1.1))[int(0.05 * RATE):int(1.05 * RATE)]
    after = mid_signal(samples(path, max(0.0, at - 0.3)))
    match = best_match(after, template)
    print(f"best match of the module's first second: {match:.3f}")
    return match >= 0.9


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
        return 0 if starts(args[0], float(args[1]), args[2]) else 1
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main(sys.argv))

"""Pictures to read a piece by: a spectrogram (sox) and a loudness curve, written
to build/music-views/ (untracked). Needs libopenmpt, sox and python3-numpy."""
import os
import shutil
import struct
import subprocess
import wave
import zlib

import numpy as np

from . import openmpt

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "build", "music-views")
STEP = 0.25      # seconds per pixel of the loudness curve
FLOOR = -50.0    # dBFS at the bottom of the curve


def _png(path, pixels):
    """pixels: rows of (r, g, b) tuples."""
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def loudness_curve(path, audio, marks):
    """400 ms loudness every STEP seconds (mid in white, side in blue); grey lines
    every 6 dB, red lines at section starts (seconds in marks)."""
    mid = (audio[:, 0] + audio[:, 1]) / 2
    side = (audio[:, 0] - audio[:, 1]) / 2
    hop, win = int(STEP * openmpt.RATE), int(0.4 * openmpt.RATE)
    height = 240
    cols = max(1, (len(mid) - win) // hop)

    def y(signal, c):
        level = 10 * np.log10(np.mean(signal[c * hop:c * hop + win] ** 2) + 1e-12)
        return int((1 - (max(FLOOR, min(0.0, level)) - FLOOR) / -FLOOR) * (height - 1))
    pixels = [[(16, 16, 24)] * cols for _ in range(height)]
    for db in range(0, int(-FLOOR) + 1, 6):
        row = int(db / -FLOOR * (height - 1))
        pixels[row] = [(60, 60, 70)] * cols
    for t in marks:
        c = int(t / STEP)
        if c < cols:
            for row in pixels:
                row[c] = (150, 40, 40)
    for c in range(cols):
        for signal, colour in ((side, (80, 120, 255)), (mid, (240, 240, 240))):
            pixels[y(signal, c)][c] = colour
    _png(path, pixels)


def write(piece, path):
    """Spectrogram and loudness curve of the module at path."""
    if not shutil.which("sox"):
        print("  (no sox: no pictures)")
        return
    os.makedirs(OUT, exist_ok=True)
    audio = np.frombuffer(openmpt.render(path), dtype=np.float32).reshape(-1, 2)
    stem = os.path.join(OUT, os.path.splitext(piece.file)[0])
    with wave.open(stem + ".wav", "wb") as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(openmpt.RATE)
        w.writeframes((np.clip(audio, -1, 1) * 32767).astype("<i2").tobytes())
    subprocess.run(["sox", stem + ".wav", "-n", "remix", "-", "rate", "24k", "spectrogram", "-x", "1600", "-y", "513",
                    "-z", "90", "-t", f"{piece.title} ({piece.duration():.0f} s)", "-o", stem + "-spectrum.png"],
                   check=True)
    beat = 60 / piece.bpm
    loudness_curve(stem + "-loudness.png", audio.astype(np.float64),
                   [s.start / 4 * beat for s in piece.sections])
    os.remove(stem + ".wav")

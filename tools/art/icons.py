#!/usr/bin/python3
"""Makes the desktop's icon sizes from the program's 32 x 32 icon, assets/mainicon.png.

Each size is the icon blown up by the largest whole factor with nearest pixels, so its pixels stay
square and sharp, then resampled the rest of the way by area (16 and 48 only). Writes
data/icons/<size>/zav-korvath.png; deterministic, so a rerun gives the same bytes.

Usage: /usr/bin/python3 tools/art/icons.py [output-dir]   (from anywhere; default data/icons)"""
import os
import struct
import sys
import zlib

import numpy as np

import pngout

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SOURCE = os.path.join(ROOT, "assets", "mainicon.png")
SIZES = (16, 32, 48, 64, 128, 256)
NAME = "zav-korvath.png"


def read_palette_png(path):
    """height x width x 3 uint8 from a non-interlaced palette PNG (bit depth 1, 2, 4 or 8), the
    form the art generator writes the icon in."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG")
    chunks, pos = {}, 8
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunks[kind] = chunks.get(kind, b"") + data[pos + 8:pos + 8 + length]
        pos += 12 + length
    width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"])
    if colour_type != 3 or interlace or depth not in (1, 2, 4, 8):
        sys.exit(f"{path}: expected a non-interlaced palette PNG")
    palette = np.frombuffer(chunks[b"PLTE"], dtype=np.uint8).reshape(-1, 3)
    stride = (width * depth + 7) // 8
    raw = zlib.decompress(chunks[b"IDAT"])
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - 1] if x else 0
            up, corner = previous[x], previous[x - 1] if x else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                nearest = min((abs(p - left), 0, left), (abs(p - up), 1, up), (abs(p - corner), 2, corner))[2]
                line[x] = (line[x] + nearest) & 255
        rows.append(np.unpackbits(np.frombuffer(bytes(line), dtype=np.uint8)))
        previous = line
    bits = np.array(rows)[:, :width * depth].reshape(height, width, depth)
    indices = (bits * (1 << np.arange(depth - 1, -1, -1))).sum(axis=2)
    return palette[indices]


def area_weights(target, source):
    """target x source matrix: how much of each source pixel each target pixel covers, rows
    summing to one."""
    edges = np.arange(target + 1) * (source / target)
    lo, hi = edges[:-1, None], edges[1:, None]
    cells = np.arange(source)[None, :]
    overlap = np.clip(np.minimum(hi, cells + 1) - np.maximum(lo, cells), 0, None)
    return overlap / overlap.sum(axis=1, keepdims=True)


def scaled(image, size):
    """image (square) at size x size: whole factor with nearest pixels, the rest by area."""
    factor = max(1, size // image.shape[0])
    sharp = image.repeat(factor, axis=0).repeat(factor, axis=1).astype(np.float64)
    if sharp.shape[0] == size:
        return sharp
    weights = area_weights(size, sharp.shape[0])
    return np.einsum("ij,jkc,lk->ilc", weights, sharp, weights)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "data", "icons")
    icon = read_palette_png(SOURCE)
    if icon.shape[0] != icon.shape[1]:
        sys.exit(f"{SOURCE}: the icon must be square")
    for size in SIZES:
        folder = os.path.join(out, f"{size}x{size}")
        os.makedirs(folder, exist_ok=True)
        pngout.write_rgb(os.path.join(folder, NAME), scaled(icon, size))


if __name__ == "__main__":
    main()

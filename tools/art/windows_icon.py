#!/usr/bin/python3
"""Makes the Windows icon the program carries in its resources from its 32 x 32 icon,
assets/mainicon.png: the sizes Windows shows, scaled as icons.py scales the desktop's, each an
RGBA PNG inside the .ico (the form Windows takes since Vista). Deterministic, so a rerun gives the
same bytes.

Usage: /usr/bin/python3 tools/art/windows_icon.py [output]   (default packaging/windows/zav-korvath.ico)"""
import os
import struct
import sys
import tempfile

import numpy as np

import icons
import pngout

SIZES = (16, 32, 48, 256)


def ico(images):
    """The .ico bytes for (size, png bytes) entries of square images; 256 is written as 0."""
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries, bodies = b"", b""
    for size, png in images:
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(png), offset)
        bodies += png
        offset += len(png)
    return header + entries + bodies


def rgba_png(rgb):
    opaque = np.dstack([rgb, np.full(rgb.shape[:2], 255.0)])
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "icon.png")
        pngout.write_rgba(path, opaque)
        with open(path, "rb") as f:
            return f.read()


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(icons.ROOT, "packaging", "windows", "zav-korvath.ico")
    source = icons.read_palette_png(icons.SOURCE).astype(float)
    images = [(size, rgba_png(icons.scaled(source, size))) for size in SIZES]
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "wb") as f:
        f.write(ico(images))


if __name__ == "__main__":
    main()

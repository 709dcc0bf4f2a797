#!/usr/bin/env python3
"""Pixel checks of screenshots against the disk's own pictures.

  pictures.py match SHOT X Y W H PICTURE [PX PY]
      Share of the W x H pixels at (X, Y) of SHOT that equal PICTURE's pixels at (PX, PY)
      (default: the same X, Y). Exit 0 when at least 95 % match.
  pictures.py scaled SHOT X Y W H PICTURE PX PY PW PH
      As match, for the PW x PH region of PICTURE at (PX, PY) shown scaled to W x H: each pixel
      within the colours of the picture's pixels around the point it shows.
  pictures.py strip SHOT X Y W H PICTURE
      Whether the W x H panel at (X, Y) shows PICTURE, a one-line strip scrolled to any left
      (top edge at the panel's top). Exit 0 when an offset shows it with at least 95 % of the
      visible pixels matching over at least 40 visible columns.
  pictures.py roll SHOT X Y W H PICTURE
      Whether the W x H column at (X, Y) shows PICTURE, a roll as wide as it, moved to any top
      with at least 40 of its rows in the column, and black above and below it. Exit 0 when an
      offset has at least 95 % of the column's pixels right.
  pictures.py coarse SHOT X Y W H PICTURE
      As match, for a screen of 8-bit pixels (3 bits of red and of green, 2 of blue): each
      channel within half of its step besides the small tolerance.
  pictures.py differs SHOT X Y W H PICTURE
      As match, for something drawn over the picture there: exit 0 when at most half match.
  pictures.py lit SHOT
      Share of pixels that are not black. Exit 0 when above 1 %.

The screen is drawn at 16 bits per pixel, so colours match within a small tolerance.
ImageMagick's convert decodes the pictures.
"""
import subprocess
import sys

TOLERANCE = 12
ENOUGH = 0.95


def rgb(path, x=0, y=0, w=None, h=None):
    """Rows of (r, g, b) bytes of a region, with the region's real width and height."""
    args = ["convert", path, "-alpha", "off", "-depth", "8"]
    if w is not None:
        args += ["-crop", f"{w}x{h}+{x}+{y}", "+repage"]
    if w is None:
        size = subprocess.run(["identify", "-format", "%w %h", path], check=True,
                              capture_output=True, text=True).stdout.split()
        w, h = int(size[0]), int(size[1])
    data = subprocess.run(args + ["rgb:-"], check=True, capture_output=True).stdout
    if len(data) != w * h * 3:
        sys.exit(f"{path}: region {w}x{h}+{x}+{y} lies outside the picture")
    return [data[r * w * 3:(r + 1) * w * 3] for r in range(h)], w, h


# Half a step of 3 and of 2 bits of a channel, for the coarse check.
COARSE = (TOLERANCE + 255 // 14, TOLERANCE + 255 // 14, TOLERANCE + 255 // 6)


def same(a, i, b, j, tolerance=(TOLERANCE,) * 3):
    return all(abs(a[i + k] - b[j + k]) <= tolerance[k] for k in range(3))


def scaled_match(got, want, pw, ph, w, h):
    """Share of the w x h shot pixels that lie within the colours of the picture's pixels around
    the point they show (each within TOLERANCE): a scaled screen mixes neighbouring pixels."""
    import numpy
    source = numpy.frombuffer(b"".join(want), dtype=numpy.uint8).reshape(ph, pw, 3).astype(int)
    shot = numpy.frombuffer(b"".join(got), dtype=numpy.uint8).reshape(h, w, 3).astype(int)
    padded = numpy.pad(source, ((1, 1), (1, 1), (0, 0)), mode="edge")
    around = [padded[dy:dy + ph, dx:dx + pw] for dy in range(3) for dx in range(3)]
    low, high = numpy.minimum.reduce(around), numpy.maximum.reduce(around)
    rows = numpy.arange(h) * ph // h
    columns = numpy.arange(w) * pw // w
    low, high = low[rows][:, columns], high[rows][:, columns]
    inside = ((shot >= low - TOLERANCE) & (shot <= high + TOLERANCE)).all(axis=2)
    return inside.mean()


def match(shot, x, y, w, h, picture, px=None, py=None, pw=None, ph=None, tolerance=(TOLERANCE,) * 3):
    return matching(shot, x, y, w, h, picture, px, py, pw, ph, tolerance) >= ENOUGH


def matching(shot, x, y, w, h, picture, px=None, py=None, pw=None, ph=None, tolerance=(TOLERANCE,) * 3):
    """Share of the region's pixels that show the picture."""
    px = x if px is None else px
    py = y if py is None else py
    got, _, _ = rgb(shot, x, y, w, h)
    if pw is None:
        want, _, _ = rgb(picture, px, py, w, h)
        share = sum(same(got[r], c * 3, want[r], c * 3, tolerance) for r in range(h) for c in range(w)) / (w * h)
    else:
        share = scaled_match(got, rgb(picture, px, py, pw, ph)[0], pw, ph, w, h)
    print(f"{share:.3f}")
    return share


def strip(shot, x, y, w, h, picture):
    got, _, _ = rgb(shot, x, y, w, h)
    want, pw, ph = rgb(picture)
    rows = range(min(h, ph))
    probe = [r for r in rows if r % 4 == 1]
    best = (0.0, None)
    for left in range(-pw + 40, w - 40 + 1):
        first, last = max(0, left), min(w, left + pw)
        columns = range(first, last)
        quick = sum(same(got[r], c * 3, want[r], (c - left) * 3) for r in probe for c in columns[::3])
        if quick < ENOUGH * len(probe) * len(columns[::3]):
            continue
        hits = sum(same(got[r], c * 3, want[r], (c - left) * 3) for r in rows for c in columns)
        share = hits / (len(rows) * len(columns))
        if share > best[0]:
            best = (share, left)
    print(f"{best[0]:.3f} at left {best[1]}")
    return best[0] >= ENOUGH


def roll(shot, x, y, w, h, picture):
    import numpy
    got = numpy.frombuffer(b"".join(rgb(shot, x, y, w, h)[0]), dtype=numpy.uint8).reshape(h, w, 3).astype(numpy.int16)
    rows, pw, ph = rgb(picture)
    want = numpy.frombuffer(b"".join(rows), dtype=numpy.uint8).reshape(ph, pw, 3).astype(numpy.int16)[:, :w]
    # right[r, p]: pixels of the column's row r that equal the picture's row p (worked out only for
    # rows that are not wholly black, the roll being mostly black); black[r]: that are black.
    black = (got <= TOLERANCE).all(axis=2).sum(axis=1)
    right = numpy.tile((want <= TOLERANCE).all(axis=2).sum(axis=1), (h, 1))
    for r in numpy.flatnonzero(got.any(axis=(1, 2))):
        right[r] = (numpy.abs(want - got[r]) <= TOLERANCE).all(axis=2).sum(axis=1)
    best = (0.0, None)
    for top in range(-ph + 40, h - 40 + 1):
        first, last = max(0, top), min(h, top + ph)
        inside = numpy.arange(first, last)
        share = (right[inside, inside - top].sum() + black[:first].sum() + black[last:].sum()) / (w * h)
        if share > best[0]:
            best = (share, top)
    print(f"{best[0]:.3f} at top {best[1]}")
    return best[0] >= ENOUGH


def lit(shot):
    rows, w, h = rgb(shot)
    bright = sum(1 for row in rows for i in range(0, len(row), 3) if row[i] + row[i + 1] + row[i + 2] > 30)
    share = bright / (w * h)
    print(f"{share:.3f}")
    return share > 0.01


def main(argv):
    command, args = argv[1], argv[2:]
    numbers = lambda values: [int(v) for v in values]
    if command == "match":
        ok = match(args[0], *numbers(args[1:5]), args[5], *numbers(args[6:8]))
    elif command == "scaled":
        ok = match(args[0], *numbers(args[1:5]), args[5], *numbers(args[6:10]))
    elif command == "differs":
        ok = matching(args[0], *numbers(args[1:5]), args[5]) <= 0.5
    elif command == "coarse":
        ok = match(args[0], *numbers(args[1:5]), args[5], tolerance=COARSE)
    elif command == "strip":
        ok = strip(args[0], *numbers(args[1:5]), args[5])
    elif command == "roll":
        ok = roll(args[0], *numbers(args[1:5]), args[5])
    elif command == "lit":
        ok = lit(args[0])
    else:
        sys.exit(__doc__)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))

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
      with at least 16 of its rows in the column, and black above and below it. Exit 0 when an
      offset has at least 95 % of the column's pixels right, and 95 % of those the roll draws.
  pictures.py coarse SHOT X Y W H PICTURE
      As match, for a screen of 8-bit pixels (3 bits of red and of green, 2 of blue): each
      channel within half of its step besides the small tolerance.
  pictures.py differs SHOT X Y W H PICTURE
      As match, for something drawn over the picture there: exit 0 when at most half match.
  pictures.py colour SHOT X Y W H R G B
      Exit 0 when at least 95 % of the W x H pixels at (X, Y) are of the colour R G B.
  pictures.py lit SHOT
      Share of pixels that are not black. Exit 0 when above 1 %.

The screen is drawn at 16 bits per pixel, so colours match within a small tolerance.
ImageMagick's convert decodes the pictures; the functions below also take pixel arrays, for
checks of pictures that are not files (the page's canvas).
"""
import re
import subprocess
import sys

import numpy

TOLERANCE = 12
ENOUGH = 0.95
# A roll shown by this many rows is itself: a row of the matrix's digits or the credits' titles is
# found nowhere else. (A loaded machine's first shot may catch the matrix just entering.)
ROLL_ROWS = 16
# Half a step of 3 and of 2 bits of a channel, for the coarse check.
COARSE = (TOLERANCE + 255 // 14, TOLERANCE + 255 // 14, TOLERANCE + 255 // 6)


def load(path, x=0, y=0, w=None, h=None):
    """The picture's pixels, or those of a W x H region at (X, Y), as an array of rows of (r, g, b)."""
    args = ["convert", path, "-alpha", "off", "-depth", "8"]
    if w is not None:
        args += ["-crop", f"{w}x{h}+{x}+{y}", "+repage"]
    data = subprocess.run(args + ["ppm:-"], check=True, capture_output=True).stdout
    # A binary PPM: "P6", width, height and the largest value, the last ended by one whitespace byte.
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+\d+\s", data)
    width, height = int(header[1]), int(header[2])
    if w is not None and (width, height) != (w, h):
        sys.exit(f"{path}: region {w}x{h}+{x}+{y} lies outside the picture")
    pixels = data[header.end():header.end() + width * height * 3]
    return numpy.frombuffer(pixels, numpy.uint8).reshape(height, width, 3).astype(numpy.int16)


def close(a, b, tolerance=TOLERANCE):
    """Which pixels of A equal B's, each channel within its tolerance."""
    return (numpy.abs(a - b) <= numpy.asarray(tolerance)).all(axis=-1)


def scaled_matching(got, source):
    """Share of GOT's pixels that lie within the colours of SOURCE's pixels around the point they
    show (each within TOLERANCE): a scaled screen mixes neighbouring pixels."""
    (h, w), (ph, pw) = got.shape[:2], source.shape[:2]
    padded = numpy.pad(source, ((1, 1), (1, 1), (0, 0)), mode="edge")
    around = [padded[dy:dy + ph, dx:dx + pw] for dy in range(3) for dx in range(3)]
    low, high = numpy.minimum.reduce(around), numpy.maximum.reduce(around)
    rows = numpy.arange(h) * ph // h
    columns = numpy.arange(w) * pw // w
    low, high = low[rows][:, columns], high[rows][:, columns]
    return float(((got >= low - TOLERANCE) & (got <= high + TOLERANCE)).all(axis=2).mean())


def strip_offset(got, want):
    """The best share and left edge of WANT, a one-line strip, shown in GOT's panel scrolled to any
    left with at least 40 visible columns, its top edge at the panel's top."""
    h, w = got.shape[:2]
    ph, pw = want.shape[:2]
    rows = min(h, ph)
    got, want = got[:rows], want[:rows]
    best = (0.0, None)
    for left in range(-pw + 40, w - 40 + 1):
        first, last = max(0, left), min(w, left + pw)
        # A quick look at every fourth row and third column rules most offsets out.
        if close(got[1::4, first:last:3], want[1::4, first - left:last - left:3]).mean() < ENOUGH:
            continue
        share = float(close(got[:, first:last], want[:, first - left:last - left]).mean())
        if share > best[0]:
            best = (share, left)
    return best


def roll_offset(got, want):
    """The best share and top of WANT, a roll as wide as GOT's column, moved to any top with at least
    ROLL_ROWS of its rows in the column and black above and below it; an offset counts only where the
    roll's own drawing shows too (95 % of it), or a black column would pass on the black alone."""
    h, w = got.shape[:2]
    want = want[:, :w]
    ph = want.shape[0]
    # The tops worth trying: where a drawn row of the column, its first, middle or last, is a row of
    # the roll (nine in ten of its drawn pixels alike).
    drawn_rows = numpy.flatnonzero((got > TOLERANCE).any(axis=(1, 2)))
    tops = set()
    for r in drawn_rows[[0, len(drawn_rows) // 2, -1]] if len(drawn_rows) else []:
        ink = (got[r] > TOLERANCE).any(axis=1)
        alike = close(want[:, ink], got[r, ink]).mean(axis=1) >= 0.9
        tops.update(int(r - p) for p in numpy.flatnonzero(alike))
    best = (0.0, None)
    for top in sorted(t for t in tops if -ph + ROLL_ROWS <= t <= h - ROLL_ROWS):
        first, last = max(0, top), min(h, top + ph)
        part = want[first - top:last - top]
        same = close(got[first:last], part)
        ink = (part > TOLERANCE).any(axis=2)
        if (same & ink).sum() < ENOUGH * ink.sum():
            continue
        black = (got[:first] <= TOLERANCE).all(axis=2).sum() + (got[last:] <= TOLERANCE).all(axis=2).sum()
        share = float((same.sum() + black) / (w * h))
        if share > best[0]:
            best = (share, top)
    return best


def lit_share(got):
    return float((got.sum(axis=2) > 30).mean())


def main(argv):
    command, shot, args = argv[1], argv[2], argv[3:]
    if command == "lit":
        share = lit_share(load(shot))
        print(f"{share:.3f}")
        return 0 if share > 0.01 else 1
    x, y, w, h = (int(v) for v in args[:4])
    got = load(shot, x, y, w, h)
    picture, at = args[4], [int(v) for v in args[5:]] if command != "colour" else []
    if command in ("match", "coarse", "differs"):
        px, py = at if at else (x, y)
        share = float(close(got, load(picture, px, py, w, h), COARSE if command == "coarse" else TOLERANCE).mean())
        print(f"{share:.3f}")
        ok = share <= 0.5 if command == "differs" else share >= ENOUGH
    elif command == "scaled":
        share = scaled_matching(got, load(picture, *at))
        print(f"{share:.3f}")
        ok = share >= ENOUGH
    elif command == "colour":
        share = float(close(got, numpy.array([int(v) for v in args[4:7]])).mean())
        print(f"{share:.3f}")
        ok = share >= ENOUGH
    elif command in ("strip", "roll"):
        share, offset = (strip_offset if command == "strip" else roll_offset)(got, load(picture))
        print(f"{share:.3f} at {'left' if command == 'strip' else 'top'} {offset}")
        ok = share >= ENOUGH
    else:
        sys.exit(__doc__)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))

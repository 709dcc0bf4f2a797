"""Compose the disk's thirteen modules and write them as XM files.

    python3 -m tools.music generate                # write assets/music/*.zav
    python3 -m tools.music generate --calibrate    # also re-measure levels.tsv
    python3 -m tools.music generate psycho theme   # only the named pieces
    python3 -m tools.music generate --no-pictures  # without spectrograms and loudness curves
"""
import os

from . import songs

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(songs.ROOT, "assets", "music")
LEVELS = os.path.join(HERE, "levels.tsv")

TARGET_RMS_DB = -24.0
PEAK_LIMIT_DB = -1.5
DEFAULT_GLOBAL_VOLUME = 56


def read_levels():
    levels = {}
    if os.path.exists(LEVELS):
        with open(LEVELS) as f:
            for line in f:
                if line.strip() and not line.startswith("file"):
                    name, volume = line.split("\t")
                    levels[name] = int(volume)
    return levels


def write_levels(levels):
    with open(LEVELS, "w") as f:
        f.write("file\tglobal_volume\n")
        for name in sorted(levels):
            f.write(f"{name}\t{levels[name]}\n")


def build(module, global_volume):
    piece = module.compose()
    path = os.path.join(OUT, piece.file)
    size = piece.write(path, global_volume)
    return piece, path, size


def calibrated(volume, m):
    """Global volume that brings the piece to the target loudness within the peak limit."""
    gain_db = min(TARGET_RMS_DB - m["rms_db"], PEAK_LIMIT_DB - m["peak_db"])
    return max(1, min(160, int(volume * 10 ** (gain_db / 20))))


def add_arguments(parser):
    parser.add_argument("pieces", nargs="*", metavar="piece",
                        help="only these pieces (their module names in pieces/); all when none")
    parser.add_argument("--calibrate", action="store_true", help="also re-measure the levels (levels.tsv)")
    parser.add_argument("--no-pictures", dest="pictures", action="store_false",
                        help="without spectrograms and loudness curves")
    parser.set_defaults(run=main)


def main(args):
    calibrate, pictures, only = args.calibrate, args.pictures, args.pieces
    modules = songs.piece_modules()
    unknown = [name for name in only if name not in modules]
    if unknown:
        raise SystemExit(f"no piece named {', '.join(unknown)}; the pieces: {', '.join(modules)}")
    levels = read_levels()
    rows = []
    os.makedirs(OUT, exist_ok=True)
    for name, module in modules.items():
        if only and name not in only:
            continue
        piece, path, size = build(module, levels.get(module.FILE, DEFAULT_GLOBAL_VOLUME))
        if calibrate:
            from .openmpt import measure
            # From the default: above 64 only samples below the format's most grow, so an old
            # level far above 64 may change nothing.
            volume = DEFAULT_GLOBAL_VOLUME
            for _ in range(3):
                volume = calibrated(volume, measure(path))
                piece, path, size = build(module, volume)
            levels[piece.file] = volume
        rows.append(piece)
        if pictures:
            from . import views
            views.write(piece, path)
        print(f"{piece.file:13} {piece.title:15} {piece.bpm:4} bpm  {piece.key.name():12} "
              f"{piece.duration():7.2f} s  {size / 1024:6.1f} KiB  {len(piece.instruments)} instruments")
    if calibrate:
        write_levels(levels)
    if not only:
        with open(os.path.join(OUT, "pieces.tsv"), "w") as f:
            f.write("file\ttitle\ttempo\tkey\n")
            for p in rows:
                f.write(f"{p.file}\t{p.title}\t{p.bpm}\t{p.key.name()}\n")


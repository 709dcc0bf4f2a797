"""The disk's songs as assets/songs.tsv lists them (menu order, the theme last): the one list the
generator, its pieces and the program's catalogue agree on."""
import csv
import importlib
import os
import pkgutil

from . import pieces

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TABLE = os.path.join(ROOT, "assets", "songs.tsv")


def rows():
    """Each song's row as a dict of the table's columns."""
    with open(TABLE, newline="") as f:
        return list(csv.DictReader(f, delimiter="\t"))


def song(file):
    """The row of the song whose module is `file`."""
    for row in rows():
        if row["file"] == file:
            return row
    raise KeyError(f"{file} is not a song of {TABLE}")


def piece_modules():
    """The piece modules by name, in the table's order; each module's FILE is its row's file."""
    by_file = {}
    for info in pkgutil.iter_modules(pieces.__path__):
        module = importlib.import_module(f"{pieces.__name__}.{info.name}")
        by_file[module.FILE] = (info.name, module)
    missing = [row["file"] for row in rows() if row["file"] not in by_file]
    if missing:
        raise LookupError(f"no piece writes {', '.join(missing)}")
    return dict(by_file[row["file"]] for row in rows())

"""One module a piece: its FILE, as assets/songs.tsv names it, and compose()."""

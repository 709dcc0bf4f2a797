"""The generator of the disk's thirteen modules, and the figures they are judged by.
Run from the project's root: python3 -m tools.music --help."""

"""python3 -m tools.music generate|figures ..., from the project's root."""
import argparse

from . import figures, generate


def main(argv=None):
    parser = argparse.ArgumentParser(prog="python3 -m tools.music", description=__doc__)
    commands = parser.add_subparsers(dest="command", required=True)
    generate.add_arguments(commands.add_parser("generate", help=generate.__doc__.splitlines()[0]))
    figures.add_arguments(commands.add_parser("figures", help=figures.__doc__.splitlines()[0]))
    args = parser.parse_args(argv)
    args.run(args)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Start-up times of programs on the X server in $DISPLAY, which must have a white root window
(Xvfb -wr) so a program's first frame shows as the screen turning from white.

  first_frame.py RUNS RUN_DIR PROGRAM TITLE [PROGRAM TITLE ...]

Starts each PROGRAM from RUN_DIR RUNS times, taking turns so that all see the same load, and, for
each start, polls the server until a window titled TITLE exists and until some pixel of the
screen is no longer white; ends it with F10. Prints one line a program, in the order given, with
the medians in milliseconds: "window <ms> frame <ms>".
"""
import os
import statistics
import struct
import subprocess
import sys
import time

WHITE = 0xFFFFFF


def window_id(title):
    """The id of the window titled `title`, or None while there is none."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
    return next((line.split()[0] for line in tree.splitlines() if f'"{title}"' in line), None)


def screen_drawn():
    """Whether some pixel of a grid over the whole screen is not white."""
    dump = subprocess.run(["xwd", "-root", "-silent"], capture_output=True, check=True).stdout
    fields = struct.unpack(">25I", dump[:100])
    header, width, height, bits, line, colours = fields[0], fields[4], fields[5], fields[11], fields[12], fields[19]
    if bits != 32:
        sys.exit("first_frame.py needs a 24-bit screen")
    start = header + colours * 12
    for y in range(0, height, 16):
        for x in range(0, width, 16):
            at = start + y * line + x * 4
            if int.from_bytes(dump[at:at + 4], "little" if fields[7] == 0 else "big") & WHITE != WHITE:
                return True
    return False


def one_run(program, title, run_dir):
    environment = dict(os.environ, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE="/dev/null")
    started = time.monotonic()
    process = subprocess.Popen([program], cwd=run_dir, env=environment, stderr=subprocess.DEVNULL)
    window = frame = shown = None
    while frame is None and time.monotonic() - started < 20:
        now = time.monotonic()
        if window is None and (found := window_id(title)):
            window, shown = now, found
        if window is not None and screen_drawn():
            frame = now
        time.sleep(0.002)
    if frame is None:
        process.kill()
        process.wait()
        sys.exit(f"{program} drew nothing within 20 s (its window {'was' if shown else 'was not'} found)")
    # No window manager gives the window the keyboard.
    subprocess.run(["xdotool", "windowfocus", "--sync", shown], check=True)
    subprocess.run(["xdotool", "key", "F10"], check=True)
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
    return (window - started) * 1000, (frame - started) * 1000


def main(argv):
    runs, run_dir, programs = int(argv[1]), argv[2], list(zip(argv[3::2], argv[4::2]))
    results = [[] for _ in programs]
    for _ in range(runs):
        for (program, title), times in zip(programs, results):
            times.append(one_run(program, title, run_dir))
    for times in results:
        window = statistics.median(t[0] for t in times)
        frame = statistics.median(t[1] for t in times)
        print(f"window {window:.0f} frame {frame:.0f}")


if __name__ == "__main__":
    main(sys.argv)

#!/usr/bin/env python3
"""The page whose sound worker cannot start (its WebAssembly missing on the server): the disk says
so in its box when it starts the theme, and ends, instead of waiting for the worker for ever.

  sound_faults.py URL SHOTS      (the faulty copy served at URL/no-engine/)
"""
import sys

import drive
from drive import pictures, step


def engine_missing(page, url):
    step("the sound worker without its WebAssembly: the library's error in the disk's box, then its end")
    page.start(url)
    page.browser.wait_until(
        30, "the library's error in the console",
        lambda: any("Z.A.V - Korvath: MIDAS error: no audio device to play 'MUSICDAT/theme.zav': " in line
                    for line in page.browser.take_console()))
    page.browser.wait_until(10, "a box on the screen", lambda: page.share("the menu") < pictures.ENOUGH)
    page.browser.key("Enter", "Enter")
    page.browser.wait_until(10, "the page showing the end", page.ended)


def main(url, shots):
    return drive.main(url, shots, None, ((engine_missing, "no-engine"),))


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))

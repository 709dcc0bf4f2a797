#!/usr/bin/env python3
"""The disk's music while the page's main thread is busy: in headless Chromium, with a song playing,
the page's main thread is blocked for 50, 100, 200 and 400 ms, three times each, and the sound the
browser played (tap.py) is searched for gaps. None may come of a stall up to 200 ms. A song clicked
with a stall right after its click must still be heard as itself from its beginning. Prints the
sound lost per stall length and the time from a click after Mute to the first sound.

  stalls.py URL SHOTS      (the page as built served at URL/disk/; SHOTS: where a failure's
                            screenshot and sound go)
"""
import base64
import os
import sys
import time

import numpy

import drive
from browser import BrowserError
from drive import MUTE, PSYCHO, ROOT, sound, step
from tap import CLOCK, DEVICE_OPEN, RECORDED

STALLS_MS = (50, 100, 200, 400)
RUNS = 3
# The longest stall the sound must ride out without a gap.
RIDDEN_MS = 200
# Less than this not heard is no gap: a 20 ms stretch where the song turns near silent.
GAP_MS = 20
# Between stalls: long enough for a stall's gap to end, and for the sound to fill up again.
APART_S = 1.0
BUSY = "(ms => { const t = performance.now(); while (performance.now() - t < ms); })(%d)"
# The time of the page's last mouse button release, which the disk takes as a click.
NOTE_CLICKS = "addEventListener('mouseup', () => { window.zavClickedMs = performance.now(); }, true)"
# The audio clock against the page's: a time of each when a frame was heard.
OUTPUT_TIME = "(() => { const t = zavTapped.getOutputTimestamp(); return [t.contextTime, t.performanceTime]; })()"


def recorded(browser):
    rate, at, data = browser.evaluate(RECORDED)
    return rate, at, numpy.frombuffer(base64.b64decode(data), "<i2").reshape(-1, 2)


# How much of the song the stalls' windows are searched in: they begin a few seconds into it.
SONG_S = 40
SNIPPET_S = 0.2


def song_position(mid, reference, at, near, rate):
    """Where in REFERENCE the snippet of MID at AT is, searched from a second and a bit before NEAR
    to a little after it; its frame and its likeness."""
    snippet = mid[at:at + int(SNIPPET_S * rate)]
    low = max(0, near - int(1.2 * rate))
    curve = sound.match_curve(reference[low:near + int(0.1 * rate) + len(snippet)], snippet)
    best = int(numpy.argmax(curve))
    return low + best, float(curve[best])


def unheard_ms(mid, reference, at, song_at, frames, rate):
    """How much of FRAMES frames of MID from AT is not the song REFERENCE from SONG_AT, judged 20 ms
    at a time (a stretch where the song itself is near silent is not judged)."""
    step = int(0.02 * rate)
    slack = 16
    unheard = 0
    for k in range(0, frames, step):
        want = reference[song_at + k:song_at + k + step]
        if numpy.abs(want).max() < 64:
            continue
        got = mid[max(0, at + k - slack):at + k + step + slack]
        curve = sound.match_curve(got, want)
        if not len(curve) or curve.max() < 0.9:
            unheard += step
    return unheard * 1000 / rate


def lost_to_stalls(page, module):
    """With the song MODULE starting as the recording starts: blocks the main thread for each stall
    length in turn, RUNS times, and measures how much of the sound heard from just before each
    stall to a while after it is not the song where it should be, in milliseconds, per length. A
    page that renders on its main thread plays silence or stale blocks while that thread is
    blocked, and then leaves out what it should have played meanwhile."""
    time.sleep(APART_S)
    stalls = []
    for ms in STALLS_MS:
        for _ in range(RUNS):
            stalls.append((ms, page.browser.evaluate(CLOCK)))
            page.browser.evaluate(BUSY % ms)
            time.sleep(APART_S)
    rate, at, frames = recorded(page.browser)
    mid = frames.astype(numpy.float64).sum(axis=1)
    reference = sound.resampled(sound.mid_signal(sound.rendered_start(module, SONG_S)), rate)
    # The song's start in the recording: where its first notes (after its fade-in) are.
    opening = reference[int(0.05 * rate):int(0.3 * rate)]
    start = int(numpy.argmax(sound.match_curve(mid[:5 * rate], opening))) - int(0.05 * rate)
    lost = {ms: [] for ms in STALLS_MS}
    for ms, begin in stalls:
        before = begin - at - int((SNIPPET_S + 0.05) * rate)
        was, likeness = song_position(mid, reference, before, before - start, rate)
        if likeness < 0.9:
            raise BrowserError(f"the song not found before a stall of {ms} ms (likeness {likeness:.2f})")
        lost[ms].append(unheard_ms(mid, reference, before, was, int((ms / 1000 + APART_S * 0.7) * rate), rate))
    return lost


def click_to_sound(page, released):
    """Mutes, waits for silence (and for the page to let its sound go when RELEASED), then clicks
    Psycho: the milliseconds from the click's release to the first sound coming out."""
    page.browser.move(*page.at(MUTE))
    page.browser.click(*page.at(MUTE))
    page.record()
    page.browser.wait_until(10, "silence after Mute", lambda: not recorded(page.browser)[2][-128:].any())
    if released:
        page.browser.wait_until(10, "the sound let go", lambda: page.browser.evaluate(DEVICE_OPEN) is False)
    page.browser.move(*page.at(PSYCHO))
    page.record()
    page.browser.click(*page.at(PSYCHO))
    page.heard_from_start(20, "Psycho after Mute", "psycho.zav")
    rate, at, frames = recorded(page.browser)
    clicked_ms = page.browser.evaluate("window.zavClickedMs")
    context_s, page_ms = page.browser.evaluate(OUTPUT_TIME)
    # The first sound after the recording's start, which came after the click.
    first = at + int(numpy.argmax(frames.any(axis=1)))
    return page_ms + (first / rate - context_s) * 1000 - clicked_ms


def stalls_while_playing(page, url):
    step("the menu with the theme playing")
    page.start(url)
    page.browser.evaluate(NOTE_CLICKS)
    page.wait_for(30, "the intro's number matrix at rest")
    page.browser.key("Escape", "Escape")
    page.wait_for(15, "the menu")

    step(f"a stall of {RIDDEN_MS} ms right after a click on Psycho: Psycho still heard from its start")
    page.browser.move(*page.at(PSYCHO))
    page.wait_for(5, "Psycho lit")
    page.record()
    page.browser.click(*page.at(PSYCHO))
    page.browser.evaluate(BUSY % RIDDEN_MS)
    page.heard_from_start(20, "Psycho", "psycho.zav")

    step(f"stalls of {', '.join(map(str, STALLS_MS))} ms while Psycho plays from its start, {RUNS} each")
    page.record()
    page.browser.click(*page.at(PSYCHO))
    lost = lost_to_stalls(page, os.path.join(ROOT, "assets", "music", "psycho.zav"))
    for ms, runs in lost.items():
        print(f"stall {ms} ms: {' / '.join(f'{m:.0f}' for m in runs)} ms of the song not heard "
              f"({sum(1 for m in runs if m > GAP_MS)} of {RUNS} with a gap)", flush=True)
    broken = [ms for ms, runs in lost.items() if ms <= RIDDEN_MS and max(runs) > GAP_MS]
    if broken:
        raise BrowserError(f"stalls of {broken} ms broke the sound")

    step("the time from a click after Mute to the song's first sound")
    for released, when in ((False, "at once"), (True, "once the page has let its sound go")):
        print(f"click to sound after Mute, {when}: {click_to_sound(page, released):.0f} ms",
              flush=True)



def main(url, shots):
    return drive.main(url, shots, None, ((stalls_while_playing, "disk"),))


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))

#!/usr/bin/env python3
"""The disk's page in headless Chromium: each scenario opens the page served at URL/<site>/,
clicks its start button and plays the disk as a user would, comparing the canvas with the
renderer's pictures of the same screen states. Every wait is for a condition, never a time.

  drive.py URL RENDERED SHOTS
      RENDERED: the folder render_screens wrote; SHOTS: where the page's screenshots go.
      Sites: disk (the page as built), missing (psycho.zav left out), junk (psycho.zav not a
      module). Prints the frames' work times measured by the page.
"""
import base64
import glob
import os
import subprocess
import sys
import tempfile

import numpy

from browser import Browser, BrowserError

TOLERANCE = 12
ENOUGH = 0.95
SCREEN_W, SCREEN_H = 640, 480
# Where the menu's entries light up, on the 640 x 480 screen (tests/support/MenuPoints.h).
PSYCHO = (430, 248)
CREDITS = (5, 380)
MUTE = (5, 425)
QUIT = (5, 465)
# The menu above the strip, whose text scrolls; the credits' cross beside their rolling titles.
MENU_REGION = (0, 0, 640, 400)
CROSS_REGION = (0, 0, 220, 480)
# Web Audio's own view of the disk's sound: an analyser on SDL's processing node, which plays
# what the disk's callback rendered; a device opened again has a node of its own. True while the
# last block held any sound.
SOUND_HEARD = """(() => {
  const audio = Module.SDL2 && Module.SDL2.audio;
  if (!audio || !audio.scriptProcessorNode) return false;
  if (Module.zavAnalysed !== audio.scriptProcessorNode) {
    Module.zavAnalysed = audio.scriptProcessorNode;
    Module.zavAnalyser = Module.SDL2.audioContext.createAnalyser();
    audio.scriptProcessorNode.connect(Module.zavAnalyser);
  }
  const samples = new Float32Array(Module.zavAnalyser.fftSize);
  Module.zavAnalyser.getFloatTimeDomainData(samples);
  return samples.some(s => s !== 0);
})()"""
DEVICE_OPEN = "!!(Module.SDL2 && Module.SDL2.audio && Module.SDL2.audio.scriptProcessorNode)"
CANVAS_PIXELS = """(() => {
  const c = document.getElementById('canvas');
  const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  let s = '';
  for (let i = 0; i < d.length; i += 8192) s += String.fromCharCode.apply(null, d.subarray(i, i + 8192));
  return [c.width, c.height, btoa(s)];
})()"""


def picture(path):
    data = subprocess.run(["convert", path, "-alpha", "off", "-depth", "8", "rgb:-"], check=True,
                          capture_output=True).stdout
    return numpy.frombuffer(data, numpy.uint8).reshape(SCREEN_H, SCREEN_W, 3).astype(int)


class Page:
    def __init__(self, browser, rendered, shots):
        self.browser, self.rendered, self.shots = browser, rendered, shots

    def canvas(self):
        width, height, pixels = self.browser.evaluate(CANVAS_PIXELS)
        rgba = numpy.frombuffer(base64.b64decode(pixels), numpy.uint8).reshape(height, width, 4)
        # The window is the largest whole multiple of the screen the browser's screen holds.
        factor = width // SCREEN_W
        return rgba[::factor, ::factor, :3].astype(int)

    def shows(self, state, region=(0, 0, SCREEN_W, SCREEN_H)):
        want = picture(glob.glob(os.path.join(self.rendered, f"*-{state}.png"))[0])
        x, y, w, h = region
        got = self.canvas()[y:y + h, x:x + w]
        close = (numpy.abs(got - want[y:y + h, x:x + w]) <= TOLERANCE).all(axis=2)
        return close.mean() >= ENOUGH

    def wait_for(self, seconds, state, region=(0, 0, SCREEN_W, SCREEN_H), shot=None):
        self.browser.wait_until(seconds, f"the canvas showing {state}", lambda: self.shows(state, region))
        if shot:
            self.browser.screenshot(os.path.join(self.shots, shot + ".png"))

    def at(self, point):
        """The page's position of a screen point: the canvas is scaled by the page's style."""
        left, top, width, height = self.browser.evaluate(
            "(() => { const r = document.getElementById('canvas').getBoundingClientRect();"
            " return [r.left, r.top, r.width, r.height]; })()")
        return left + (point[0] + 0.5) * width / SCREEN_W, top + (point[1] + 0.5) * height / SCREEN_H

    def open(self, url):
        self.browser.open(url)
        self.browser.wait_until(60, "the start button ready",
                                lambda: self.browser.evaluate("window.Module !== undefined && Module.zavReady === true"))

    def start(self, url):
        self.open(url)
        self.click_start()

    def click_start(self):
        x, y = self.browser.evaluate(
            "(() => { const r = document.getElementById('start').getBoundingClientRect();"
            " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
        self.browser.click(x, y)

    def visible(self, element):
        return self.browser.evaluate(f"!document.getElementById('{element}').hidden")

    def text(self, element):
        return self.browser.evaluate(f"document.querySelector('#{element} .text').textContent")

    def ended(self):
        return self.browser.evaluate("Module.zavHasEnded === true") and self.visible("ended")


def step(text):
    print(f"-- {text}", flush=True)


def whole_session(page, url):
    step("the start button, in the disk's look")
    page.open(url)
    page.browser.screenshot(os.path.join(page.shots, "web-start.png"))
    page.click_start()

    step("its click starts the disk: the intro's pictures as the renderer draws them, the theme heard")
    page.wait_for(30, "intro-matrix-resting", shot="web-intro-matrix")
    page.wait_for(30, "intro-logo", shot="web-intro-logo")
    page.browser.wait_until(10, "the theme heard", lambda: page.browser.evaluate(SOUND_HEARD))

    step("Escape skips to the menu")
    page.browser.key("Escape", "Escape")
    page.wait_for(15, "menu", MENU_REGION, shot="web-menu")

    step("hovering Psycho lights it where the page shows it, clicking plays it")
    page.browser.move(*page.at(PSYCHO))
    page.wait_for(5, "menu-lit-Psycho2", MENU_REGION)
    page.browser.click(*page.at(PSYCHO))
    page.wait_for(15, "menu-song-line", MENU_REGION, shot="web-menu-song")
    page.browser.wait_until(10, "Psycho heard", lambda: page.browser.evaluate(SOUND_HEARD))

    step("Credits opens the credits, a click goes back to the menu")
    page.browser.move(*page.at(CREDITS))
    page.browser.click(*page.at(CREDITS))
    page.wait_for(15, "credits", CROSS_REGION, shot="web-credits")
    page.browser.click(*page.at(CREDITS))
    page.wait_for(15, "menu-lit-Credits2", MENU_REGION)

    step("Mute silences the music")
    page.browser.move(*page.at(MUTE))
    page.browser.click(*page.at(MUTE))
    page.browser.wait_until(10, "silence after Mute", lambda: not page.browser.evaluate(SOUND_HEARD))

    step("a song clicked after Mute is heard: the click's own sound, the device let go and opened again")
    page.browser.wait_until(10, "the sound device let go", lambda: page.browser.evaluate(DEVICE_OPEN) is False)
    page.browser.move(*page.at(PSYCHO))
    page.browser.click(*page.at(PSYCHO))
    page.browser.wait_until(10, "Psycho heard after Mute", lambda: page.browser.evaluate(SOUND_HEARD))

    frames = page.browser.evaluate("Module.zavFrames")
    recent = sorted(frames["recentMs"])
    print(f"frames: {frames['count']}, work per frame: mean {frames['totalMs'] / frames['count']:.2f} ms, "
          f"median {recent[len(recent) // 2]:.2f} ms, 95th percentile {recent[len(recent) * 95 // 100]:.2f} ms, "
          f"worst {recent[-1]:.2f} ms of the last {len(recent)}; worst of all {frames['maxMs']:.2f} ms "
          "(start-up decodes the pictures)", flush=True)

    step("Quit ends the disk and the page says so")
    page.browser.move(*page.at(QUIT))
    page.browser.click(*page.at(QUIT))
    page.browser.wait_until(10, "the page showing the end", page.ended)
    page.browser.screenshot(os.path.join(page.shots, "web-ended.png"))


def f10_ends(page, url):
    step("F10 ends the disk during the intro")
    page.start(url)
    page.wait_for(30, "intro-matrix-resting")
    page.browser.key("F10", "F10")
    page.browser.wait_until(10, "the page showing the end", page.ended)


def missing_module(page, url):
    step("a module missing from the page: the disk's refusal in the page, then its end")
    page.start(url)
    page.browser.wait_until(20, "the refusal", lambda: page.visible("message"))
    if page.text("message") != "Any song not exists!":
        raise BrowserError(f"the page says {page.text('message')!r}")
    page.browser.screenshot(os.path.join(page.shots, "web-missing-module.png"))
    page.browser.evaluate("document.querySelector('#message button').click()")
    page.browser.wait_until(10, "the page showing the end", page.ended)


def junk_module(page, url):
    step("a module that is no module: the library's error in the disk's box when clicked, then its end")
    page.start(url)
    page.wait_for(30, "intro-matrix-resting")
    page.browser.key("Escape", "Escape")
    page.wait_for(15, "menu", MENU_REGION)
    page.browser.move(*page.at(PSYCHO))
    page.browser.click(*page.at(PSYCHO))
    page.browser.wait_until(10, "the library's error in the console",
                            lambda: any("Z.A.V - Korvath: MIDAS error: " in line for line in page.browser.take_console()))
    page.browser.wait_until(10, "a box over the menu", lambda: not page.shows("menu", MENU_REGION))
    page.browser.screenshot(os.path.join(page.shots, "web-junk-module.png"))
    page.browser.key("Enter", "Enter")
    page.browser.wait_until(10, "the page showing the end", page.ended)


def main(url, rendered, shots):
    os.makedirs(shots, exist_ok=True)
    for scenario, site in ((whole_session, "disk"), (f10_ends, "disk"), (missing_module, "missing"),
                           (junk_module, "junk")):
        with tempfile.TemporaryDirectory() as profile:
            # 800 x 600: the screen holds the 640 x 480 window once, and the page scales it by 1.25.
            browser = Browser(profile, 800, 600)
            try:
                scenario(Page(browser, rendered, shots), f"{url}/{site}/index.html")
            except BrowserError as e:
                browser.screenshot(os.path.join(shots, f"failed-{scenario.__name__}.png"))
                print("\n".join(browser.console), file=sys.stderr)
                print(f"FAIL: {e}", file=sys.stderr)
                return 1
            finally:
                browser.close()
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))

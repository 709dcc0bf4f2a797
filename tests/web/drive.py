#!/usr/bin/env python3
"""The disk's page in headless Chromium: each scenario opens the page served at URL/<site>/,
clicks its start button and plays the disk as a user would, comparing the canvas with the disk's
own pictures (assets/pictures) and recognising each song by its own first second (assets/music),
as the desktop end-to-end checks do. Every wait is for a condition, never a time.

  drive.py URL SHOTS
      SHOTS: where the page's screenshots go. Sites: disk (the page as built), missing
      (psycho.zav left out), junk (psycho.zav not a module). Prints the frames' work times
      measured by the page.
"""
import base64
import contextlib
import functools
import io
import os
import sys
import tempfile

import numpy

from browser import Browser, BrowserError

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tests", "end_to_end"))
import pictures  # noqa: E402
import sound  # noqa: E402

SCREEN_W, SCREEN_H = 640, 480
# Where the menu's entries light up, on the 640 x 480 screen (tests/support/MenuPoints.h).
PSYCHO = (430, 248)
CREDITS = (5, 380)
MUTE = (5, 425)
QUIT = (5, 465)


@functools.cache
def asset(name):
    return pictures.load(os.path.join(ROOT, "assets", "pictures", name))


def drawn(name, x=0, y=0, w=None, h=None):
    """The share of the screen at (X, Y) that shows the picture NAME's top left W x H (all of it
    when not given)."""
    def share(screen):
        want = asset(name)[:h, :w]
        return float(pictures.close(screen[y:y + want.shape[0], x:x + want.shape[1]], want).mean())
    return share


def scrolled(name, x, y, w, h):
    """The share of the W x H panel at (X, Y) that shows NAME, a one-line strip, at its best left."""
    return lambda screen: pictures.strip_offset(screen[y:y + h, x:x + w], asset(name))[0]


def rolled(name, x, y, w, h, top):
    """The share of the W x H column at (X, Y) that shows NAME, a roll, with its top at TOP (none
    while it shows elsewhere)."""
    def share(screen):
        best, at = pictures.roll_offset(screen[y:y + h, x:x + w], asset(name))
        return best if at == top else 0.0
    return share


# The screen states the scenarios wait for, as the X stages check them.
SCREENS = {
    # It rises and rests with its lower half in the column; the page ignores Escape while it rises.
    "the intro's number matrix at rest": rolled("Matrix.png", 80, 0, 480, 480, -480),
    "the logo": drawn("Logo.png"),
    "the menu": drawn("ImageMenuPozadi.png", w=640, h=420),
    "Psycho lit": drawn("Psycho2.png", 355, 240),
    "Psycho's line in the strip": scrolled("Text10.png", 232, 424, 393, 41),
    "the credits": drawn("Credits.png", w=340, h=480),
    "Credits lit": drawn("Credits2.png", 0, 356),
}

# Keeps what SDL's sound nodes are given to play while Module.zavRecording is set: each block its
# handler fills, taken as it returns. Installed before the disk opens its device, so a device
# opened again after Mute, a new node in a new context, is heard from its first block. A second
# processing node connected to SDL's loses blocks of its own on a loaded machine: songs' starts
# came out torn.
RECORDER = """(() => {
  const handler = Object.getOwnPropertyDescriptor(ScriptProcessorNode.prototype, 'onaudioprocess');
  Object.defineProperty(ScriptProcessorNode.prototype, 'onaudioprocess', {
    configurable: true,
    get() { return handler.get.call(this); },
    set(fill) {
      handler.set.call(this, fill && (e => {
        fill(e);
        const recording = Module.zavRecording;
        if (!recording) return;
        recording.rate = e.outputBuffer.sampleRate;
        recording.blocks.push([0, 1].map(c => e.outputBuffer.getChannelData(c).slice()));
      }));
    },
  });
})()"""
RECORD = "Module.zavRecording = {rate: 0, blocks: []}"
# What was kept since RECORD: its rate and its sound as little-endian 16-bit stereo, base64.
RECORDED = """(() => {
  const recording = Module.zavRecording;
  const frames = recording.blocks.reduce((n, b) => n + b[0].length, 0);
  const values = new Int16Array(2 * frames);
  let i = 0;
  for (const [left, right] of recording.blocks)
    for (let f = 0; f < left.length; f++) {
      values[i++] = Math.max(-32768, Math.min(32767, Math.round(left[f] * 32768)));
      values[i++] = Math.max(-32768, Math.min(32767, Math.round(right[f] * 32768)));
    }
  const bytes = new Uint8Array(values.buffer);
  let s = '';
  for (let j = 0; j < bytes.length; j += 8192) s += String.fromCharCode.apply(null, bytes.subarray(j, j + 8192));
  return [recording.rate, btoa(s)];
})()"""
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


class Page:
    def __init__(self, browser, shots):
        self.browser, self.shots = browser, shots

    def canvas(self):
        width, height, pixels = self.browser.evaluate(CANVAS_PIXELS)
        rgba = numpy.frombuffer(base64.b64decode(pixels), numpy.uint8).reshape(height, width, 4)
        # The window is the largest whole multiple of the screen the browser's screen holds.
        factor = width // SCREEN_W
        return rgba[::factor, ::factor, :3].astype(int)

    def share(self, state):
        return SCREENS[state](self.canvas())

    def wait_for(self, seconds, state, shot=None):
        shares = []

        def showing():
            shares.append(self.share(state))
            return shares[-1] >= pictures.ENOUGH

        try:
            self.browser.wait_until(seconds, f"the canvas showing {state}", showing)
        except BrowserError as e:
            raise BrowserError(f"{e}: at best {max(shares):.3f} of its pixels right, "
                               f"{pictures.ENOUGH} wanted") from None
        if shot:
            self.browser.screenshot(os.path.join(self.shots, shot + ".png"))

    def record(self):
        """Keeps the page's sound from now on, for heard_from_start."""
        self.browser.evaluate(RECORD)

    def heard_from_start(self, seconds, song, module):
        """Waits until the sound kept since record holds MODULE from its beginning."""
        last = io.StringIO()
        heard = []

        def found():
            rate, data = self.browser.evaluate(RECORDED)
            heard[:] = [rate, base64.b64decode(data)]
            last.seek(0)
            last.truncate()
            with contextlib.redirect_stdout(last):
                if not rate:
                    print("nothing played")
                    return False
                return sound.starts(numpy.frombuffer(heard[1], "<i2"), os.path.join(ROOT, "assets", "music", module),
                                    rate)

        try:
            self.browser.wait_until(seconds, f"{song} heard from its start", found)
        except BrowserError as e:
            kept = os.path.join(self.shots, f"failed-{module}-{heard[0]}Hz.raw")
            with open(kept, "wb") as f:
                f.write(heard[1])
            raise BrowserError(f"{e}: {last.getvalue().strip()} (the sound played is kept in {kept})") from None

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
        self.browser.evaluate(RECORDER)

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
    page.record()
    page.click_start()

    step("its click starts the disk: the intro's number matrix and logo, the theme from its start")
    page.wait_for(30, "the intro's number matrix at rest", shot="web-intro-matrix")
    page.wait_for(30, "the logo", shot="web-intro-logo")
    page.heard_from_start(20, "the theme", "theme.zav")

    step("Escape skips to the menu")
    page.browser.key("Escape", "Escape")
    page.wait_for(15, "the menu", shot="web-menu")

    step("hovering Psycho lights it where the page shows it, clicking plays it and scrolls its line")
    page.browser.move(*page.at(PSYCHO))
    page.wait_for(5, "Psycho lit")
    page.record()
    page.browser.click(*page.at(PSYCHO))
    page.wait_for(15, "Psycho's line in the strip", shot="web-menu-song")
    page.heard_from_start(20, "Psycho", "psycho.zav")

    step("Credits opens the credits, a click goes back to the menu")
    page.browser.move(*page.at(CREDITS))
    page.browser.click(*page.at(CREDITS))
    page.wait_for(15, "the credits", shot="web-credits")
    page.browser.click(*page.at(CREDITS))
    page.wait_for(15, "Credits lit")

    step("Mute silences the music")
    page.browser.move(*page.at(MUTE))
    page.browser.click(*page.at(MUTE))
    page.browser.wait_until(10, "silence after Mute", lambda: not page.browser.evaluate(SOUND_HEARD))

    step("a song clicked after Mute is heard: the click's own sound, the device let go and opened again")
    page.browser.wait_until(10, "the sound device let go", lambda: page.browser.evaluate(DEVICE_OPEN) is False)
    page.browser.move(*page.at(PSYCHO))
    page.record()
    page.browser.click(*page.at(PSYCHO))
    page.heard_from_start(20, "Psycho after Mute", "psycho.zav")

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
    page.wait_for(30, "the intro's number matrix at rest")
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
    page.wait_for(30, "the intro's number matrix at rest")
    page.browser.key("Escape", "Escape")
    page.wait_for(15, "the menu")
    page.browser.move(*page.at(PSYCHO))
    page.browser.click(*page.at(PSYCHO))
    page.browser.wait_until(10, "the library's error in the console",
                            lambda: any("Z.A.V - Korvath: MIDAS error: " in line for line in page.browser.take_console()))
    page.browser.wait_until(10, "a box over the menu", lambda: page.share("the menu") < pictures.ENOUGH)
    page.browser.screenshot(os.path.join(page.shots, "web-junk-module.png"))
    page.browser.key("Enter", "Enter")
    page.browser.wait_until(10, "the page showing the end", page.ended)


def main(url, shots):
    os.makedirs(shots, exist_ok=True)
    for scenario, site in ((whole_session, "disk"), (f10_ends, "disk"), (missing_module, "missing"),
                           (junk_module, "junk")):
        with tempfile.TemporaryDirectory() as profile:
            # 800 x 600: the screen holds the 640 x 480 window once, and the page scales it by 1.25.
            browser = Browser(profile, 800, 600)
            try:
                scenario(Page(browser, shots), f"{url}/{site}/index.html")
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

#!/usr/bin/env python3
"""The disk's page in headless Chromium: each scenario opens the page served at URL/<site>/,
clicks its start button and plays the disk as a user would, comparing the canvas with the disk's
own pictures (assets/pictures) and recognising each song by its own first second (assets/music),
as the desktop end-to-end checks do. Every wait is for a condition, never a time.

  drive.py URL SHOTS PAGE
      SHOTS: where the page's screenshots go. Sites: disk (the page as built), missing
      (psycho.zav left out), junk (psycho.zav not a module). PAGE: the page's folder, which the
      script serves itself from a sub-path as a server that marks the .gz files gzip-encoded does,
      and stops to play the page offline. Prints the frames' work times measured by the page.
"""
import base64
import contextlib
import functools
import io
import os
import re
import shutil
import subprocess
import sys
import tempfile

import numpy

from browser import Browser, BrowserError
from tap import DEVICE_OPEN, RECORD, RECORDED, RECORDER, SOUND_HEARD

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
# Titles clicked at the other pixel ratios: a point on each, its highlight's corner and its line.
TITLES = {
    "Clouds": ((430, 165), (355, 155), "Text1.png"),
    "Toots": ((430, 348), (355, 339), "Text11.png"),
    "DFactory": ((430, 390), (355, 378), "Text3.png"),
}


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
    "the intro's number matrix at rest": rolled("Matrix.png", 80, 0, 480, 480, -480),
    "the loading backdrop": drawn("Loading.png", 201, 225),
    "the logo": drawn("Logo.png"),
    "the menu": drawn("ImageMenuPozadi.png", w=640, h=420),
    "Psycho lit": drawn("Psycho2.png", 355, 240),
    "Psycho's line in the strip": scrolled("Text10.png", 232, 424, 393, 41),
    "the credits": drawn("Credits.png", w=340, h=480),
    "Credits lit": drawn("Credits2.png", 0, 356),
}
for title, (_, (x, y), line) in TITLES.items():
    SCREENS[f"{title} lit"] = drawn(f"{title}2.png", x, y)
    SCREENS[f"{title}'s line in the strip"] = scrolled(line, 232, 424, 393, 41)

# The canvas's backing store brought to 640 x 480 by nearest pixels, exact where the store is a
# whole multiple of it; a store holding the screen in part of it shows as a screen out of place.
CANVAS_PIXELS = """(() => {
  const c = document.getElementById('canvas');
  const small = Module.zavSmall || (Module.zavSmall = Object.assign(document.createElement('canvas'), {width: 640, height: 480}));
  const context = small.getContext('2d');
  context.imageSmoothingEnabled = false;
  context.drawImage(c, 0, 0, 640, 480);
  const d = context.getImageData(0, 0, 640, 480).data;
  let s = '';
  for (let i = 0; i < d.length; i += 8192) s += String.fromCharCode.apply(null, d.subarray(i, i + 8192));
  return btoa(s);
})()"""
# Where the canvas lies in the page, in its pixels, the page's size, the ratio of device pixels to
# them, and the canvas's backing store.
CANVAS_GEOMETRY = """(() => {
  const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
  return [r.left, r.top, r.width, r.height, innerWidth, innerHeight, devicePixelRatio, c.width, c.height];
})()"""
# The service worker in charge of the page and the number of files its store holds.
OFFLINE_KEPT = """(async () => {
  if (!navigator.serviceWorker.controller) return 0;
  let kept = 0;
  for (const name of await caches.keys()) kept += (await (await caches.open(name)).keys()).length;
  return kept;
})()"""


class Page:
    def __init__(self, browser, shots):
        self.browser, self.shots = browser, shots

    def canvas(self):
        pixels = self.browser.evaluate(CANVAS_PIXELS)
        return numpy.frombuffer(base64.b64decode(pixels), numpy.uint8).reshape(SCREEN_H, SCREEN_W, 4)[:, :, :3].astype(int)

    def fills_the_page(self, name):
        """Checks that the screen fills the page 4:3 and sharp: the canvas is the largest 4:3 box
        the page holds, its store the largest whole multiple of 640 x 480 that box holds in device
        pixels, and what the browser shows there (a screenshot, in device pixels) is the menu. The
        screenshot is kept as NAME."""
        left, top, width, height, page_w, page_h, ratio, store_w, store_h = self.browser.evaluate(CANVAS_GEOMETRY)
        box_w, box_h = min(page_w, page_h * 4 / 3), min(page_h, page_w * 3 / 4)
        if abs(width - box_w) > 1 or abs(height - box_h) > 1 or abs(left - (page_w - box_w) / 2) > 1:
            raise BrowserError(f"the canvas is {width} x {height} at {left}, {top} in a page of {page_w} x {page_h}")
        factor = max(1, min(int(width * ratio + 0.5) // SCREEN_W, int(height * ratio + 0.5) // SCREEN_H))
        if (store_w, store_h) != (SCREEN_W * factor, SCREEN_H * factor):
            raise BrowserError(f"at pixel ratio {ratio} the canvas's {round(width * ratio)} x {round(height * ratio)} "
                               f"device pixels hold a store of {store_w} x {store_h}, not {factor} times 640 x 480")
        path = os.path.join(self.shots, name + ".png")
        self.browser.screenshot(path)
        x, y, w, h = (round(v * ratio) for v in (left, top, width, height))
        shown = pictures.load(path)[y:y + h * 420 // SCREEN_H, x:x + w]
        step = max(1, factor - 1)
        share = pictures.scaled_matching(shown[::step, ::step], asset("ImageMenuPozadi.png")[:420])
        if share < pictures.ENOUGH:
            raise BrowserError(f"at pixel ratio {ratio} the page shows the menu in {share:.3f} of the canvas's pixels")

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
            rate, _, data = self.browser.evaluate(RECORDED)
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

    def wait_for_store(self, seconds, width, height):
        self.browser.wait_until(seconds, f"a canvas store of {width} x {height}",
                                lambda: self.browser.evaluate(CANVAS_GEOMETRY)[7:] == [width, height])

    def at(self, point):
        """The page's position of a screen point: the canvas is scaled by the page's style."""
        left, top, width, height = self.browser.evaluate(
            "(() => { const r = document.getElementById('canvas').getBoundingClientRect();"
            " return [r.left, r.top, r.width, r.height]; })()")
        return left + (point[0] + 0.5) * width / SCREEN_W, top + (point[1] + 0.5) * height / SCREEN_H

    def open(self, url, device=None):
        self.browser.open(url, device)
        self.ready()

    def ready(self):
        self.browser.wait_until(60, "the start button ready",
                                lambda: self.browser.evaluate("window.Module !== undefined && Module.zavReady === true"))
        self.browser.evaluate(RECORDER)

    def start(self, url):
        self.open(url)
        self.click_start()

    def click_start(self, touch=False):
        x, y = self.browser.evaluate(
            "(() => { const r = document.getElementById('start').getBoundingClientRect();"
            " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
        (self.browser.tap if touch else self.browser.click)(x, y)

    def skip_intro(self, skip):
        """While the number matrix rises, SKIP (a key or a tap) skips the intro at once: the
        loading backdrop follows within a few seconds (the matrix alone would rise and rest for
        ten), full screen is kept, then the menu."""
        self.browser.wait_until(20, "the intro under way",
                                lambda: self.browser.evaluate("!!(Module.zavFrames && Module.zavFrames.count > 10)"))
        skip()
        self.wait_for(5, "the loading backdrop")
        if not self.browser.evaluate("!!document.fullscreenElement"):
            raise BrowserError("the page left full screen")
        self.wait_for(15, "the menu")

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

    step("its click starts the disk in full screen; one Escape while the number matrix rises skips the intro, "
         "as on the desktop; the theme from its start")
    page.skip_intro(lambda: page.browser.key("Escape", "Escape"))
    page.browser.screenshot(os.path.join(page.shots, "web-menu.png"))
    page.heard_from_start(20, "the theme", "theme.zav")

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

    step("at pixel ratios 1, 1.25, 2 and 3 the screen fills the page 4:3 and sharp, and a click on a title lands")
    page.fills_the_page("web-ratio-1")
    for ratio, title in ((1.25, "Clouds"), (2, "Toots"), (3, "DFactory")):
        page.browser.emulate(800, 600, ratio)
        factor = max(1, int(min(800 * ratio / SCREEN_W, 600 * ratio / SCREEN_H)))
        page.wait_for_store(10, SCREEN_W * factor, SCREEN_H * factor)
        page.fills_the_page(f"web-ratio-{ratio}")
        point = TITLES[title][0]
        page.browser.move(*page.at(point))
        page.wait_for(5, f"{title} lit")
        page.browser.click(*page.at(point))
        page.wait_for(15, f"{title}'s line in the strip")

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
    step("the intro played out: the number matrix rests, the logo; F10 ends the disk")
    page.start(url)
    page.wait_for(30, "the intro's number matrix at rest", shot="web-intro-matrix")
    page.wait_for(30, "the logo", shot="web-intro-logo")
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


def phone_by_touch(page, url):
    step("a phone held upright, 390 x 844 at pixel ratio 3, touch only: Start is a tap, a tap skips the intro")
    page.open(url, device=(390, 844, 3, True))
    page.click_start(touch=True)
    page.skip_intro(lambda: page.browser.tap(*page.at((320, 240))))
    page.fills_the_page("web-phone-portrait")

    step("a tap on a title lights it and plays it")
    page.record()
    page.browser.tap(*page.at(PSYCHO))
    page.wait_for(15, "Psycho's line in the strip")
    page.wait_for(5, "Psycho lit")
    page.heard_from_start(20, "Psycho", "psycho.zav")

    step("a tap on Credits opens the credits, a tap goes back")
    page.browser.tap(*page.at(CREDITS))
    page.wait_for(15, "the credits")
    page.browser.tap(*page.at(CREDITS))
    page.wait_for(15, "Credits lit")

    step("turned to landscape (844 x 390) the screen follows, and taps land")
    page.browser.emulate(844, 390, 3, True)
    page.wait_for_store(10, 2 * SCREEN_W, 2 * SCREEN_H)
    page.fills_the_page("web-phone-landscape")
    point = TITLES["Toots"][0]
    page.browser.tap(*page.at(point))
    page.wait_for(15, "Toots's line in the strip")
    page.browser.tap(*page.at(QUIT))
    page.browser.wait_until(10, "the page showing the end", page.ended)


@contextlib.contextmanager
def encoding_server(folder):
    """A server of FOLDER that marks the .gz files gzip-encoded, started here; yields its address
    and a function that stops it."""
    server = subprocess.Popen([sys.executable, os.path.join(os.path.dirname(__file__), "encoding_server.py"), folder],
                              stdout=subprocess.PIPE, text=True)

    def stop():
        if server.poll() is None:
            server.terminate()
            server.wait()

    try:
        yield f"http://127.0.0.1:{server.stdout.readline().strip()}", stop
    finally:
        stop()


def served_encoded_then_offline(page, page_folder):
    with tempfile.TemporaryDirectory() as root, encoding_server(root) as (address, stop):
        sub_path = "a/sub/path/"
        shutil.copytree(page_folder, os.path.join(root, sub_path))
        url = f"{address}/{sub_path}"

        step("from a sub-path of a server that marks the .gz files gzip-encoded, on a 50 Mbit/s line: the page "
             "shows its loading's progress, and plays")
        page.browser.open("about:blank")
        page.browser.throttle(50e6)
        page.browser.command("Page.navigate", url=url)
        shown = set()

        def loaded():
            text = page.browser.evaluate("(document.getElementById('start') || {}).textContent")
            shown.add(text or "")
            return text == "Start"

        page.browser.wait_until(60, "the start button ready", loaded)
        progress = sorted(int(t.split()[1]) for t in shown if t.startswith("Loading ") and t.endswith(" %"))
        if not any(0 < p < 100 for p in progress):
            raise BrowserError(f"the button showed {sorted(shown)} while loading")
        page.ready()
        page.record()
        page.click_start()
        page.skip_intro(lambda: page.browser.key("Escape", "Escape"))
        page.heard_from_start(20, "the theme", "theme.zav")

        step("kept for use offline: the server stopped, the page reloaded, the disk plays")
        with open(os.path.join(page_folder, "offline.js")) as f:
            files = len(re.findall(r'"[^"]*"', next(line for line in f if line.startswith("const files"))))
        page.browser.wait_until(60, f"the page's {files} files kept", lambda: page.browser.evaluate(OFFLINE_KEPT) >= files)
        stop()
        # The page as it was answers until the reloaded one takes its place.
        page.browser.evaluate("window.zavBeforeReload = true")
        page.browser.reload()
        page.browser.wait_until(20, "the page reloaded", lambda: page.browser.evaluate("window.zavBeforeReload !== true"))
        page.ready()
        page.record()
        page.click_start()
        page.skip_intro(lambda: page.browser.key("Escape", "Escape"))
        page.browser.move(*page.at(PSYCHO))
        page.browser.click(*page.at(PSYCHO))
        page.heard_from_start(20, "Psycho offline", "psycho.zav")


SCENARIOS = ((whole_session, "disk"), (f10_ends, "disk"), (phone_by_touch, "disk"), (served_encoded_then_offline, None),
             (missing_module, "missing"), (junk_module, "junk"))


def main(url, shots, page_folder, scenarios=SCENARIOS):
    os.makedirs(shots, exist_ok=True)
    for scenario, where in scenarios:
        with tempfile.TemporaryDirectory() as profile:
            # 800 x 600: the screen holds the 640 x 480 window once, and the page scales it by 1.25.
            browser = Browser(profile, 800, 600)
            try:
                scenario(Page(browser, shots), f"{url}/{where}/index.html" if where else page_folder)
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

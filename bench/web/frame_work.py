#!/usr/bin/env python3
"""The page's main-thread work per frame beside its floor, in headless Chromium: the disk's page
at its menu playing Psycho, and a bare page that draws one 640 x 480 canvas frame per animation
frame and plays a silent AudioWorklet node, both open throughout, measured in turns over three
windows each (the renderer's main-thread task time, from the DevTools protocol's performance
metrics, over the animation frames the page saw). Prints each window, the medians and their ratio.

  frame_work.py PAGE-DIR [SECONDS]     (PAGE-DIR: a page from scripts/web-build.sh; default 20 s)
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import numpy

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
from browser import Browser  # noqa: E402
from drive import PSYCHO, Page  # noqa: E402

WINDOWS = 3
BARE_PAGE = """<!doctype html>
<html><body style="margin:0;background:#000">
<canvas id="canvas" width="640" height="480"></canvas>
<button id="start" style="position:fixed;left:0;top:0">Start</button>
<script>
  const context2d = document.getElementById("canvas").getContext("2d");
  const frame = context2d.createImageData(640, 480);
  let shade = 0;
  function draw() {
    frame.data.fill(shade++ & 255);
    context2d.putImageData(frame, 0, 0);
    requestAnimationFrame(draw);
  }
  const silence = "registerProcessor('silence', class extends AudioWorkletProcessor { process() { return true; } });";
  document.getElementById("start").onclick = () => {
    const audio = new AudioContext({sampleRate: 48000});
    audio.audioWorklet.addModule(URL.createObjectURL(new Blob([silence], {type: "text/javascript"})))
      .then(() => new AudioWorkletNode(audio, "silence", {outputChannelCount: [2]}).connect(audio.destination));
    requestAnimationFrame(draw);
  };
</script></body></html>
"""
COUNT_FRAMES = "(() => { window.zavBenchFrames = 0; const count = () => { zavBenchFrames++; requestAnimationFrame(count); };" \
               " requestAnimationFrame(count); })()"


def seconds_spent(browser):
    """The renderer's main-thread time so far: in all its tasks, and in script (JavaScript and
    WebAssembly) among them."""
    metrics = {m["name"]: m["value"] for m in browser.command("Performance.getMetrics")["metrics"]}
    return numpy.array([metrics["TaskDuration"], metrics["ScriptDuration"]])


def window_ms_per_frame(browser, seconds):
    """The renderer's main-thread task and script time per animation frame over SECONDS, and the
    frames a second."""
    spent, frames = seconds_spent(browser), browser.evaluate("zavBenchFrames")
    time.sleep(seconds)
    spent, frames = seconds_spent(browser) - spent, browser.evaluate("zavBenchFrames") - frames
    return spent * 1000 / frames, frames / seconds


def disk_at_menu_with_song(browser, url):
    page = Page(browser, tempfile.gettempdir())
    # Opened as a user would: the page's tests' sound tap would add work of its own.
    browser.open(url)
    browser.wait_until(60, "the start button ready", lambda: browser.evaluate("window.Module !== undefined && Module.zavReady === true"))
    page.click_start()
    page.wait_for(60, "the intro's number matrix at rest")
    browser.key("Escape", "Escape")
    page.wait_for(30, "the menu")
    browser.move(*page.at(PSYCHO))
    browser.click(*page.at(PSYCHO))
    page.wait_for(30, "Psycho's line in the strip")


def bare_page_drawing(browser, url):
    browser.open(url)
    browser.wait_until(30, "the bare page", lambda: browser.evaluate("document.readyState === 'complete'"))
    x, y = browser.evaluate("(() => { const r = document.getElementById('start').getBoundingClientRect();"
                            " return [r.left + 5, r.top + 5]; })()")
    browser.click(x, y)


def median(values):
    return sorted(values)[len(values) // 2]


def main(page_dir, seconds="20"):
    seconds = float(seconds)
    with tempfile.TemporaryDirectory() as work:
        shutil.copytree(page_dir, os.path.join(work, "disk"))
        with open(os.path.join(work, "bare.html"), "w") as f:
            f.write(BARE_PAGE)
        server = subprocess.Popen([sys.executable, "-u", "-m", "http.server", "--bind", "127.0.0.1", "--directory", work, "0"],
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        browsers = []
        try:
            port = server.stdout.readline().split(" port ")[1].split(" ")[0]
            pages = {}
            for name, prepare, path in (("disk", disk_at_menu_with_song, "disk/index.html"),
                                        ("bare", bare_page_drawing, "bare.html")):
                browser = Browser(os.path.join(work, name + "-profile"), 800, 600)
                browsers.append(browser)
                prepare(browser, f"http://127.0.0.1:{port}/{path}")
                browser.command("Performance.enable")
                browser.evaluate(COUNT_FRAMES)
                pages[name] = (browser, [])
            time.sleep(2)
            for window in range(WINDOWS):
                for name, (browser, results) in pages.items():
                    (task_ms, script_ms), rate = window_ms_per_frame(browser, seconds)
                    results.append(task_ms)
                    print(f"window {window + 1}, {name}: {task_ms:.2f} ms of main-thread tasks per frame "
                          f"({script_ms:.2f} ms of it script) at {rate:.1f} frames/s", flush=True)
            disk, bare = (median(pages[name][1]) for name in ("disk", "bare"))
            print(f"median tasks per frame: disk {disk:.2f} ms, bare page {bare:.2f} ms, ratio {disk / bare:.2f}")
        finally:
            for browser in browsers:
                browser.close()
            server.kill()
            server.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))

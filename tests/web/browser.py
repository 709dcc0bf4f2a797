"""Headless Chromium driven through its DevTools protocol on a pipe (--remote-debugging-pipe):
messages are JSON texts ended by a NUL byte, commands on the browser's fd 3, answers and events
on its fd 4. The browser is started here and ended by its PID."""
import base64
import json
import os
import select
import subprocess
import time


class BrowserError(Exception):
    pass


class Browser:
    def __init__(self, profile, width, height):
        to_browser_r, self._to_browser = os.pipe()
        self._from_browser, from_browser_w = os.pipe()

        def pipes_on_3_and_4():
            os.dup2(to_browser_r, 3)
            os.dup2(from_browser_w, 4)

        # A user of the page would click; the protocol's clicks are trusted input, so the page's
        # button is what starts the sound here too.
        self.process = subprocess.Popen(
            ["chromium", "--headless=new", "--no-sandbox", "--remote-debugging-pipe", "--no-first-run",
             "--no-default-browser-check", f"--user-data-dir={profile}", f"--window-size={width},{height}",
             "about:blank"],
            pass_fds=(3, 4), preexec_fn=pipes_on_3_and_4, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self._buffer = b""
        self._next_id = 0
        self._session = None
        self.console = []

    def close(self):
        """Asks the browser to end, which ends its helper processes too; kills it by its PID if
        it does not."""
        try:
            self._session = None
            self.command("Browser.close", timeout=10)
        except BrowserError:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self._to_browser)
        os.close(self._from_browser)

    def _read_message(self, timeout):
        while b"\0" not in self._buffer:
            ready, _, _ = select.select([self._from_browser], [], [], timeout)
            if not ready:
                raise BrowserError("the browser did not answer")
            chunk = os.read(self._from_browser, 1 << 20)
            if not chunk:
                raise BrowserError("the browser ended")
            self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def _note_event(self, message):
        if message.get("method") == "Runtime.consoleAPICalled":
            self.console.append(" ".join(str(a.get("value", "")) for a in message["params"]["args"]))
        elif message.get("method") == "Runtime.exceptionThrown":
            details = message["params"]["exceptionDetails"]
            self.console.append(details.get("exception", {}).get("description", details.get("text", "")))

    def command(self, method, session=True, timeout=30, **params):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params}
        if session and self._session:
            message["sessionId"] = self._session
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        while True:
            answer = self._read_message(timeout)
            if answer.get("id") == self._next_id:
                if "error" in answer:
                    raise BrowserError(f"{method}: {answer['error']}")
                return answer["result"]
            self._note_event(answer)

    def open(self, url, device=None):
        """Opens URL in a new tab; DEVICE (width, height, pixel ratio, touch) first makes the tab
        that device (see emulate)."""
        target = self.command("Target.createTarget", session=False, url="about:blank")["targetId"]
        self._session = self.command("Target.attachToTarget", session=False, targetId=target,
                                     flatten=True)["sessionId"]
        self.command("Runtime.enable")
        self.command("Page.enable")
        if device:
            self.emulate(*device)
        self.command("Page.navigate", url=url)

    def emulate(self, width, height, ratio, touch=False):
        """Chromium's device emulation: a page of WIDTH x HEIGHT pixels at RATIO device pixels
        each, held upright when taller than wide; a touch device is a phone's (touch events, a
        mobile viewport)."""
        upright = height > width
        self.command("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=ratio,
                     mobile=touch, screenOrientation={"type": "portraitPrimary" if upright else "landscapePrimary",
                                                      "angle": 0 if upright else 90})
        if touch:
            self.command("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def reload(self):
        self.command("Page.reload", ignoreCache=False)

    def throttle(self, bits_per_second):
        """The page's network at that speed from now on."""
        self.command("Network.enable")
        self.command("Network.emulateNetworkConditions", offline=False, latency=20,
                     downloadThroughput=bits_per_second / 8, uploadThroughput=bits_per_second / 8)

    def evaluate(self, expression):
        result = self.command("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise BrowserError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def take_console(self):
        """The console's lines so far, events read while idle included."""
        self.evaluate("0")
        return list(self.console)

    def click(self, x, y):
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.command("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)

    def tap(self, x, y):
        for kind, points in (("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])):
            self.command("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def move(self, x, y):
        self.command("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)

    def key(self, key, code):
        for kind in ("rawKeyDown", "keyUp"):
            self.command("Input.dispatchKeyEvent", type=kind, key=key, code=code, windowsVirtualKeyCode=code_number(key),
                         nativeVirtualKeyCode=code_number(key))

    def screenshot(self, path):
        with open(path, "wb") as f:
            f.write(base64.b64decode(self.command("Page.captureScreenshot", format="png")["data"]))

    def wait_until(self, seconds, what, check):
        """Calls check every 0.1 s until it gives something true, which is returned."""
        deadline = time.monotonic() + seconds
        while True:
            result = check()
            if result:
                return result
            if time.monotonic() > deadline:
                raise BrowserError(f"{what} did not happen within {seconds} s")
            time.sleep(0.1)


KEY_CODES = {"Escape": 27, "Enter": 13, "F10": 121}


def code_number(key):
    return KEY_CODES[key]

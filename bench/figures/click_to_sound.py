#!/usr/bin/env python3
"""Click-to-sound time of the disk on a PulseAudio sink, the disk showing its menu on the X
server in $DISPLAY and playing into the sink.

  click_to_sound.py SINK CLICKS

Records SINK's monitor and, CLICKS times: clicks Mute and waits for silence, lights a song, clicks
it and finds the first sound after the click. The recording's samples are placed in time by when
they arrive (the earliest arrival of the whole recording fixes the offset), so a sound is dated
when the sink takes it from the disk's stream. Prints each time in milliseconds, then the median
as "median <ms>".
"""
import array
import statistics
import subprocess
import sys
import threading
import time

RATE = 48000
CHANNELS = 2
MUTE = (5, 425)
SONGS = [(430, 248), (430, 165), (430, 288), (430, 368)]  # Psycho, Clouds, Friends, Turrican
AUDIBLE = 64  # dithered silence stays within a step or two of zero


class Recording:
    """The monitor's samples as they arrive, with the wall time of sample 0."""

    def __init__(self, sink):
        self.samples = array.array("h")
        self.origin = None
        self.lock = threading.Lock()
        self.process = subprocess.Popen(
            ["parecord", "--raw", f"--device={sink}.monitor", f"--rate={RATE}", f"--channels={CHANNELS}",
             "--format=s16le", "--latency-msec=5"],
            stdout=subprocess.PIPE)
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        while chunk := self.process.stdout.read1(4096):
            arrived = time.monotonic()
            with self.lock:
                self.samples.frombytes(chunk[:len(chunk) - len(chunk) % 2])
                origin = arrived - len(self.samples) / CHANNELS / RATE
                self.origin = origin if self.origin is None else min(self.origin, origin)

    def frame_at(self, when):
        with self.lock:
            return max(0, int((when - self.origin) * RATE))

    def time_of(self, frame):
        with self.lock:
            return self.origin + frame / RATE

    def first_sound(self, from_frame):
        with self.lock:
            for i in range(from_frame * CHANNELS, len(self.samples)):
                if abs(self.samples[i]) > AUDIBLE:
                    return i // CHANNELS
        return None

    def silent_since(self, seconds):
        with self.lock:
            tail = self.samples[-int(seconds * RATE) * CHANNELS:]
            return len(self.samples) >= int(seconds * RATE) * CHANNELS and max(map(abs, tail)) <= AUDIBLE

    def stop(self):
        self.process.terminate()
        self.process.wait()


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


def wait_for(condition, seconds, what):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            sys.exit(f"{what} did not happen within {seconds} s")
        time.sleep(0.02)


def main(sink, clicks):
    recording = Recording(sink)
    try:
        wait_for(lambda: recording.origin is not None, 5, "the recording's start")
        times = []
        for click in range(clicks):
            xdotool("mousemove", *MUTE)
            time.sleep(0.3)
            xdotool("click", 1)
            wait_for(lambda: recording.silent_since(0.3), 5, "silence after Mute")
            xdotool("mousemove", *SONGS[click % len(SONGS)])
            time.sleep(0.3)
            clicked = time.monotonic()
            xdotool("click", 1)
            time.sleep(0.5)
            onset = recording.first_sound(recording.frame_at(clicked))
            if onset is None:
                sys.exit(f"no sound within 0.5 s of click {click + 1}")
            times.append((recording.time_of(onset) - clicked) * 1000)
            print(f"{times[-1]:.0f}")
        print(f"median {statistics.median(times):.0f}")
    finally:
        recording.stop()


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], int(sys.argv[2]))

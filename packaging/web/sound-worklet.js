// Plays what the page's sound worker renders (see sound.js), on the browser's audio thread: the
// blocks of the current play in order, silence when none is there. A block of a newer play first
// fades out what is left of the one before over 5 ms, as the desktop does, and drops the rest.
const FADE_FRAMES = 240;
const REPORT_FRAMES = 1024;

class Player extends AudioWorkletProcessor {
  constructor() {
    super();
    this.play = 0;
    this.blocks = [];
    this.at = 0;  // frames of blocks[0] already played
    this.fade = [new Float32Array(0), new Float32Array(0)];
    this.faded = 0;
    this.played = 0;  // frames of this play not yet reported to the worker
    this.port.onmessage = event => {
      this.feed = event.data;
      this.feed.onmessage = message => this.take(message.data);
    };
  }

  take(message) {
    if (message.play < this.play) return;
    if (message.play > this.play) {
      this.fadeOut();
      this.play = message.play;
      this.played = 0;
    }
    if (message.left) this.blocks.push([message.left, message.right]);
  }

  fadeOut() {
    const fade = [new Float32Array(FADE_FRAMES), new Float32Array(FADE_FRAMES)];
    const frames = this.copy(fade, 0, FADE_FRAMES);
    for (let f = 0; f < frames; f++)
      for (const channel of fade) channel[f] *= (FADE_FRAMES - 1 - f) / (FADE_FRAMES - 1);
    this.fade = fade.map(channel => channel.subarray(0, frames));
    this.faded = 0;
    this.blocks = [];
    this.at = 0;
  }

  // Moves up to `frames` frames of the blocks into `out` from `start`; returns how many.
  copy(out, start, frames) {
    let done = 0;
    while (done < frames && this.blocks.length) {
      const block = this.blocks[0];
      const n = Math.min(frames - done, block[0].length - this.at);
      for (let c = 0; c < 2; c++) out[c].set(block[c].subarray(this.at, this.at + n), start + done);
      done += n;
      this.at += n;
      if (this.at === block[0].length) {
        this.blocks.shift();
        this.at = 0;
      }
    }
    return done;
  }

  process(inputs, outputs) {
    const out = outputs[0];
    const length = out[0].length;
    const fading = Math.min(length, this.fade[0].length - this.faded);
    for (let c = 0; c < 2; c++) out[c].set(this.fade[c].subarray(this.faded, this.faded + fading));
    this.faded += fading;
    const frames = this.copy(out, fading, length - fading);
    for (let c = 0; c < 2; c++) out[c].fill(0, fading + frames);
    this.played += frames;
    if (this.feed && (this.played >= REPORT_FRAMES || (this.played > 0 && !this.blocks.length))) {
      this.feed.postMessage({play: this.play, played: this.played});
      this.played = 0;
    }
    return true;
  }
}

registerProcessor("zav-player", Player);

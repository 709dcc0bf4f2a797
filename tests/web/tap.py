"""The page's sound as the browser plays it, for the page's tests: a tap on the audio thread (an
AudioWorklet of the test's own) listens to every node the page connects to its speakers, whatever
renders into it, and posts what it hears to the page in batches stamped with the audio clock's
frame. The audio thread plays on while the page's main thread stalls, so the tap hears the gaps a
stall makes, and its batches wait in the queue for the thread to come back: nothing is lost."""

# Installed before the page makes its sound: every AudioContext made from then on gets a tap, and
# every node connected to its destination is connected to the tap too (once the tap's module is
# loaded: nodes connected before wait for it).
RECORDER = """(() => {
  const code = `registerProcessor('zav-tap', class extends AudioWorkletProcessor {
    constructor() { super(); this.at = -1; this.blocks = []; }
    process(inputs) {
      const input = inputs[0];
      const frames = 128;
      if (this.at < 0) this.at = currentFrame;
      this.blocks.push([0, 1].map(c => input[c] ? input[c].slice() : (input[0] ? input[0].slice() : new Float32Array(frames))));
      if (this.blocks.length >= 16) {
        this.port.postMessage({at: this.at, blocks: this.blocks});
        this.at = -1;
        this.blocks = [];
      }
      return true;
    }
  });`;
  const url = URL.createObjectURL(new Blob([code], {type: 'text/javascript'}));
  const connect = AudioNode.prototype.connect;
  const Context = window.AudioContext;
  window.zavHeard = {rate: 0, last: null};
  window.AudioContext = window.webkitAudioContext = class extends Context {
    constructor(options) {
      super(options);
      window.zavTapped = this;
      zavHeard.rate = this.sampleRate;
      this.zavWaiting = [];
      this.audioWorklet.addModule(url).then(() => {
        const tap = new AudioWorkletNode(this, 'zav-tap', {numberOfOutputs: 1, outputChannelCount: [2]});
        tap.port.onmessage = event => {
          const {at, blocks} = event.data;
          zavHeard.last = blocks[blocks.length - 1];
          const recording = window.zavRecording;
          if (recording && at >= recording.from) recording.batches.push(event.data);
        };
        connect.call(tap, this.destination);
        this.zavTap = tap;
        for (const node of this.zavWaiting) connect.call(node, tap);
      });
    }
  };
  AudioNode.prototype.connect = function(target, ...rest) {
    const context = this.context;
    if (target instanceof AudioDestinationNode && this !== context.zavTap) {
      if (context.zavTap) connect.call(this, context.zavTap);
      else if (context.zavWaiting) context.zavWaiting.push(this);
    }
    return connect.call(this, target, ...rest);
  };
})()"""
# Keeps what the tap hears from now on (by the audio clock).
RECORD = """window.zavRecording = {batches: [],
  from: window.zavTapped ? Math.round(zavTapped.currentTime * zavTapped.sampleRate) : 0}"""
# What was kept since RECORD: its rate, the audio clock's frame it begins at, and its sound as
# little-endian 16-bit stereo, base64. Batches lost would show as a jump of the clock: none are.
RECORDED = """(() => {
  const batches = window.zavRecording.batches;
  const frames = batches.reduce((n, b) => n + b.blocks.length * 128, 0);
  const values = new Int16Array(2 * frames);
  let i = 0;
  for (const batch of batches)
    for (const [left, right] of batch.blocks)
      for (let f = 0; f < left.length; f++) {
        values[i++] = Math.max(-32768, Math.min(32767, Math.round(left[f] * 32768)));
        values[i++] = Math.max(-32768, Math.min(32767, Math.round(right[f] * 32768)));
      }
  const bytes = new Uint8Array(values.buffer);
  let s = '';
  for (let j = 0; j < bytes.length; j += 8192) s += String.fromCharCode.apply(null, bytes.subarray(j, j + 8192));
  return [batches.length ? zavHeard.rate : 0, batches.length ? batches[0].at : 0, btoa(s)];
})()"""
# True while the last block the tap heard held any sound.
SOUND_HEARD = "!!(zavHeard.last && zavHeard.last.some(channel => channel.some(s => s !== 0)))"
# Whether the page's sound runs (its context not suspended).
DEVICE_OPEN = "!!(window.zavTapped && zavTapped.state === 'running')"
# The audio clock's frame now.
CLOCK = "window.zavTapped ? Math.round(zavTapped.currentTime * zavTapped.sampleRate) : 0"

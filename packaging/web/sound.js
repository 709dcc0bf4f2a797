// The disk's music, away from the page's main thread, which runs the disk and may be busy for a
// while (a resize, a decoding, another tab): a worker holds libopenmpt and the modules
// (sound-worker.js) and sends what it renders straight to an AudioWorklet (sound-worklet.js),
// which plays it half a second behind. Neither passes through the main thread, so a stall there
// is not heard. The disk's module library (PageModuleLibrary) drives it through these commands.
const zavSound = (() => {
  // Started with the page: its libopenmpt is fetched and compiled while the Start button waits.
  const worker = new Worker("sound-worker.js");
  const loading = new Map();
  worker.onmessage = event => {
    const {loaded} = event.data;
    loading.get(loaded)(event.data);
    loading.delete(loaded);
  };
  const sound = {
    context: null,
    // The worklet's node, once it plays (the page's test listens to it).
    node: null,
    // Opens the sound on the first call, which follows the click that started the disk; resumes it
    // after release. At 48 kHz whatever the output's rate, as the modules sound on the desktop.
    open() {
      if (sound.context) {
        sound.context.resume();
        return;
      }
      const context = sound.context = new AudioContext({sampleRate: 48000, latencyHint: "interactive"});
      const feed = new MessageChannel();
      worker.postMessage({rate: context.sampleRate, feed: feed.port1}, [feed.port1]);
      context.audioWorklet.addModule("sound-worklet.js").then(() => {
        const node = new AudioWorkletNode(context, "zav-player", {numberOfInputs: 0, outputChannelCount: [2]});
        node.port.postMessage(feed.port2, [feed.port2]);
        node.connect(context.destination);
        sound.node = node;
      }).catch(error => console.error("the page's sound cannot play:", error));
    },
    // Hands the module's bytes to the worker; resolves once it has them, or with the reason
    // (error) why libopenmpt cannot read them or (with unplayable) why the worker cannot play.
    load: (handle, bytes) => new Promise(resolve => {
      loading.set(handle, resolve);
      worker.postMessage({load: handle, bytes: bytes.buffer}, [bytes.buffer]);
    }),
    // Plays a loaded module from its beginning, at once: whatever plays fades out in 5 ms.
    play: (handle, loop) => worker.postMessage({play: handle, loop}),
    stop: () => worker.postMessage({stop: true}),
    // Stops whatever plays and lets every module go.
    close: () => worker.postMessage({close: true}),
    // While nothing plays, the sound stops pulling the worklet until the next open.
    release: () => sound.context && sound.context.suspend(),
  };
  return sound;
})();

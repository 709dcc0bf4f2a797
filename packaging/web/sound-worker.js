// The disk's music renderer (see sound.js): libopenmpt in a WebAssembly instance of its own
// (zav-sound.wasm), rendering the playing module ahead of the worklet that plays it. The worklet
// says how much it has played; the worker keeps half a second ahead of it. Each new play or stop
// goes to the worklet under a new number, which flushes what it holds of the one before.
// A file stored compressed, unpacked here unless the server had the browser unpack it already
// (marking it gzip-encoded): gzip's magic bytes tell.
const unpacked = url => fetch(url).then(response => {
  if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
  return response.arrayBuffer();
}).then(bytes => {
  const head = new Uint8Array(bytes, 0, 2);
  if (head[0] !== 0x1f || head[1] !== 0x8b) return bytes;
  return new Response(new Blob([bytes]).stream().pipeThrough(new DecompressionStream("gzip"))).arrayBuffer();
});
// Compiled before the engine's JavaScript starts it, so a part missing or broken is a failure the
// disk is told of, not a wait without end.
const ready = Promise.all([unpacked("zav-sound.js.gz"), unpacked("zav-sound.wasm.gz").then(WebAssembly.compile)])
  .then(([code, compiled]) => {
    importScripts(URL.createObjectURL(new Blob([code], {type: "text/javascript"})));
    return createSoundEngine({
      instantiateWasm: (imports, receive) => {
        WebAssembly.instantiate(compiled, imports).then(instance => receive(instance, compiled));
        return {};
      },
    });
  });

// The first block of a play is short, so the play is heard soon after its command.
const FIRST_FRAMES = 512;
const BLOCK_FRAMES = 2048;
let engine, feed, rate, ahead;
const modules = new Map();
let play = 0;
let playing = false;
let queued = 0;

function render() {
  while (playing && queued < ahead) {
    const frames = engine._engineRender(rate, queued === 0 ? FIRST_FRAMES : BLOCK_FRAMES);
    if (frames === 0) {
      playing = false;
      break;
    }
    const channel = pointer => engine.HEAPF32.slice(pointer / 4, pointer / 4 + frames);
    const left = channel(engine._engineLeft()), right = channel(engine._engineRight());
    feed.postMessage({play, left, right}, [left.buffer, right.buffer]);
    queued += frames;
  }
}

// A new number for the worklet: it drops what it holds of the play before.
function replace(playable) {
  play++;
  queued = 0;
  playing = playable;
  if (!playable) feed.postMessage({play});
}

function command(message) {
  if (message.feed) {
    feed = message.feed;
    rate = message.rate;
    ahead = rate / 2;
    feed.onmessage = event => {
      if (event.data.play !== play) return;
      queued -= event.data.played;
      render();
    };
  } else if (message.load !== undefined) {
    const bytes = new Uint8Array(message.bytes);
    const at = engine._malloc(bytes.length);
    engine.HEAPU8.set(bytes, at);
    const module = engine._engineLoad(at, bytes.length);
    engine._free(at);
    if (module) modules.set(message.load, module);
    postMessage({loaded: message.load, error: module ? undefined : engine.UTF8ToString(engine._engineError())});
  } else if (message.play !== undefined) {
    engine._enginePlay(modules.get(message.play) || 0, message.loop);
    replace(true);
    render();
  } else if (message.stop) {
    engine._enginePlay(0, 0);
    replace(false);
  } else if (message.close) {
    for (const module of modules.values()) engine._engineFree(module);
    modules.clear();
    replace(false);
  }
}

// A worker whose libopenmpt did not come answers every load with the reason, so the disk says so.
onmessage = event => ready.then(loaded => {
  engine = loaded;
  command(event.data);
}, failure => {
  if (event.data.load !== undefined) postMessage({loaded: event.data.load, error: String(failure), unplayable: true});
});

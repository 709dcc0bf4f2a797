#include "platform/sdl/web/AnimationFrameEvents.h"

#include <emscripten.h>

#include "platform/sdl/web/PageCanvas.h"

namespace zav {

namespace {

// Hands the thread back to the browser until its next animation frame. The time from the last
// frame's start to here is that frame's work: the page keeps its count, total, worst and the
// last few hundred, for whoever measures the disk in the page.
// JavaScript, which the formatter would take apart.
// clang-format off
EM_ASYNC_JS(void, awaitAnimationFrame, (), {
    const frames = Module.zavFrames || (Module.zavFrames = {count: 0, totalMs: 0, maxMs: 0, recentMs: []});
    if (Module.zavFrameStart !== undefined) {
        const ms = performance.now() - Module.zavFrameStart;
        frames.count++;
        frames.totalMs += ms;
        frames.maxMs = Math.max(frames.maxMs, ms);
        frames.recentMs.push(ms);
        if (frames.recentMs.length > 600) frames.recentMs.shift();
    }
    await new Promise(requestAnimationFrame);
    Module.zavFrameStart = performance.now();
});
// clang-format on

}  // namespace

std::optional<InputEvent> AnimationFrameEvents::waitEvent(int64_t deadlineUs) {
    for (;;) {
        // What has come is taken at once; the deadline of "now" never waits.
        if (auto event = events_.waitEvent(clock_.nowUs())) return event;
        if (clock_.nowUs() >= deadlineUs) return std::nullopt;
        awaitAnimationFrame();
        if (takePageCanvasResized()) {
            canvasResized_();
            return InputEvent{InputKind::Expose};
        }
    }
}

}  // namespace zav

#pragma once
#include <functional>
#include <utility>

#include "platform/Clock.h"
#include "platform/EventSource.h"

namespace zav {

// The event source of the disk in a browser page: the page's one thread must return to the
// browser between frames, so where a wait would block, the loop is suspended until the browser's
// next animation frame instead (Emscripten's Asyncify). The loop thus wakes once a frame at most,
// and its timers tick once a frame. The page keeps the time each frame's work took
// (Module.zavFrames). When the page's canvas changed size by a frame, `canvasResized` runs and
// the whole screen is presented anew. Both parts must outlive the source.
class AnimationFrameEvents final : public EventSource {
public:
    AnimationFrameEvents(EventSource& events, const Clock& clock, std::function<void()> canvasResized)
        : events_(events), clock_(clock), canvasResized_(std::move(canvasResized)) {}

    std::optional<InputEvent> waitEvent(int64_t deadlineUs) override;

private:
    EventSource& events_;
    const Clock& clock_;
    std::function<void()> canvasResized_;
};

}  // namespace zav

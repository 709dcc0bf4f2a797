#pragma once
#include <SDL.h>

#include <memory>

#include "platform/Clock.h"
#include "platform/EventSource.h"
#include "platform/sdl/CloseSignals.h"
#include "platform/sdl/SdlWindowState.h"
#include "platform/sdl/x11/X11InputWait.h"

namespace zav {

// SDL's event queue, reduced to the events the screen handles. Pointer positions come from the
// events themselves and are mapped back to the 640 x 480 screen.
class SdlEventSource final : public EventSource {
public:
    // The deadline of waitEvent is read on `clock`. The window's size in `window` follows its
    // configuration through the events read here. A close signal is a close request, also while
    // SDL's queue is empty. All three must outlive the source.
    SdlEventSource(const Clock& clock, SdlWindowState& window, CloseSignals& signals)
        : clock_(clock), window_(window), signals_(signals) {}

    std::optional<InputEvent> waitEvent(int64_t deadlineUs) override;

private:
    // On X11: SDL reads the connection only when the server has sent something, and now and
    // then; a close signal ends the wait at once.
    std::optional<InputEvent> waitOnX11(int64_t deadlineUs);
    // Elsewhere: SDL's own wait, which reads the display on every call. A close signal is seen
    // when the wait ends: at once if it interrupts the wait, else by the deadline.
    std::optional<InputEvent> waitOnSdl(int64_t deadlineUs);
    // The next queued event the screen handles, if any; reads nothing from the display.
    std::optional<InputEvent> takeQueued();
    void pump();
    // The screen's event for an SDL event, or nothing for one the screen does not handle. Throws
    // std::runtime_error when the display's connection is gone.
    std::optional<InputEvent> translate(const SDL_Event& event);
    std::optional<InputEvent> screenEvent(const SDL_Event& event);

    const Clock& clock_;
    SdlWindowState& window_;
    CloseSignals& signals_;
    // Looked for once the window exists.
    bool x11Checked_ = false;
    std::unique_ptr<X11InputWait> x11Wait_;
    int64_t lastPumpUs_ = 0;
};

}  // namespace zav

/*
 * Keeps the window's recorded size in step with the display system: from the X server's
 * configuration events on X11, otherwise from SDL's size-changed events.
 */
#include "platform/sdl/SdlWindowState.h"

namespace zav {

bool SdlWindowState::followConfiguration(const SDL_Event& event) {
    Size configured = size;
    if (event.type == SDL_SYSWMEVENT && x11) {
        if (const std::optional<Size> fromServer = x11ConfiguredSize(*x11, *event.syswm.msg)) configured = *fromServer;
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && !x11) {
        configured = {event.window.data1, event.window.data2};
    }
    // Any other event leaves configured equal to size and returns false.
    if (configured == size) return false;
    size = configured;
    return true;
}

}  // namespace zav

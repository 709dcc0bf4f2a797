#pragma once
#include <cstdint>

#include "platform/sdl/x11/X11Window.h"

namespace zav {

// Waits for input from the X server without asking SDL to read the connection: SDL reads it
// several times over on each call, which in a 60 Hz loop cost more than the frames themselves.
class X11InputWait {
public:
    // Besides the server, the wait watches `wakeFd` (-1 for none): readable, it ends the wait.
    // `display` is SDL's connection, which must outlive the wait.
    explicit X11InputWait(_XDisplay* display, int wakeFd = -1) : display_(display), wakeFd_(wakeFd) {}

    // Waits until the server has sent something for SDL to read, `wakeFd` is readable, or until
    // `timeoutUs` has passed. True unless the time passed. Sends nothing: SDL sends its own
    // requests as it makes them, and a flush here would read the connection again on every frame.
    bool wait(int64_t timeoutUs);

private:
    _XDisplay* display_;
    int wakeFd_;
};

}  // namespace zav

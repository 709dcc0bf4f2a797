#include "platform/sdl/x11/X11InputWait.h"

#include <X11/Xlib.h>
#include <poll.h>

#include <ctime>

namespace zav {

bool X11InputWait::wait(int64_t timeoutUs) {
    // Events Xlib has already taken off the connection would never wake the poll.
    if (XEventsQueued(display_, QueuedAlready) > 0) return true;
    pollfd watched[] = {{ConnectionNumber(display_), POLLIN, 0}, {wakeFd_, POLLIN, 0}};
    const int64_t waitUs = timeoutUs < 0 ? 0 : timeoutUs;
    const timespec timeout{static_cast<time_t>(waitUs / 1'000'000), static_cast<long>(waitUs % 1'000'000 * 1000)};
    const int ready = ppoll(watched, wakeFd_ < 0 ? 1 : 2, &timeout, nullptr);
    // A wait a signal interrupted ends as one with input: the caller looks at what came.
    return ready != 0;
}

}  // namespace zav

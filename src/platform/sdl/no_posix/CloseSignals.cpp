#include "platform/sdl/CloseSignals.h"

namespace zav {

// Windows has no SIGHUP, and SDL turns SIGINT and SIGTERM into its quit event itself. A browser
// page gets no signals at all: closing its tab ends it, disk and all.

CloseSignals::CloseSignals() = default;
CloseSignals::~CloseSignals() = default;
int CloseSignals::fd() const { return -1; }
bool CloseSignals::pending() const { return false; }
bool CloseSignals::take() { return false; }

}  // namespace zav

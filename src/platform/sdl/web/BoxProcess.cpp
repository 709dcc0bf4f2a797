#include "platform/sdl/BoxProcess.h"

namespace zav {

// A page has no processes to split off; the disk in a page shows its boxes in the page itself
// (PageDialogs), so SDL's box (the browser's alert) is left to anyone building on SdlPlatform alone.
void showInOwnProcess(const CloseSignals&, const std::function<void()>& show) { show(); }

}  // namespace zav

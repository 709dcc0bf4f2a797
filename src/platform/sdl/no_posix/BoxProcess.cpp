#include "platform/sdl/BoxProcess.h"

namespace zav {

// Where no process can be split off (Windows, a browser page), the box runs in this process: no
// signal here needs to end it. The page shows the disk's own boxes itself (PageDialogs); this is
// SDL's, the browser's alert there.
std::string boxProgramBesideThisOne() { return {}; }

void showBox(const CloseSignals&, const BoxMessage& message, const std::string&) {
    SDL_ShowSimpleMessageBox(message.flags, message.caption.c_str(), message.text.c_str(), nullptr);
}

}  // namespace zav

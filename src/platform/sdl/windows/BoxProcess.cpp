#include "platform/sdl/BoxProcess.h"

namespace zav {

std::string boxProgramBesideThisOne() { return {}; }

// The box runs in this process: no signal here needs to end it.
void showBox(const CloseSignals&, const BoxMessage& message, const std::string&) {
    SDL_ShowSimpleMessageBox(message.flags, message.caption.c_str(), message.text.c_str(), nullptr);
}

}  // namespace zav

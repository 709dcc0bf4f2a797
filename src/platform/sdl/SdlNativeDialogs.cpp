#include "platform/sdl/SdlNativeDialogs.h"

#include "platform/sdl/BoxProcess.h"

namespace zav {

void SdlNativeDialogs::showMessage(const std::string& caption, const std::string& text, MessageIcon icon) {
    if (signals_.pending()) return;
    // Where no box can be drawn (no display at all) the caller's copy on standard error remains.
    showBox(signals_, {icon == MessageIcon::Stop ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION, caption, text});
}

}  // namespace zav

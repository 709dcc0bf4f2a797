#include "platform/sdl/SdlVideoDriver.h"

#include <SDL.h>

#include <string_view>

namespace zav {

bool onUnaskedInvisibleVideoDriver() {
    const char* current = SDL_GetCurrentVideoDriver();
    if (!current) return false;
    const std::string_view driver(current);
    if (driver != "offscreen" && driver != "dummy") return false;
    // The hint reads SDL_VIDEODRIVER from the environment unless a program set it itself.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return !asked || std::string_view(asked).find(driver) == std::string_view::npos;
}

}  // namespace zav

#include "platform/sdl/SdlVideoDriver.h"

#include <SDL.h>

#include <string_view>

namespace zav {

bool onInvisibleVideoDriver() {
    const char* current = SDL_GetCurrentVideoDriver();
    if (!current) return false;
    const std::string_view driver(current);
    return driver == "offscreen" || driver == "dummy";
}

bool onUnaskedInvisibleVideoDriver() {
    if (!onInvisibleVideoDriver()) return false;
    const std::string_view driver(SDL_GetCurrentVideoDriver());
    // The hint reads SDL_VIDEODRIVER from the environment unless a program set it itself.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return !asked || std::string_view(asked).find(driver) == std::string_view::npos;
}

}  // namespace zav

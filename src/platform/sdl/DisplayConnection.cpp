#include "platform/sdl/DisplayConnection.h"

#include <SDL_syswm.h>

#include <cstring>

namespace zav {

#if defined(SDL_VIDEO_DRIVER_WAYLAND)
namespace {

// libwayland's own error of a connection, taken from the library SDL has loaded already: the
// disk links no Wayland library of its own.
int waylandError(wl_display* display) {
    using GetError = int (*)(wl_display*);
    static void* const library = SDL_LoadObject("libwayland-client.so.0");
    static const auto getError =
        library ? reinterpret_cast<GetError>(SDL_LoadFunction(library, "wl_display_get_error")) : nullptr;
    return getError ? getError(display) : 0;
}

}  // namespace
#endif

std::optional<std::string> lostDisplayConnection(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info)) return std::nullopt;
#if defined(SDL_VIDEO_DRIVER_WAYLAND)
    if (info.subsystem == SDL_SYSWM_WAYLAND)
        if (const int error = waylandError(info.info.wl.display))
            return std::string("the connection to the Wayland compositor was lost: ") + std::strerror(error);
#endif
    return std::nullopt;
}

}  // namespace zav

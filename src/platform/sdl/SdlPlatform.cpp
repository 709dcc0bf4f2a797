#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/sdl/SdlVideoDriver.h"

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace zav {

namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS;
constexpr const char* kNoDisplay = "no display to show the screen on: DISPLAY and WAYLAND_DISPLAY name none that opens";

// libwayland finds the compositor's socket under XDG_RUNTIME_DIR unless WAYLAND_DISPLAY is a path.
bool waylandReachable() {
    const char* display = SDL_getenv("WAYLAND_DISPLAY");
    const char* runtime = SDL_getenv("XDG_RUNTIME_DIR");
    return (display && display[0] == '/') || (runtime && runtime[0] == '/');
}

// Where no compositor can be reached, SDL is kept off its Wayland driver, whose library would
// otherwise write its own complaint about XDG_RUNTIME_DIR before the disk says why it cannot
// start. Left alone where the user named the drivers; true when the drivers were narrowed.
bool keepOffUnreachableWayland() {
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER) || waylandReachable()) return false;
    std::string drivers;
    bool hasWayland = false;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view driver = SDL_GetVideoDriver(i);
        hasWayland |= driver == "wayland";
        // Nor the invisible ones: the disk refuses to run where nobody can see it.
        if (driver == "wayland" || driver == "offscreen" || driver == "dummy") continue;
        if (!drivers.empty()) drivers += ',';
        drivers += driver;
    }
    if (!hasWayland || drivers.empty()) return false;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    return true;
}

// The disk reads keys, never typed text, so the input method SDL opens needs no compose sequences:
// the locale's table (half a megabyte of text) took 13 ms to parse before the window and 0.5 MiB
// to hold. It gets a table of one comment instead. X11's reader would take /dev/null, but
// xkbcommon (on Wayland) cannot map an empty file and writes an ERROR line at every start. The
// table is made once a process and stays open, for SDL reads it whenever its video starts again.
// A file the user named stays.
void leaveOutComposeSequences() {
#if defined(__linux__)
    if (SDL_getenv("XCOMPOSEFILE")) return;
    static const int table = [] {
        static constexpr char kNone[] = "# no compose sequences\n";
        const int fd = memfd_create("zav-no-compose", MFD_CLOEXEC);
        if (fd >= 0 && write(fd, kNone, sizeof kNone - 1) != static_cast<ssize_t>(sizeof kNone - 1)) {
            close(fd);
            return -1;
        }
        return fd;
    }();
    if (table >= 0) SDL_setenv("XCOMPOSEFILE", ("/proc/self/fd/" + std::to_string(table)).c_str(), 0);
#endif
}

}  // namespace

SdlVideoSession::SdlVideoSession() {
    // Closing the window reports a close of its own; SDL's extra quit event would report it twice.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // The window class on X11 and the app id on Wayland: the desktop entry's name, which its
    // StartupWMClass repeats (SDL would take the program's file name). SDL reads these from the
    // environment only; one set by the user stays.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", "zav-korvath", 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", "zav-korvath", 0);
    // The sound's role in the mixers: SDL gives it to PipeWire only, and libpulse takes it from the
    // client's properties in the environment. Set here, before SDL starts its first thread: the
    // environment is not safe to change while other threads may read it. A role the user set stays.
    SDL_setenv("PULSE_PROP_media.role", "music", 0);
    leaveOutComposeSequences();
    const bool narrowed = keepOffUnreachableWayland();
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        if (narrowed) throw std::runtime_error(kNoDisplay);
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    }
    if (onUnaskedInvisibleVideoDriver()) {
        SDL_QuitSubSystem(kSubsystems);
        throw std::runtime_error(kNoDisplay);
    }
}

SdlPlatform::SdlPlatform(const std::string& name) : audio_(name) {
    if (!name.empty()) SDL_SetHint(SDL_HINT_APP_NAME, name.c_str());
}

SdlVideoSession::~SdlVideoSession() {
    SDL_QuitSubSystem(kSubsystems);
    // The audio device may still hold its own subsystem; SDL ends when the last one goes.
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

}  // namespace zav

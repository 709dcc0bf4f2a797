#pragma once
#include <SDL.h>

#include <memory>
#include <optional>

#include "platform/Geometry.h"
#include "platform/sdl/ScreenScaling.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/x11/X11ModeGuardian.h"
#include "platform/sdl/x11/X11Window.h"

namespace zav {

// The SDL backend's state of the screen window, in one place. `SdlPlatform` owns it; the display
// makes and ends the window and presents into it, the event source reads the window and keeps its
// size as the display system configures it. Nothing else holds a copy of any of it.
struct SdlWindowState {
    SdlWindowPtr window;
    // The X11 window beneath, on X11. A renderer may give the window a new one: taken again then.
    std::optional<X11Window> x11;
    // The window's size on the display, as its last configuration gave it.
    Size size;
    // Started before the first change of mode on X11; told at the window's end that SDL gave the
    // mode back.
    std::unique_ptr<X11ModeGuardian> guardian;

    // The screen pixel under a position in the window, which may show the screen scaled.
    ScreenPoint toScreen(int windowX, int windowY) const { return toScreenPoint(letterbox(size), windowX, windowY); }
    // Takes the window's size from its configuration events; true when the size changed and the
    // whole screen wants presenting again. On X11 it comes from the server's configuration events.
    bool followConfiguration(const SDL_Event& event);
};

}  // namespace zav

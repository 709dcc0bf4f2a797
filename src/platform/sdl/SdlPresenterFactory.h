#pragma once
#include <SDL.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/sdl/SdlPresenter.h"

namespace zav {

// The ways to the display, best first where each is offered.
enum class PresentPath {
    // A renderer on a GPU: on X11 only where the server renders GL directly.
    GpuRenderer,
    // An image in memory shared with a local X server.
    X11SharedMemory,
    // The window surface SDL keeps for the window in the display system's own memory.
    WindowSurface,
    // Any renderer SDL can make, software GL included: the way left on Wayland without a GPU.
    AnyRenderer,
};

// The way's name, as the disk tells it (ZAV_DEBUG=rects).
const char* presentPathName(PresentPath path);

// The paths the disk tries, in order.
std::vector<PresentPath> defaultPresentPaths();

// A presenter on `path` for the window, or nothing when this window cannot have it. May turn the
// window into a GL window (a renderer does), which gives it a new X11 window beneath.
std::unique_ptr<SdlPresenter> makeSdlPresenter(SDL_Window* window, PresentPath path);

// Makes the presenter of a path for the window, or nothing where the path is not offered:
// makeSdlPresenter, or a test's own.
using PresenterMaker = std::function<std::unique_ptr<SdlPresenter>(SDL_Window*, PresentPath)>;

}  // namespace zav

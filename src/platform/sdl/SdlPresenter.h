#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Geometry.h"

namespace zav {

// Brings the 640 x 480 RGB565 screen to the window, scaled into whatever size the window has.
class SdlPresenter {
public:
    virtual ~SdlPresenter() = default;
    // `dirty` holds the rectangles changed since the last call, within the screen; `window` is the
    // window's size on the display as its last configuration gave it. False when this path cannot
    // present any more (no window surface, the renderer failed): the caller takes another.
    virtual bool present(const uint16_t* pixels, const std::vector<Rect>& dirty, Size window) = 0;
};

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

// The paths the disk tries, in order.
std::vector<PresentPath> defaultPresentPaths();

// A presenter on `path` for the window, or nothing when this window cannot have it. May turn the
// window into a GL window (a renderer does), which gives it a new X11 window beneath.
std::unique_ptr<SdlPresenter> makeSdlPresenter(SDL_Window* window, PresentPath path);

}  // namespace zav

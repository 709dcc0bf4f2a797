#pragma once
#include <SDL.h>

#include <optional>
#include <string>

#include "platform/Geometry.h"

struct _XDisplay;  // Xlib's Display, kept out of headers for its macros

namespace zav {

// The X server connection and window beneath an SDL window, when SDL runs on X11. Valid while the
// SDL window lives and is not recreated (as a renderer may do).
struct X11Window {
    _XDisplay* display = nullptr;
    unsigned long window = 0;
};

std::optional<X11Window> x11WindowOf(SDL_Window* window);

// Whether the server renders GL directly (DRI3, DRI2 or NVIDIA's own GLX). Without it any GL
// is software, not worth loading: a software rasteriser costs more than the shared memory path.
bool x11RendersDirectly(_XDisplay* display);

// The name of the window's display, as a new connection to it is opened.
std::string x11DisplayName(const X11Window& x11);

// Asks for the window to take `bounds` on the screen, above its siblings. Without a window manager
// the server does it; a window manager decides, and either way a configuration event tells.
void x11PlaceWindow(const X11Window& x11, const Rect& bounds);

// Asks for the window in full screen without waiting for it: of a window manager by the standard
// message (it also keeps its panels and frame off the window), which lifts the window's fixed size
// first, as some refuse to resize a window of fixed size. Installs the window's palette of direct
// colours, which nothing else would do without a window manager. SDL's own way polls the server
// for 100 ms after asking, for the window to move and grow, which on a display already in the
// window's size it never does.
void x11AskFullScreen(const X11Window& x11);

// On a window of direct colours (each channel's bits index a ramp of that channel in the window's
// palette) sets the ramps evenly. SDL's own put a channel with fewer bits than the palette has
// entries a step off, which shows wherever the palette is installed: in full screen, and under a
// window manager with the focus (black showed as 8,0,8 at 16 bits, blue above black at 8).
// Nothing changes where the palette cannot be written.
void x11EvenColourRamps(const X11Window& x11);

// Whether a window manager runs on the window's screen, as one announces itself on the root window.
bool x11WindowManagerRuns(const X11Window& x11);

// The size an X event gives the window, when it is the window's configuration event. SDL passes X
// events on as its window-manager events (once those are enabled).
std::optional<Size> x11ConfiguredSize(const X11Window& x11, const SDL_SysWMmsg& message);

}  // namespace zav

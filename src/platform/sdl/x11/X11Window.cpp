/*
 * Reaches the X11 window beneath an SDL window and acts on it through Xlib directly. It places the
 * window, asks a window manager (or the server) for full screen, evens a direct-colour palette's
 * ramps and reads the configuration events SDL passes on. Every function works on the display and
 * window that x11WindowOf returns, which is empty for a null window or any other windowing system.
 * The placement and the full-screen request are flushed at once, and the palette is written on an
 * xcb connection of its own.
 */
#include "platform/sdl/x11/X11Window.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <xcb/xcb.h>

#include <cstdlib>

#include "platform/sdl/x11/X11Colours.h"

namespace zav {

// SDL_VERSION must fill in the version before SDL_GetWindowWMInfo is called. A null window, a
// failed query or any other subsystem gives no window.
std::optional<X11Window> x11WindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return X11Window{info.info.x11.display, info.info.x11.window};
}

bool x11RendersDirectly(Display* display) {
    // Any one of the three extensions is enough. The opcode, event and error outputs are not used;
    // only the presence of the extension counts.
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0, event = 0, error = 0;
        if (XQueryExtension(display, extension, &opcode, &event, &error)) return true;
    }
    return false;
}

std::string x11DisplayName(const X11Window& x11) { return DisplayString(x11.display); }

void x11PlaceWindow(const X11Window& x11, const Rect& bounds) {
    XWindowChanges changes{};
    changes.x = bounds.left;
    changes.y = bounds.top;
    changes.width = bounds.width;
    changes.height = bounds.height;
    // Above raises the window over its siblings in the same request as the move and resize.
    changes.stack_mode = Above;
    XConfigureWindow(x11.display, x11.window, CWX | CWY | CWWidth | CWHeight | CWStackMode, &changes);
    XFlush(x11.display);
}

void x11AskFullScreen(const X11Window& x11) {
    XWindowAttributes attributes{};
    // Without the attributes (root, map state, visual, palette) nothing can be asked.
    if (!XGetWindowAttributes(x11.display, x11.window, &attributes)) return;
    if (XSizeHints* hints = XAllocSizeHints()) {
        long supplied = 0;
        XGetWMNormalHints(x11.display, x11.window, hints, &supplied);
        // Only the minimum and maximum size hints are dropped, which lifts a fixed size; every
        // other hint read back is written again as it was.
        hints->flags &= ~(PMinSize | PMaxSize);
        XSetWMNormalHints(x11.display, x11.window, hints);
        XFree(hints);
    }
    const Atom state = XInternAtom(x11.display, "_NET_WM_STATE", False);
    Atom fullScreen = XInternAtom(x11.display, "_NET_WM_STATE_FULLSCREEN", False);
    // An unmapped window gets the full-screen atom appended to its own state property. A mapped
    // one sends the standard state request to the root window.
    if (attributes.map_state == IsUnmapped) {
        // A window manager reads the state of a window as it maps it.
        XChangeProperty(x11.display, x11.window, state, XA_ATOM, 32, PropModeAppend,
                        reinterpret_cast<unsigned char*>(&fullScreen), 1);
    } else {
        XEvent ask{};
        ask.xclient.type = ClientMessage;
        ask.xclient.window = x11.window;
        ask.xclient.message_type = state;
        ask.xclient.format = 32;
        ask.xclient.data.l[0] = 1;  // add
        ask.xclient.data.l[1] = static_cast<long>(fullScreen);
        ask.xclient.data.l[3] = 1;  // from an application
        // It is sent to the root with both substructure masks, where a window manager listens for
        // it.
        XSendEvent(x11.display, attributes.root, False, SubstructureRedirectMask | SubstructureNotifyMask, &ask);
    }
    // Only a direct-colour visual that has a palette gets that palette installed.
    if (attributes.visual->c_class == DirectColor && attributes.colormap != 0)
        XInstallColormap(x11.display, attributes.colormap);
    XFlush(x11.display);
}

bool x11WindowManagerRuns(const X11Window& x11) {
    // Only-if-exists: when the atom was never created, no window manager announced itself, and
    // asking creates none.
    const Atom check = XInternAtom(x11.display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* value = nullptr;
    // Reads at most one window-typed value from the root. The answer is yes only when the read
    // succeeds and exactly one value came back.
    const bool announced = XGetWindowProperty(x11.display, DefaultRootWindow(x11.display), check, 0, 1, False,
                                              XA_WINDOW, &type, &format, &count, &left, &value) == Success &&
                           count == 1;
    if (value) XFree(value);
    return announced;
}

void x11EvenColourRamps(const X11Window& x11) {
    XWindowAttributes attributes{};
    // Only direct-colour windows have per-channel ramps to set.
    if (!XGetWindowAttributes(x11.display, x11.window, &attributes) || attributes.visual->c_class != DirectColor)
        return;
    const std::vector<xcb_coloritem_t> ramps =
        x11EvenRamps(attributes.visual->red_mask, attributes.visual->green_mask, attributes.visual->blue_mask);
    // With empty ramps or no palette, nothing is written.
    if (ramps.empty() || attributes.colormap == 0) return;
    // On a connection of its own, where a refusal is this request's answer and not an error for
    // SDL's handler.
    xcb_connection_t* connection = xcb_connect(DisplayString(x11.display), nullptr);
    // xcb_disconnect runs below even when the connection failed. The checked reply (an error or
    // null) is freed unread, so a refusal only leaves the palette as it was.
    if (!xcb_connection_has_error(connection))
        std::free(xcb_request_check(connection, xcb_store_colors_checked(connection, uint32_t(attributes.colormap),
                                                                         uint32_t(ramps.size()), ramps.data())));
    xcb_disconnect(connection);
}

// Only an X11 ConfigureNotify for this window gives a size; any other message, including another
// window's configuration, gives none.
std::optional<Size> x11ConfiguredSize(const X11Window& x11, const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11) return std::nullopt;
    const XEvent& event = message.msg.x11.event;
    if (event.type != ConfigureNotify || event.xconfigure.window != x11.window) return std::nullopt;
    return Size{event.xconfigure.width, event.xconfigure.height};
}

}  // namespace zav

#include "platform/sdl/x11/X11Window.h"

#include <SDL_syswm.h>

namespace zav {

std::optional<X11Window> x11WindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return X11Window{info.info.x11.display, info.info.x11.window};
}

bool x11RendersDirectly(Display* display) {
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
    changes.stack_mode = Above;
    XConfigureWindow(x11.display, x11.window, CWX | CWY | CWWidth | CWHeight | CWStackMode, &changes);
    XFlush(x11.display);
}

std::optional<Size> x11ConfiguredSize(const X11Window& x11, const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11) return std::nullopt;
    const XEvent& event = message.msg.x11.event;
    if (event.type != ConfigureNotify || event.xconfigure.window != x11.window) return std::nullopt;
    return Size{event.xconfigure.width, event.xconfigure.height};
}

}  // namespace zav

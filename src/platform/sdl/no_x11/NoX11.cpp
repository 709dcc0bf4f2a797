// A build without X11 (Windows): SDL never runs on an X server there, so no window is an X11 one
// and the X11 paths are never taken; the rest only has to link.
#include "platform/sdl/x11/X11InputWait.h"
#include "platform/sdl/x11/X11ModeGuardian.h"
#include "platform/sdl/x11/X11ShmPresenter.h"
#include "platform/sdl/x11/X11Window.h"

namespace zav {

std::optional<X11Window> x11WindowOf(SDL_Window*) { return std::nullopt; }

bool x11RendersDirectly(_XDisplay*) { return false; }

std::string x11DisplayName(const X11Window&) { return {}; }

void x11PlaceWindow(const X11Window&, const Rect&) {}

void x11AskFullScreen(const X11Window&) {}

bool x11WindowManagerRuns(const X11Window&) { return false; }

void x11EvenColourRamps(const X11Window&) {}

std::optional<Size> x11ConfiguredSize(const X11Window&, const SDL_SysWMmsg&) { return std::nullopt; }

bool X11InputWait::wait(int64_t) { return false; }

std::string X11ModeGuardian::besideThisProgram() { return {}; }
std::unique_ptr<X11ModeGuardian> X11ModeGuardian::start(const std::string&, const std::string&) { return nullptr; }
void X11ModeGuardian::switched() {}
X11ModeGuardian::~X11ModeGuardian() = default;

std::unique_ptr<SdlPresenter> X11ShmPresenter::create(const X11Window&) { return nullptr; }

}  // namespace zav

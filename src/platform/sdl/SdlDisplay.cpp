#include "platform/sdl/SdlDisplay.h"

#include <algorithm>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string>

#include "platform/sdl/DisplayConnection.h"
#include "platform/sdl/FramePeriod.h"
#include "platform/sdl/SdlImages.h"
#if defined(SDL_VIDEO_DRIVER_WAYLAND) && defined(__linux__)
#include "platform/sdl/linux/CompositorWatch.h"
#endif
#ifdef __EMSCRIPTEN__
#include "platform/sdl/web/PageCanvas.h"
#endif

namespace zav {

namespace {

// The screen is converted on the way to the display, so every resolution in a direct-colour
// format of at least 15 bits counts as a 16-bit mode. A palette of 8 bits cannot show it.
constexpr int kScreenBits = 16;

bool showsTheScreen(Uint32 format) { return !SDL_ISPIXELFORMAT_INDEXED(format) && SDL_BITSPERPIXEL(format) >= 15; }

bool onWayland() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "wayland") == 0;
}

bool cannotChangeModes() { return onWayland(); }

// High DPI: on a scaled Wayland desktop the drawing gets every pixel of the screen, not a picture
// the compositor blows up. In a browser page SDL would make the canvas that many times the window
// but fill only the window's share of it: there the window is sized in device pixels instead.
#ifdef __EMSCRIPTEN__
constexpr Uint32 kHighDpi = 0;
#else
constexpr Uint32 kHighDpi = SDL_WINDOW_ALLOW_HIGHDPI;
#endif

}  // namespace

SdlDisplay::~SdlDisplay() { destroyWindow(); }

void SdlDisplay::createWindow(const std::string& title, const RgbaImage& icon) {
    if (state_.window) return;
    state_.window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ScreenWidth,
                                         ScreenHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | kHighDpi));
    if (!state_.window) throw std::runtime_error(std::string("cannot create the screen window: ") + SDL_GetError());
    choosePresenter(0);
    // The disk still runs, its music heard, and says why nothing shows.
    if (!presenter_) std::cerr << "No way to present the screen on this display: " << SDL_GetError() << '\n';
    if (SdlSurfacePtr surface = toSdlSurface(icon)) SDL_SetWindowIcon(state_.window.get(), surface.get());
}

void SdlDisplay::choosePresenter(size_t first) {
    presenter_.reset();
    for (path_ = first; path_ < paths_.size(); ++path_) {
        SDL_ClearError();
        if ((presenter_ = makePresenter_(state_.window.get(), paths_[path_]))) break;
        if (debugRects_) {
            const std::string why = SDL_GetError();
            std::cerr << "ZAV_DEBUG: not presenting by " << presentPathName(paths_[path_]) << ": "
                      << (why.empty() ? "not offered here" : why) << '\n';
        }
    }
    if (debugRects_ && presenter_) std::cerr << "ZAV_DEBUG: presenting by " << presentPathName(paths_[path_]) << '\n';
    // A renderer may have given the window a new X11 window beneath.
    state_.x11 = x11WindowOf(state_.window.get());
    if (state_.x11) x11EvenColourRamps(*state_.x11);
    // On X11 the window's size is taken from the server's configuration events.
    if (state_.x11) SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

std::optional<PresentPath> SdlDisplay::presentPath() const {
    if (!presenter_) return std::nullopt;
    return paths_[path_];
}

Size SdlDisplay::desktopSize() const {
#ifdef __EMSCRIPTEN__
    // The page's canvas is the desktop of the disk in a page.
    return pageCanvasSize();
#else
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(displayIndex(), &mode) != 0) return {ScreenWidth, ScreenHeight};
    return {mode.w, mode.h};
#endif
}

void SdlDisplay::showWindow(const Rect& bounds) {
    if (!state_.window) return;
    SDL_SetWindowSize(state_.window.get(), bounds.width, bounds.height);
    SDL_SetWindowPosition(state_.window.get(), bounds.left, bounds.top);
#if defined(SDL_VIDEO_DRIVER_WAYLAND) && defined(__linux__)
    // SDL waits here for the compositor's first word on the window, however it fares meanwhile.
    std::optional<CompositorWatch> watch;
    if (onWayland()) {
        SDL_Window* window = state_.window.get();
        watch.emplace([window] { return lostDisplayConnection(window); },
                      [this] { return closeSignals_ && closeSignals_->pending(); }, SDL_GetWindowTitle(window));
    }
#endif
    SDL_ShowWindow(state_.window.get());
    state_.size = {bounds.width, bounds.height};
}

void SdlDisplay::minimise() {
    if (state_.window) SDL_MinimizeWindow(state_.window.get());
}

void SdlDisplay::destroyWindow() {
    presenter_.reset();
    state_.window.reset();
    state_.x11.reset();
    state_.guardian.reset();
}

std::vector<DisplayMode> SdlDisplay::listModes() const {
    std::vector<DisplayMode> modes;
    const int display = displayIndex();
    const int count = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode sdlMode{};
        if (SDL_GetDisplayMode(display, i, &sdlMode) != 0 || !showsTheScreen(sdlMode.format)) continue;
        const DisplayMode mode{sdlMode.w, sdlMode.h, kScreenBits};
        if (std::find(modes.begin(), modes.end(), mode) == modes.end()) modes.push_back(mode);
    }
    return modes;
}

bool SdlDisplay::enterFullScreen(const DisplayMode& mode) {
    if (!state_.window || mode.bitsPerPixel != kScreenBits) return false;
    // Without mode changes the whole desktop shows the screen, scaled as in a larger mode.
    if (cannotChangeModes()) {
        if (SDL_SetWindowFullscreen(state_.window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return false;
        SDL_GetWindowSize(state_.window.get(), &state_.size.width, &state_.size.height);
        return true;
    }
    // SDL fills a format it does not know with the one asked for (8-bit X displays): only the modes
    // listed with a format that shows the screen count, whether switched to or covered as they are.
    const std::vector<DisplayMode> offered = listModes();
    if (std::find(offered.begin(), offered.end(), mode) == offered.end()) return false;
    // A display that shows the mode already (the desktop's own, or another disk's that runs) is
    // covered as it is: nothing is changed, so nothing is given back at the end. Switched, SDL
    // would set the mode again each time the window is shown, after the other disk gave the
    // desktop's mode back.
    const bool covered = desktopSize() == Size{mode.width, mode.height} ? coverDesktop() : switchMode(mode);
    if (!covered) return false;
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(displayIndex(), &bounds) != 0) bounds = {0, 0, mode.width, mode.height};
    if (state_.x11) x11PlaceWindow(*state_.x11, {bounds.x, bounds.y, bounds.w, bounds.h});
    state_.size = {bounds.w, bounds.h};
    return true;
}

bool SdlDisplay::coverDesktop() {
    // SDL's way would hold the first frame back by its 100 ms wait (see x11AskFullScreen).
    if (!state_.x11) return SDL_SetWindowFullscreen(state_.window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
    x11AskFullScreen(*state_.x11);
    return true;
}

bool SdlDisplay::switchMode(const DisplayMode& mode) {
    SDL_DisplayMode wanted{};
    wanted.w = mode.width;
    wanted.h = mode.height;
    SDL_DisplayMode closest{};
    if (!SDL_GetClosestDisplayMode(displayIndex(), &wanted, &closest)) return false;
    if (closest.w != mode.width || closest.h != mode.height || !showsTheScreen(closest.format)) return false;
    if (state_.x11 && !state_.guardian) state_.guardian = X11ModeGuardian::start(x11DisplayName(*state_.x11));
    // SDL minimises a window in a changed mode when it loses the focus, and gives the desktop its
    // mode; only a window manager can bring it back. Without one the disk keeps its mode. A choice
    // the user made in the environment stays.
    if (state_.x11 && !x11WindowManagerRuns(*state_.x11)) SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_SetWindowDisplayMode(state_.window.get(), &closest) != 0 ||
        SDL_SetWindowFullscreen(state_.window.get(), SDL_WINDOW_FULLSCREEN) != 0)
        return false;
    if (state_.guardian) state_.guardian->switched();
    return true;
}

void SdlDisplay::present(const uint16_t* pixels, const std::vector<ScreenCopy>& copies, const std::vector<Rect>& dirty,
                         const CatchUp& catchUp) {
    static const std::vector<Rect> whole{{0, 0, ScreenWidth, ScreenHeight}};
    static const std::vector<ScreenCopy> none;
    const std::vector<ScreenCopy>* copied = &copies;
    const std::vector<Rect>* changed = &dirty;
    // Without a way from the start there is nothing to lose; that was said when the window was made.
    if (!presenter_) return;
    if (debugRects_) {
        // The copies are presented from the tinted pixels, which must be up to date where they land.
        catchUpWith(catchUp);
        changed = &copiesAsDirty(copies, dirty, tintedRects_);
        pixels = tint_.tint(pixels, copies, dirty);
        copied = &none;
    }
    while (!presenter_->present(pixels, *copied, *changed, state_.size, catchUp)) {
        const std::string reason = SDL_GetError();
        choosePresenter(path_ + 1);
        if (!presenter_) throw std::runtime_error("the screen can no longer be presented on this display: " + reason);
        // The next way starts from nothing shown.
        catchUpWith(catchUp);
        copied = &none;
        changed = &whole;
    }
}

bool SdlDisplay::copiesInWindow() const { return presenter_ && presenter_->copiesInWindow(state_.size); }

int64_t SdlDisplay::framePeriodUs() const {
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(displayIndex(), &mode) != 0) return framePeriodUsForRefresh(0);
    return framePeriodUsForRefresh(mode.refresh_rate);
}

void SdlDisplay::setCursor(const RgbaImage& image, int hotX, int hotY) {
    SdlSurfacePtr surface = toSdlSurface(image);
    if (!surface) return;
    SdlCursorPtr cursor(SDL_CreateColorCursor(surface.get(), hotX, hotY));
    if (!cursor) return;
    SDL_SetCursor(cursor.get());
    cursor_ = std::move(cursor);
}

void SdlDisplay::setPointerVisible(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

int SdlDisplay::displayIndex() const {
    const int index = state_.window ? SDL_GetWindowDisplayIndex(state_.window.get()) : 0;
    return index < 0 ? 0 : index;
}

}  // namespace zav

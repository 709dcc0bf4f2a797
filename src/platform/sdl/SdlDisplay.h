#pragma once
#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>

#include "platform/Display.h"
#include "platform/sdl/ScreenScaling.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlPresenter.h"
#include "platform/sdl/x11/X11ModeGuardian.h"
#include "platform/sdl/x11/X11Window.h"

namespace zav {

// The screen window on SDL. Needs SDL's video subsystem for its whole life (see SdlPlatform).
class SdlDisplay final : public Display {
public:
    // Makes the presenter of a path for the window, or nothing where the path is not offered.
    using PresenterMaker = std::function<std::unique_ptr<SdlPresenter>(SDL_Window*, PresentPath)>;

    // The ways to present are tried in the order given when the window is made, and the next one
    // whenever the one in use cannot present.
    explicit SdlDisplay(std::vector<PresentPath> paths = defaultPresentPaths(),
                        PresenterMaker makePresenter = makeSdlPresenter)
        : paths_(std::move(paths)), makePresenter_(std::move(makePresenter)) {}
    // Destroys the window, so the desktop's mode comes back on every way out.
    ~SdlDisplay() override;
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    // Throws std::runtime_error when SDL cannot make the window.
    void createWindow(const std::string& title, const RgbaImage& icon) override;
    Size desktopSize() const override;
    void showWindow(const Rect& bounds) override;
    void minimise() override;
    void destroyWindow() override;
    std::vector<DisplayMode> listModes() const override;
    // In a changed mode the window then covers the display, moved and resized where no window
    // manager does it.
    bool enterFullScreen(const DisplayMode& mode) override;
    // Throws std::runtime_error when the way in use stops working and no other way is left.
    void present(const uint16_t* pixels, const std::vector<Rect>& dirty) override;
    int64_t framePeriodUs() const override;
    void setCursor(const RgbaImage& image, int hotX, int hotY) override;
    void setPointerVisible(bool visible) override;

    // Takes the window's size from its configuration events; true when the size changed and the
    // whole screen wants presenting again.
    bool followConfiguration(const SDL_Event& event);
    // The screen pixel under a position in the window, which may show the screen scaled.
    ScreenPoint toScreen(int windowX, int windowY) const;
    // The window's size on the display, as its last configuration gave it.
    Size windowSize() const { return windowSize_; }
    // The way the screen is presented now; nothing when none works.
    std::optional<PresentPath> presentPath() const;
    SDL_Window* window() const { return window_.get(); }

private:
    int displayIndex() const;
    // Makes the presenter of the first path from `first` on that works for the window.
    void choosePresenter(size_t first);
    // Exclusive full screen in `mode`, under the guardian's watch on X11.
    bool switchMode(const DisplayMode& mode);

    std::vector<PresentPath> paths_;
    PresenterMaker makePresenter_;
    size_t path_ = 0;
    // Declared before the presenter, which may keep the window's handle.
    SdlWindowPtr window_;
    std::optional<X11Window> x11_;
    std::unique_ptr<SdlPresenter> presenter_;
    SdlCursorPtr cursor_;
    Size windowSize_;
    // Started before the first change of mode on X11; told at the window's end that SDL gave
    // the mode back.
    std::unique_ptr<X11ModeGuardian> guardian_;
};

}  // namespace zav

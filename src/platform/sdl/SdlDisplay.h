#pragma once
#include <SDL.h>

#include <memory>
#include <optional>

#include "platform/Display.h"
#include "platform/sdl/CloseSignals.h"
#include "platform/sdl/FrameTint.h"
#include "platform/sdl/SdlPresenterFactory.h"
#include "platform/sdl/SdlWindowState.h"

namespace zav {

// The screen window on SDL: makes the window in `state` and ends it, changes the mode, presents.
// Needs SDL's video subsystem for its whole life (see SdlPlatform).
class SdlDisplay final : public Display {
public:
    // `state` must outlive the display. The ways to present are tried in the order given when the
    // window is made, and the next one whenever the one in use cannot present.
    // `closeSignals`, where given, end the process while showing the window waits on a compositor.
    explicit SdlDisplay(SdlWindowState& state, std::vector<PresentPath> paths = defaultPresentPaths(),
                        PresenterMaker makePresenter = makeSdlPresenter, const CloseSignals* closeSignals = nullptr)
        : state_(state),
          paths_(std::move(paths)),
          makePresenter_(std::move(makePresenter)),
          closeSignals_(closeSignals),
          debugRects_(debugging("rects")) {}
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
    void present(const uint16_t* pixels, const std::vector<ScreenCopy>& copies, const std::vector<Rect>& dirty,
                 const CatchUp& catchUp) override;
    bool copiesInWindow() const override;
    int64_t framePeriodUs() const override;
    void setCursor(const RgbaImage& image, int hotX, int hotY) override;
    void setPointerVisible(bool visible) override;

    // The way the screen is presented now; nothing when none works.
    std::optional<PresentPath> presentPath() const;

private:
    int displayIndex() const;
    // Makes the presenter of the first path from `first` on that works for the window; with
    // ZAV_DEBUG=rects says on stderr which it took, and why not those before.
    void choosePresenter(size_t first);
    // Full screen over the desktop as it is, in its own mode.
    bool coverDesktop();
    // Exclusive full screen in `mode`, under the guardian's watch on X11.
    bool switchMode(const DisplayMode& mode);

    SdlWindowState& state_;
    std::vector<PresentPath> paths_;
    PresenterMaker makePresenter_;
    // Read only where SDL waits on a Wayland compositor.
    [[maybe_unused]] const CloseSignals* closeSignals_;
    // ZAV_DEBUG=rects: every frame presented tinted, its copies as redrawn rectangles.
    const bool debugRects_;
    FrameTint tint_;
    std::vector<Rect> tintedRects_;
    size_t path_ = 0;
    // May keep the window's handle: ended before the window.
    std::unique_ptr<SdlPresenter> presenter_;
    SdlCursorPtr cursor_;
};

}  // namespace zav

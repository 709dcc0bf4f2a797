#pragma once
#include "platform/Display.h"

namespace zav {

// The display for people who want the disk in a window on their desktop: where the screen would
// take the display in full screen, the window instead grows to the largest whole multiple of
// 640 x 480 that the desktop holds, centred, so every pixel stays sharp. The display's mode is
// never changed. Everything else goes to the display it wraps, which must outlive it.
class WindowedDisplay final : public Display {
public:
    explicit WindowedDisplay(Display& display) : display_(display) {}

    void createWindow(const std::string& title, const RgbaImage& icon) override { display_.createWindow(title, icon); }
    Size desktopSize() const override { return display_.desktopSize(); }
    void showWindow(const Rect& bounds) override { display_.showWindow(bounds); }
    void minimise() override { display_.minimise(); }
    void destroyWindow() override { display_.destroyWindow(); }
    std::vector<DisplayMode> listModes() const override { return display_.listModes(); }
    // Shows the window at its size for the desktop instead; always succeeds.
    bool enterFullScreen(const DisplayMode& mode) override;
    // Sizes the window for the desktop as it is now, once it took the place of full screen: for a
    // desktop that changes size (a browser page's).
    void fitDesktop();
    void present(const uint16_t* pixels, const std::vector<ScreenCopy>& copies, const std::vector<Rect>& dirty,
                 const CatchUp& catchUp) override {
        display_.present(pixels, copies, dirty, catchUp);
    }
    bool copiesInWindow() const override { return display_.copiesInWindow(); }
    int64_t framePeriodUs() const override { return display_.framePeriodUs(); }
    void setCursor(const RgbaImage& image, int hotX, int hotY) override { display_.setCursor(image, hotX, hotY); }
    void setPointerVisible(bool visible) override { display_.setPointerVisible(visible); }

private:
    Display& display_;
    bool entered_ = false;
};

}  // namespace zav

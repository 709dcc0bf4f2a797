#pragma once
#include <string>
#include <vector>

#include "platform/Display.h"

namespace zav {

// A display with no screen: records what was asked of it, offers a chosen list of modes.
class FakeDisplay final : public Display {
public:
    explicit FakeDisplay(int64_t framePeriodUs = 16667) : frameUs(framePeriodUs) {}

    // Modes enterFullScreen accepts; listModes() lists them too unless `listed` is set.
    std::vector<DisplayMode> acceptedModes{{ScreenWidth, ScreenHeight, 16}};
    std::vector<DisplayMode> listed;
    bool listedSet = false;
    Size desktop{1920, 1080};
    int64_t frameUs;

    // What happened, in order.
    std::vector<std::string> calls;
    std::vector<DisplayMode> fullScreenAttempts;
    bool windowCreated = false;
    bool windowShown = false;
    bool windowDestroyed = false;
    bool minimised = false;
    bool fullScreen = false;
    bool pointerVisible = true;
    Rect shownBounds;
    std::string title;
    RgbaImage icon;
    RgbaImage cursor;
    int presents = 0;
    std::vector<ScreenCopy> lastCopies;
    std::vector<Rect> lastDirty;
    // What the window shows, 640 x 480 RGB565, once asked for (black then): each present applies
    // its copies to it, then takes the dirty rectangles from the screen buffer. Left empty, so
    // benchmarks time the toolkit alone.
    std::vector<uint16_t> shown;
    void keepShown() { shown.assign(size_t{ScreenWidth} * ScreenHeight, 0); }
    // Whether copies are said to be made in the window alone (copiesInWindow).
    bool copiesShownOnly = false;
    // Set, the next present takes the whole screen buffer, caught up, as a window that lost its
    // pixels does.
    bool takeWholeNext = false;

    void createWindow(const std::string& title, const RgbaImage& icon) override;
    Size desktopSize() const override { return desktop; }
    void showWindow(const Rect& bounds) override;
    void minimise() override;
    void destroyWindow() override;
    std::vector<DisplayMode> listModes() const override;
    bool enterFullScreen(const DisplayMode& mode) override;
    void present(const uint16_t* pixels, const std::vector<ScreenCopy>& copies, const std::vector<Rect>& dirty,
                 const CatchUp& catchUp) override;
    bool copiesInWindow() const override { return copiesShownOnly; }
    int64_t framePeriodUs() const override { return frameUs; }
    void setCursor(const RgbaImage& image, int hotX, int hotY) override;
    void setPointerVisible(bool visible) override;
};

}  // namespace zav

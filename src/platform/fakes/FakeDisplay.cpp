/*
 * A display for tests that records each call by name and accepts full screen only in chosen modes.
 * Once keepShown() has sized shown, present mirrors what a real window would show by applying
 * copies and then dirty rectangles.
 */
#include "platform/fakes/FakeDisplay.h"

#include <algorithm>

namespace zav {

void FakeDisplay::createWindow(const std::string& windowTitle, const RgbaImage& windowIcon) {
    calls.push_back("createWindow");
    windowCreated = true;
    title = windowTitle;
    icon = windowIcon;
}

void FakeDisplay::showWindow(const Rect& bounds) {
    calls.push_back("showWindow");
    windowShown = true;
    shownBounds = bounds;
}

void FakeDisplay::minimise() {
    calls.push_back("minimise");
    minimised = true;
}

void FakeDisplay::destroyWindow() {
    calls.push_back("destroyWindow");
    windowDestroyed = true;
    // Destroying the window also leaves full screen.
    fullScreen = false;
}

// listed replaces acceptedModes only when listedSet is true, so an empty list can be offered.
std::vector<DisplayMode> FakeDisplay::listModes() const { return listedSet ? listed : acceptedModes; }

bool FakeDisplay::enterFullScreen(const DisplayMode& mode) {
    calls.push_back("enterFullScreen");
    fullScreenAttempts.push_back(mode);
    // Every attempt is recorded, even a refused one. A refused mode clears fullScreen.
    fullScreen = std::find(acceptedModes.begin(), acceptedModes.end(), mode) != acceptedModes.end();
    return fullScreen;
}

void FakeDisplay::present(const uint16_t* pixels, const std::vector<ScreenCopy>& copies, const std::vector<Rect>& dirty,
                          const CatchUp& catchUp) {
    ++presents;
    lastCopies = copies;
    lastDirty = dirty;
    // Until keepShown() is called, present only counts the call and records its copies and dirty
    // rectangles.
    if (shown.empty()) return;
    if (takeWholeNext) {
        takeWholeNext = false;
        // The buffer may be behind its copies, so it is caught up before all of it is read.
        catchUpWith(catchUp);
        std::copy_n(pixels, shown.size(), shown.data());
        return;
    }
    // Copies are applied first, to what was shown. The dirty rectangles then overwrite from the
    // buffer, in the order present() promises.
    for (const ScreenCopy& copy : copies) applyCopy(shown.data(), copy);
    for (const Rect& rect : dirty)
        for (int y = rect.top; y < rect.bottom(); ++y) {
            // Each row starts at y * 640 + left: for rect {10, 20, 5, 2}, row offsets 12810 and
            // 13450.
            const size_t at = size_t(y) * ScreenWidth + rect.left;
            std::copy_n(pixels + at, rect.width, shown.data() + at);
        }
}

void FakeDisplay::setCursor(const RgbaImage& image, int, int) {
    calls.push_back("setCursor");
    cursor = image;
}

void FakeDisplay::setPointerVisible(bool visible) {
    calls.push_back(visible ? "pointerShown" : "pointerHidden");
    pointerVisible = visible;
}

}  // namespace zav

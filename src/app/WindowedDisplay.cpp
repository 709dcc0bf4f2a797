#include "app/WindowedDisplay.h"

#include <algorithm>

namespace zav {

namespace {

// 640 x 480 times the largest whole factor that fits (at least 1), centred, never left of or above
// the desktop's corner.
Rect windowedBounds(Size desktop) {
    const int factor = std::max(1, std::min(desktop.width / ScreenWidth, desktop.height / ScreenHeight));
    const int width = ScreenWidth * factor, height = ScreenHeight * factor;
    return {std::max(0, (desktop.width - width) / 2), std::max(0, (desktop.height - height) / 2), width, height};
}

}  // namespace

bool WindowedDisplay::enterFullScreen(const DisplayMode&) {
    entered_ = true;
    fitDesktop();
    return true;
}

void WindowedDisplay::fitDesktop() {
    if (entered_) display_.showWindow(windowedBounds(display_.desktopSize()));
}

}  // namespace zav

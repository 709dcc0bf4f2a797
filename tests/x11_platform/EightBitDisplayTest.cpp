#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "ShownPixels.h"
#include "XvfbServer.h"
#include "platform/sdl/SdlPlatform.h"
// Last: Xlib's macros would replace names in the headers above.
#include <X11/Xlib.h>

namespace zav {
namespace {

XvfbServer& server() {
    static XvfbServer server("640x480x8");
    return server;
}

int channel(uint32_t rgb, int shift) { return int(rgb >> shift & 0xFF); }

// On a display of 8-bit pixels the window shows the screen, each channel as near to the frame's
// as the pixel's bits for it allow: 3 bits for red and green (within half of 255 / 7), 2 for blue.
// SDL takes the visual of direct colours (a palette per channel) where one is offered, as Xvfb
// does, and the one of fixed colours where not (or where the user says so).
TEST(EightBitDisplay, TheWindowShowsTheFrameAsNearAsItsPixelsAllow) {
    ZAV_NEED_X_SERVER(server());
    setenv("DISPLAY", server().display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    ::Display* reader = XOpenDisplay(server().display().c_str());
    ASSERT_NE(reader, nullptr);
    const std::vector<uint16_t> frame = referenceFrame();
    std::vector<uint32_t> wanted(frame.size());
    SDL_ConvertPixels(ScreenWidth, ScreenHeight, SDL_PIXELFORMAT_RGB565, frame.data(), ScreenWidth * 2,
                      SDL_PIXELFORMAT_RGB888, wanted.data(), ScreenWidth * 4);

    for (const auto& [name, noDirectColour] : {std::pair("direct colours", "0"), std::pair("fixed colours", "1")}) {
        if (*noDirectColour == '1') setenv("SDL_VIDEO_X11_NODIRECTCOLOR", "1", 1);
        SdlVideoSession session;
        SdlWindowState window;
        SdlDisplay display(window);
        display.createWindow("Z.A.V - Korvath", RgbaImage{32, 32, std::vector<uint8_t>(32 * 32 * 4, 255)});
        ASSERT_TRUE(window.x11) << name;
        ASSERT_EQ(display.presentPath(), PresentPath::X11SharedMemory) << name;
        display.showWindow({0, 0, ScreenWidth, ScreenHeight});

        // The window is mapped, and its first frame reaches the server, a little later.
        auto farthest = [&](const std::vector<uint32_t>& shown, int shift) {
            int worst = shown.size() == wanted.size() ? 0 : 255;
            for (size_t i = 0; i < shown.size() && i < wanted.size(); ++i)
                worst = std::max(worst, std::abs(channel(shown[i], shift) - channel(wanted[i], shift)));
            return worst;
        };
        std::vector<uint32_t> shown;
        for (int i = 0; i < 200 && (shown.empty() || farthest(shown, 16) > 19); ++i) {
            display.present(frame.data(), {}, {{0, 0, ScreenWidth, ScreenHeight}}, {});
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            shown = shownPixels(reader, window.x11->window, {ScreenWidth, ScreenHeight});
        }
        EXPECT_LE(farthest(shown, 16), 19) << name << ": red";
        EXPECT_LE(farthest(shown, 8), 19) << name << ": green";
        EXPECT_LE(farthest(shown, 0), 43) << name << ": blue";
    }
    unsetenv("SDL_VIDEO_X11_NODIRECTCOLOR");
    XCloseDisplay(reader);
}

}  // namespace
}  // namespace zav

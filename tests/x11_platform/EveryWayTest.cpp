#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <thread>

#include "ShownPixels.h"
#include "XvfbServer.h"
#include "platform/sdl/SdlPlatform.h"
// Last: Xlib's macros would replace names in the headers above.
#include <X11/Xlib.h>

namespace zav {
namespace {

// One server of each depth for the test program, started when first asked for.
XvfbServer& serverOfDepth(int depth) {
    static std::map<int, std::unique_ptr<XvfbServer>> servers;
    std::unique_ptr<XvfbServer>& server = servers[depth];
    if (!server) server = std::make_unique<XvfbServer>("640x480x" + std::to_string(depth));
    return *server;
}

class EveryWay : public testing::TestWithParam<int> {};

// Every way of presenting gives the same pixels for the same frames: SDL's own colours for each
// 565 pixel, as the screen shows them with the window's palette installed. Xvfb gives SDL's
// windows a visual of direct colours, whose palette the disk sets evenly. Software GL draws a
// 16-bit window in colours of its own (a level off here and there): the renderer is compared at
// 24 bits, where it is the way left on Wayland; at 16 bits the disk takes the other two first.
TEST_P(EveryWay, ShowsTheReferenceFrameExactly) {
    XvfbServer& server = serverOfDepth(GetParam());
    ZAV_NEED_X_SERVER(server);
    setenv("DISPLAY", server.display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    ::Display* reader = XOpenDisplay(server.display().c_str());
    ASSERT_NE(reader, nullptr);
    // The reference frame, then one changed in many rectangles of odd widths (rows the server
    // pads), more than the shared memory's band holds at once, then all of that moved left by 2
    // and up by 3, copied, with what comes in drawn.
    std::vector<uint16_t> frame = referenceFrame();
    std::vector<uint16_t> changed = frame;
    std::vector<Rect> dirty;
    for (int i = 0; i < 48; ++i) {
        const Rect rect{(i * 97) % 500, (i * 61) % 420, 2 * (i % 50) + 41, 30 + i % 23};
        dirty.push_back(rect);
        for (int y = rect.top; y < rect.bottom(); ++y)
            for (int x = rect.left; x < rect.right(); ++x) changed[size_t(y) * ScreenWidth + x] ^= 0xFFFF;
    }
    const ScreenCopy moved{{2, 3, ScreenWidth - 2, ScreenHeight - 3}, -2, -3};
    const std::vector<Rect> comingIn{{ScreenWidth - 2, 0, 2, ScreenHeight - 3}, {0, ScreenHeight - 3, ScreenWidth, 3}};
    std::vector<uint16_t> next = changed;
    applyCopy(next.data(), moved);
    for (const Rect& r : comingIn)
        for (int y = r.top; y < r.bottom(); ++y)
            for (int x = r.left; x < r.right(); ++x) next[size_t(y) * ScreenWidth + x] = uint16_t(x * 977 + y * 31);
    auto wanted = [](const std::vector<uint16_t>& screen) {
        std::vector<uint32_t> pixels(screen.size());
        SDL_ConvertPixels(ScreenWidth, ScreenHeight, SDL_PIXELFORMAT_RGB565, screen.data(), ScreenWidth * 2,
                          SDL_PIXELFORMAT_RGB888, pixels.data(), ScreenWidth * 4);
        for (uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
        return pixels;
    };
    const struct {
        const char* name;
        const std::vector<uint16_t>& screen;
        std::vector<ScreenCopy> copies;
        std::vector<Rect> dirty;
        std::vector<uint32_t> wanted;
    } frames[] = {{"whole screen", frame, {}, {{0, 0, ScreenWidth, ScreenHeight}}, wanted(frame)},
                  {"many rectangles", changed, {}, dirty, wanted(changed)},
                  {"moved", next, {moved}, comingIn, wanted(next)}};

    const struct {
        const char* name;
        PresentPath path;
    } ways[] = {{"shared memory", PresentPath::X11SharedMemory},
                {"window surface", PresentPath::WindowSurface},
                {"any renderer", PresentPath::AnyRenderer}};
    for (const auto& way : ways) {
        if (way.path == PresentPath::AnyRenderer && GetParam() == 16) continue;
        SdlVideoSession session;
        SdlWindowState window;
        SdlDisplay display(window, {way.path});
        display.createWindow("Z.A.V - Korvath", RgbaImage{32, 32, std::vector<uint8_t>(32 * 32 * 4, 255)});
        ASSERT_EQ(display.presentPath(), way.path) << way.name;
        display.showWindow({0, 0, ScreenWidth, ScreenHeight});
        for (const auto& shownFrame : frames) {
            // The pixels differing, and the first of them.
            auto differing = [&](const std::vector<uint32_t>& shown) {
                const std::vector<uint32_t>& wanted = shownFrame.wanted;
                std::pair<size_t, size_t> found{shown.size() == wanted.size() ? 0 : wanted.size(), 0};
                for (size_t i = std::min(shown.size(), wanted.size()); i-- > 0;)
                    if (shown[i] != wanted[i]) ++found.first, found.second = i;
                return found;
            };
            // The window is mapped, and the frame reaches the server, a little later.
            std::vector<uint32_t> shown;
            // Once only where it copies: copied twice, it would be moved twice.
            if (!shownFrame.copies.empty())
                display.present(shownFrame.screen.data(), shownFrame.copies, shownFrame.dirty, {});
            for (int i = 0; i < 200 && differing(shown).first != 0; ++i) {
                if (shownFrame.copies.empty()) display.present(shownFrame.screen.data(), {}, shownFrame.dirty, {});
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                shown = shownPixels(reader, window.x11->window, {ScreenWidth, ScreenHeight});
            }
            ASSERT_EQ(shown.size(), shownFrame.wanted.size()) << way.name;
            const auto [count, first] = differing(shown);
            EXPECT_EQ(count, 0u) << way.name << ", " << shownFrame.name << ": first at " << first % ScreenWidth << ","
                                 << first / ScreenWidth << std::hex << ", shown " << shown[first] << ", wanted "
                                 << shownFrame.wanted[first];
        }
    }
    XCloseDisplay(reader);
}

INSTANTIATE_TEST_SUITE_P(Depths, EveryWay, testing::Values(16, 24),
                         [](const testing::TestParamInfo<int>& depth) { return std::to_string(depth.param) + "Bits"; });

}  // namespace
}  // namespace zav

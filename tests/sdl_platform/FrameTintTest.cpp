/*
 * Checks FrameTint, which hands back a pixel buffer where redrawn rectangles lean to red and copy
 * targets to blue, with every other pixel unchanged. Also checks debugging(), which reports
 * whether a name appears in the comma-separated ZAV_DEBUG setting.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ScopedEnvironment.h"
#include "platform/ScreenSize.h"
#include "platform/sdl/FrameTint.h"

namespace zav {
namespace {

// The 5-bit red and blue fields of an RGB565 pixel.
int red(uint16_t pixel) { return pixel >> 11; }
int blue(uint16_t pixel) { return pixel & 0x1F; }

// Redrawn rectangles lean to red, copies' targets to blue, the rest of the frame is as drawn.
TEST(FrameTintTest, TintsTheRedrawnAndTheCopiedRectanglesOnly) {
    // Red and blue are both 16 of 31 in this grey, so the test can see each move up or down.
    const uint16_t grey = 0x8410;
    const std::vector<uint16_t> screen(static_cast<size_t>(ScreenWidth) * ScreenHeight, grey);
    const Rect redrawn{10, 20, 4, 3};
    const ScreenCopy copy{{100, 100, 8, 2}, 0, -1};
    FrameTint tint;
    const uint16_t* shown = tint.tint(screen.data(), {copy}, {redrawn});
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x) {
            const uint16_t pixel = shown[y * ScreenWidth + x];
            if (redrawn.contains(x, y)) {
                ASSERT_GT(red(pixel), red(grey)) << x << "," << y;
                ASSERT_LT(blue(pixel), blue(grey)) << x << "," << y;
            } else if (copy.target().contains(x, y)) {
                ASSERT_GT(blue(pixel), blue(grey)) << x << "," << y;
                ASSERT_LT(red(pixel), red(grey)) << x << "," << y;
            } else {
                ASSERT_EQ(pixel, grey) << x << "," << y;
            }
        }
}

TEST(FrameTintTest, ZavDebugIsAListOfWhatToShow) {
    struct Case {
        const char* setting;
        bool rects;
    };
    // Only an exact comma-separated item matches. "rect" does not, and an unset or empty setting
    // gives false.
    for (const Case c : {Case{nullptr, false}, Case{"rects", true}, Case{"audio,rects", true},
                         Case{"rects,audio", true}, Case{"rect", false}, Case{"", false}}) {
        ScopedEnvironment setting("ZAV_DEBUG", c.setting);
        EXPECT_EQ(debugging("rects"), c.rects) << (c.setting ? c.setting : "unset");
    }
}

}  // namespace
}  // namespace zav

#include <gtest/gtest.h>

#include "platform/sdl/FramePeriod.h"
#include "platform/sdl/ScreenScaling.h"

namespace zav {
namespace {

TEST(ScreenScalingTest, LetterboxKeepsFourByThreeCentred) {
    const struct {
        Size output;
        Rect viewport;
    } cases[] = {
        {{640, 480}, {0, 0, 640, 480}},
        {{800, 600}, {0, 0, 800, 600}},
        {{1280, 1024}, {0, 32, 1280, 960}},
        {{1920, 1080}, {240, 0, 1440, 1080}},
        {{641, 480}, {0, 0, 640, 480}},
        {{320, 240}, {0, 0, 320, 240}},
        {{0, 0}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(letterbox(c.output), c.viewport) << c.output.width << "x" << c.output.height;
}

TEST(ScreenScalingTest, PointerMapsBackToTheScreen) {
    const Rect bars = letterbox({1280, 1024});  // 32-pixel bars above and below
    const Rect wide = letterbox({1920, 1080});  // 240-pixel bars left and right
    const struct {
        Rect viewport;
        int x, y;
        ScreenPoint screen;
    } cases[] = {
        {{0, 0, 640, 480}, 17, 300, {17, 300}},
        {{0, 0, 800, 600}, 799, 599, {639, 479}},
        {{0, 0, 800, 600}, 400, 300, {320, 240}},
        {bars, 0, 32, {0, 0}},
        {bars, 1279, 991, {639, 479}},
        {bars, 640, 10, {320, -11}},   // in the top bar: above the screen
        {bars, 640, 992, {320, 480}},  // in the bottom bar: below it
        {wide, 239, 0, {-1, 0}},
        {wide, 240 + 1439, 1079, {639, 479}},
    };
    for (const auto& c : cases) EXPECT_EQ(toScreenPoint(c.viewport, c.x, c.y), c.screen) << c.x << "," << c.y;
}

// The screens read for one output pixel: its tap's first pixel and, when mixed, the next.
bool reads(const ScreenTap& tap, int from, int to) {
    return (tap.first >= from && tap.first < to) || (tap.weight > 0 && tap.first + 1 >= from && tap.first + 1 < to);
}

// Every window pixel drawn from a changed screen pixel must be redrawn, and no other.
TEST(ScreenScalingTest, OutputRectCoversExactlyThePixelsDrawnFromTheScreenRect) {
    const Rect screenRects[] = {{0, 0, 640, 480}, {123, 439, 393, 41}, {1, 1, 1, 1}, {639, 0, 1, 480}};
    for (const Size output : {Size{640, 480}, Size{800, 600}, Size{1024, 768}, Size{1280, 1024}, Size{1366, 768},
                              Size{1920, 1080}, Size{3840, 2160}, Size{320, 240}}) {
        const Rect viewport = letterbox(output);
        for (const Rect& r : screenRects) {
            const Rect covered = toOutputRect(viewport, r);
            for (int x = viewport.left; x < viewport.right(); ++x)
                EXPECT_EQ(reads(sharpColumn(viewport, x), r.left, r.right()), x >= covered.left && x < covered.right())
                    << output.width << "x" << output.height << " column " << x;
            for (int y = viewport.top; y < viewport.bottom(); ++y)
                EXPECT_EQ(reads(sharpRow(viewport, y), r.top, r.bottom()), y >= covered.top && y < covered.bottom())
                    << output.width << "x" << output.height << " row " << y;
        }
    }
}

// Whole factors show nearest pixels only; otherwise each screen pixel shows unmixed over the
// whole factor's width less at most one output pixel, the mixing between neighbours spans one
// blown-up pixel (at most two output pixels), and the taps only move forward.
TEST(ScreenScalingTest, SharpTapsKeepPixelsWholeAndMixOnlyBetweenThem) {
    const struct {
        Size output;
        int factor;
    } cases[] = {{{640, 480}, 1},   {{1280, 1024}, 2}, {{1920, 1080}, 2}, {{2560, 1440}, 3},
                 {{3840, 2160}, 4}, {{800, 600}, 1},   {{1366, 768}, 1}};
    for (const auto& c : cases) {
        const Rect viewport = letterbox(c.output);
        ASSERT_EQ(wholeFactor(viewport), c.factor) << c.output.width << "x" << c.output.height;
        const bool whole = viewport.width == ScreenWidth * c.factor;
        std::vector<int> unmixed(ScreenWidth, 0);
        int mixedRun = 0;
        ScreenTap previous{0, 0};
        for (int x = viewport.left; x < viewport.right(); ++x) {
            const ScreenTap tap = sharpColumn(viewport, x);
            EXPECT_TRUE(tap.first > previous.first || (tap.first == previous.first && tap.weight >= previous.weight))
                << c.output.width << " column " << x;
            EXPECT_TRUE(tap.weight >= 0 && tap.weight < TapWeightOne);
            if (whole) {
                EXPECT_EQ(tap, (ScreenTap{(x - viewport.left) / c.factor, 0})) << c.output.width << " column " << x;
            }
            if (tap.weight == 0) ++unmixed[tap.first];
            mixedRun = tap.weight == 0 ? 0 : mixedRun + 1;
            if (c.factor > 1) {
                EXPECT_LE(mixedRun, 2) << c.output.width << " column " << x;
            }
            previous = tap;
        }
        for (int column = 0; c.factor > 1 && column < ScreenWidth; ++column)
            EXPECT_GE(unmixed[column], c.factor - 1) << c.output.width << " screen column " << column;
    }
}

// At 1920 x 1080 the screen (1440 wide) is doubled, then stretched by 1.125: worked by hand.
TEST(ScreenScalingTest, SharpTapsAtFullHd) {
    const Rect viewport = letterbox({1920, 1080});
    const struct {
        int x;
        ScreenTap tap;
    } cases[] = {
        {240, {0, 0}},   {241, {0, 0}}, {242, {0, 185}}, {243, {1, 0}},
        {244, {1, 128}}, {245, {2, 0}}, {246, {2, 71}},  {1679, {639, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(sharpColumn(viewport, c.x), c.tap) << "column " << c.x;
    EXPECT_EQ(sharpRow(viewport, 0), (ScreenTap{0, 0}));
    EXPECT_EQ(sharpRow(viewport, 2), (ScreenTap{0, 185}));
}

TEST(FramePeriodTest, WholeFramesNearestOneSixtieth) {
    const struct {
        int hz;
        int64_t us;
    } cases[] = {{0, 16667},   {60, 16667},  {59, 16949},  {50, 20000}, {75, 13333},
                 {120, 16667}, {144, 13889}, {165, 18182}, {240, 16667}};
    for (const auto& c : cases) EXPECT_EQ(framePeriodUsForRefresh(c.hz), c.us) << c.hz << " Hz";
}

}  // namespace
}  // namespace zav

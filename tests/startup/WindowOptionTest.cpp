/*
 * Tests how the program's arguments choose between full screen and a window, and how
 * WindowedDisplay answers the display-mode choice. It keeps the 640x480x16 mode without trying
 * full screen, and shows the window at the largest whole multiple of 640x480 that fits the
 * desktop, centred. After that it refits the window to later desktop sizes.
 */
#include <gtest/gtest.h>

#include "app/ProgramOptions.h"
#include "app/WindowedDisplay.h"
#include "platform/fakes/FakeDisplay.h"
#include "screen/DisplayModeChoice.h"

using namespace zav;

TEST(ProgramOptions, NothingIsFullScreenWindowIsAWindowTheRestIsRefused) {
    using Arguments = std::vector<std::string>;
    EXPECT_EQ(screenChoiceFrom({}), ScreenChoice::FullScreen);
    EXPECT_EQ(screenChoiceFrom({"--window"}), ScreenChoice::Window);
    // Only the exact single argument --window is accepted; other case, repeats, extra words or an
    // empty argument are refused.
    for (const Arguments& refused :
         {Arguments{"--help"}, Arguments{"window"}, Arguments{""}, Arguments{"--window", "--window"},
          Arguments{"--window", "extra"}, Arguments{"--WINDOW"}})
        EXPECT_EQ(screenChoiceFrom(refused), std::nullopt) << refused.size() << " " << refused[0];
}

struct WindowCase {
    const char* name;
    Size desktop;
    Rect window;
};

void PrintTo(const WindowCase& c, std::ostream* out) { *out << c.name; }

class WindowedDisplayTest : public testing::TestWithParam<WindowCase> {};

TEST_P(WindowedDisplayTest, TheFullScreenSwitchShowsTheLargestWholeMultipleCentredAndKeepsTheMode) {
    FakeDisplay display;
    display.desktop = GetParam().desktop;
    WindowedDisplay windowed(display);

    EXPECT_EQ(chooseDisplayMode(windowed), (DisplayMode{640, 480, 16}));
    EXPECT_EQ(display.shownBounds, GetParam().window);
    EXPECT_TRUE(display.fullScreenAttempts.empty());
    EXPECT_FALSE(display.fullScreen);
}

// For 1400x1050 the largest multiple is 2, since 1280x960 fits and 1920x1440 does not, centred at
// (1400-1280)/2 = 60 and (1050-960)/2 = 45. A desktop smaller than 640x480 still gets the single
// size at 0,0.
INSTANTIATE_TEST_SUITE_P(Desktops, WindowedDisplayTest,
                         testing::Values(WindowCase{"Exactly640x480", {640, 480}, {0, 0, 640, 480}},
                                         WindowCase{"Larger800x600", {800, 600}, {80, 60, 640, 480}},
                                         WindowCase{"Twice1400x1050", {1400, 1050}, {60, 45, 1280, 960}},
                                         WindowCase{"WideTwice1920x1080", {1920, 1080}, {320, 60, 1280, 960}},
                                         WindowCase{"ThreeTimes1920x1440", {1920, 1440}, {0, 0, 1920, 1440}},
                                         WindowCase{"Smaller600x400", {600, 400}, {0, 0, 640, 480}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowedDisplay, FittingToTheDesktopWaitsForTheSwitchThenFollowsTheDesktopsSize) {
    FakeDisplay display;
    display.desktop = {800, 600};
    WindowedDisplay windowed(display);
    windowed.fitDesktop();
    EXPECT_EQ(display.shownBounds, Rect{}) << "the window is shown by the disk, not by a resize before it";

    chooseDisplayMode(windowed);
    display.desktop = {1300, 2000};
    windowed.fitDesktop();
    // For 1300x2000 the width limits the multiple to 2: left (1300-1280)/2 = 10, top (2000-960)/2
    // = 520.
    EXPECT_EQ(display.shownBounds, (Rect{10, 520, 1280, 960}));
}

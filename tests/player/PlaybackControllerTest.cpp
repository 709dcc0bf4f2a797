/*
 * Tests the playback controller through the fixture's recording module library, which logs each
 * call as a string and can be set to fail at a chosen step. The tests check the theme's full start
 * sequence on the first show. They check that a failure at any step reports the library's text,
 * closes the library, gives the display back and ends the program. They also check how Mute stops
 * playback and later releases the device, and what happens when the display mode cannot be set or
 * the form is shown again.
 */
#include <gtest/gtest.h>

#include "DiskFixture.h"

using namespace zav;

namespace {

// The calls that start the theme, in order. In the fixture, load yields module 7 and play yields
// handle 9, as the first test checks.
const std::vector<std::string> ThemeStart = {
    "close", "startup", "init", "startBackgroundPlay 0", "load MUSICDAT/theme.zav", "play 7 1",
};

// breakIt sets one failure in the library. callsBeforeReport counts the start calls logged up to
// and including the failing one; init is the third call, so its count is 3.
struct FailingStep {
    const char* name;
    void (*breakIt)(RecordingModuleLibrary&);
    size_t callsBeforeReport;  // calls of the start sequence made before the failure is reported
};

// A close that fails once breaks the very first call, so only that close is logged before the
// error report.
const FailingStep FailingSteps[] = {
    {"close", [](RecordingModuleLibrary& l) { l.closeFailuresLeft = 1; }, 1},
    {"init", [](RecordingModuleLibrary& l) { l.initResult = false; }, 3},
    {"background", [](RecordingModuleLibrary& l) { l.backgroundResult = false; }, 4},
    {"load", [](RecordingModuleLibrary& l) { l.loadResult = 0; }, 5},
    {"play", [](RecordingModuleLibrary& l) { l.playResult = 0; }, 6},
};

}  // namespace

TEST(PlaybackController, ThemeStartsOnTheFirstShowWithTheWholeSequence) {
    DiskFixture disk;
    disk.start();
    EXPECT_EQ(disk.library.calls, ThemeStart);
    EXPECT_EQ(disk.player().PlaybackActive, 1);
    EXPECT_EQ(disk.player().CurrentModule, 7u);
    EXPECT_EQ(disk.player().CurrentPlayHandle, 9u);
    EXPECT_TRUE(disk.boxes.shown.empty());
}

TEST(PlaybackController, EachFailingStepShowsTheLibraryTextClosesAndEnds) {
    for (const FailingStep& step : FailingSteps) {
        SCOPED_TRACE(step.name);
        DiskFixture disk;
        step.breakIt(disk.library);
        disk.start();
        ASSERT_TRUE(disk.ended);
        // Expected log: the start sequence up to the failing call, then lastError, errorMessage
        // with the fixture's code 42, and a final close.
        std::vector<std::string> expected(ThemeStart.begin(), ThemeStart.begin() + step.callsBeforeReport);
        expected.insert(expected.end(), {"lastError", "errorMessage 42", "close"});
        EXPECT_EQ(disk.library.calls, expected);
        ASSERT_EQ(disk.boxes.shown.size(), 1u);
        EXPECT_EQ(disk.boxes.shown[0].text, "MIDAS error: no such module");
        EXPECT_EQ(disk.boxes.shown[0].caption, "Z.A.V - Korvath");
        EXPECT_EQ(disk.player().PlaybackActive, 0);
        EXPECT_TRUE(disk.display.windowDestroyed) << "the display is given back";
    }
}

TEST(PlaybackController, HandlesAreStoredBeforeTheyAreTested) {
    DiskFixture disk;
    // Play returning 0 still leaves CurrentModule at 7 and CurrentPlayHandle at 0, which shows
    // that each result is stored before it is tested.
    disk.library.playResult = 0;
    disk.start();
    EXPECT_EQ(disk.player().CurrentModule, 7u);
    EXPECT_EQ(disk.player().CurrentPlayHandle, 0u);
}

TEST(PlaybackController, EmptyOrMissingErrorTextGivesThePrefixAlone) {
    // A null and an empty library message both leave the "MIDAS error: " prefix alone.
    for (const char* message : {static_cast<const char*>(nullptr), ""}) {
        DiskFixture disk;
        disk.library.message = message;
        disk.library.loadResult = 0;
        disk.start();
        ASSERT_EQ(disk.boxes.shown.size(), 1u);
        EXPECT_EQ(disk.boxes.shown[0].text, "MIDAS error: ");
    }
}

TEST(PlaybackController, MuteStopsOnceAndMakesNoCallWhenNothingPlays) {
    DiskFixture disk;
    ASSERT_TRUE(disk.create());
    // Before anything has started, Mute makes no library call at all.
    disk.form().Mute2Click();  // before any start
    EXPECT_TRUE(disk.library.calls.empty());

    disk.start();
    disk.library.calls.clear();
    // Two mutes log a single stop of handle 9, because the second finds nothing playing. The
    // handles stay set.
    disk.form().Mute2Click();
    disk.form().Mute2Click();
    EXPECT_EQ(disk.library.calls, std::vector<std::string>{"stop 9"});
    EXPECT_EQ(disk.player().PlaybackActive, 0);
    EXPECT_EQ(disk.player().CurrentPlayHandle, 9u) << "mute keeps the handles";
}

// Two seconds after Mute the sound device goes, unless a song was picked in between.
TEST(PlaybackController, MutedTheDeviceIsReleasedAfterTwoSeconds) {
    DiskFixture disk;
    disk.start();
    disk.library.calls.clear();
    disk.form().Mute2Click();
    // At 1.9 s nothing is released; by 2.1 s the device is released, and five more seconds bring
    // no second release.
    disk.advanceUs(1'900'000);
    EXPECT_EQ(disk.library.count("releaseDevice"), 0);
    disk.advanceUs(200'000);
    EXPECT_EQ(disk.library.count("releaseDevice"), 1);
    disk.advanceUs(5'000'000);
    EXPECT_EQ(disk.library.count("releaseDevice"), 1) << "once";

    // This Mute finds nothing playing. The StartModule that follows keeps the device past the two
    // seconds.
    disk.form().Mute2Click();
    disk.player().StartModule(ThemeFile);
    disk.library.calls.clear();
    disk.advanceUs(3'000'000);
    EXPECT_EQ(disk.library.count("releaseDevice"), 0) << "a song plays";
}

TEST(PlaybackController, FailingStopEndsTheProgram) {
    DiskFixture disk;
    disk.start();
    disk.library.stopResult = false;
    disk.library.calls.clear();
    disk.advanceUs(0);
    // Mute must end the program by throwing ProgramEnd; the log then shows the failed stop, the
    // error report and a close.
    try {
        disk.form().Mute2Click();
        FAIL() << "a failing stop must end the program";
    } catch (const ProgramEnd&) {}
    EXPECT_EQ(disk.library.calls, (std::vector<std::string>{"stop 9", "lastError", "errorMessage 42", "close"}));
}

TEST(PlaybackController, NoThemeWhenTheDisplayCannotBeSwitchedButSongsStillPlay) {
    DiskFixture disk;
    // With only 320x200 in 16 bits accepted, the 640x480 switch fails: no library call, one Stop
    // box, and the program goes on.
    disk.display.acceptedModes = {{320, 200, 16}};
    disk.start();
    EXPECT_TRUE(disk.library.calls.empty());
    ASSERT_EQ(disk.boxes.shown.size(), 1u);
    EXPECT_EQ(disk.boxes.shown[0].text, "Nelze změnit rozlišení (640x480 16bit)");
    EXPECT_EQ(disk.boxes.shown[0].icon, MessageIcon::Stop);
    EXPECT_FALSE(disk.ended);

    // A song picked afterwards still loads and plays.
    disk.form().Clouds2Click();
    EXPECT_EQ(disk.library.count("load MUSICDAT/clouds.zav"), 1);
    EXPECT_EQ(disk.player().PlaybackActive, 1);
}

TEST(PlaybackController, ASecondShowStartsNothing) {
    DiskFixture disk;
    disk.start();
    // Showing the form again loads no second theme and makes no second full-screen attempt.
    disk.form().show();
    EXPECT_EQ(disk.library.count("load MUSICDAT/theme.zav"), 1);
    EXPECT_EQ(disk.display.fullScreenAttempts.size(), 1u);
}

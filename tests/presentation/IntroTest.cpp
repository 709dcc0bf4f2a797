/*
 * Drives a DiskFixture through virtual time and checks the intro tick by tick. The matrix picture
 * rises 5 pixels per short tick from 640 to -480. The timer then counts resting ticks every 100 ms
 * and, at set counts, shows the logo, the loading backdrop and finally the menu with the pointer.
 * afterTick models the expected matrix top and count, and introTickUs gives each tick's virtual
 * time. Further cases cover decoding pictures ahead of use, a rise that is no whole number of
 * steps, and Escape skipping to the backdrop from any phase.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ScreenState.h"

using namespace zav;

namespace {

// Expected matrix top and IntroTicks at one moment, as computed by afterTick.
struct IntroPosition {
    int matrixTop;
    int introTicks;
};

// Where the matrix and the count stand after the n-th tick: 224 rising ticks of 5 pixels from
// 640, then the resting ticks are counted.
IntroPosition afterTick(int n) {
    // Tick 224 lands exactly on 640 - 5 * 224 = -480, so the count stays 0 through the whole rise;
    // n = 0 gives the start, 640.
    if (n <= 224) return {640 - 5 * n, 0};
    // From tick 225 the top stays at -480 and the count grows by one per tick, so tick 306 gives
    // 82.
    return {-480, n - 224};
}

}  // namespace

// Checks each of the 306 ticks up to the menu at both edges: one microsecond early nothing has
// changed yet, and at its exact time the tick has acted.
TEST(Intro, EveryTickComesWhenDueAndNotBefore) {
    DiskFixture disk;
    disk.start();
    const TFormZAV& f = disk.form();
    for (int n = 1; n <= 306; ++n) {
        // The last microsecond before tick n must still show the state after tick n - 1.
        disk.advanceToUs(introTickUs(n) - 1);
        const IntroPosition before = afterTick(n - 1);
        ASSERT_EQ(f.Matrix->top(), before.matrixTop) << "just before tick " << n;
        ASSERT_EQ(f.IntroTicks, before.introTicks) << "just before tick " << n;
        disk.advanceToUs(introTickUs(n));
        const IntroPosition after = afterTick(n);
        ASSERT_EQ(f.Matrix->top(), after.matrixTop) << "tick " << n;
        ASSERT_EQ(f.IntroTicks, after.introTicks) << "tick " << n;
    }
}

TEST(Intro, WhatChangesOnTheTicksThatAct) {
    // A pointerCount of -1 stands for the pointer not yet shown; any count of 0 or more must also
    // mean the display shows it, as the last check of each row tests.
    struct Row {
        int tick;
        int interval;
        bool matrix, logo, menu, introPanel, introTimer, stripTimer;
        int pointerCount;
    } rows[] = {
        {224, 1, true, false, true, true, true, false, -1},    // lands on the stop position only
        {225, 100, true, false, true, true, true, false, -1},  // first resting tick
        {226, 100, true, false, true, true, true, false, -1},
        {253, 100, true, false, true, true, true, false, -1},
        {254, 100, false, true, true, true, true, false, -1},  // logo
        {288, 100, false, true, true, true, true, false, -1},
        {289, 100, false, true, false, true, true, false, -1},  // loading backdrop
        {305, 100, false, true, false, true, true, false, -1},
        {306, 100, false, true, true, false, false, true, 0},  // menu
    };
    DiskFixture disk;
    disk.start();
    const TFormZAV& f = disk.form();
    // The rows ascend, so one fixture moves forward through them instead of restarting for each
    // row.
    for (const Row& r : rows) {
        disk.advanceToUs(introTickUs(r.tick));
        SCOPED_TRACE("tick " + std::to_string(r.tick));
        EXPECT_EQ(f.TimerIntro->interval(), r.interval);
        EXPECT_EQ(f.Matrix->visible(), r.matrix);
        EXPECT_EQ(f.Logo->visible(), r.logo);
        EXPECT_EQ(f.PanelMenu->visible(), r.menu);
        EXPECT_EQ(f.PanelIntro->visible(), r.introPanel);
        EXPECT_EQ(f.TimerIntro->enabled(), r.introTimer);
        EXPECT_EQ(f.TimerScrollText->enabled(), r.stripTimer);
        EXPECT_EQ(disk.application().pointer().count(), r.pointerCount);
        EXPECT_EQ(disk.display.pointerVisible, r.pointerCount >= 0);
    }
}

// The matrix and the logo are never held beside the menu's pictures, nor each other but for the
// wait before the logo shows.
TEST(Intro, EachPictureIsDecodedAheadOfItsShowingAndLetGoOnceGone) {
    // The logo must not be decoded while the matrix still rises and must be decoded once the rest
    // begins, and the matrix is released by the tick that shows the logo.
    DiskFixture disk;
    disk.start();
    const TFormZAV& f = disk.form();
    // Taken now, before the sequence lets them go, so the later checks look at these same
    // pictures.
    const std::vector<Picture> matrix{f.Matrix->picture()}, logo{f.Logo->picture()};
    disk.advanceToUs(introTickUs(224));
    EXPECT_TRUE(noneHeld(logo)) << "the matrix still rising";
    disk.advanceToUs(introTickUs(225));
    EXPECT_TRUE(decodedAhead(logo)) << "the matrix resting";
    // LogoTick and BackdropTick count resting ticks, so they are added to the 224 rising ticks.
    disk.advanceToUs(introTickUs(224 + IntroSequence::LogoTick));
    EXPECT_TRUE(f.Logo->visible());
    EXPECT_TRUE(noneHeld(matrix));
    disk.advanceToUs(introTickUs(224 + IntroSequence::BackdropTick));
    // By the backdrop every intro picture is released and every menu picture has been decoded.
    EXPECT_TRUE(noneHeld(f.introPictures()));
    EXPECT_TRUE(decodedAhead(f.menuPictures()));
}

// A further minute after reaching the menu shows the intro stays over: the count stays at 82, its
// timer and panel stay off, and the pointer was shown exactly once.
TEST(Intro, EndsForGoodAndShowsThePointerOnce) {
    DiskFixture disk;
    disk.startInMenu();
    disk.advanceMs(60'000);
    const TFormZAV& f = disk.form();
    EXPECT_FALSE(f.TimerIntro->enabled());
    EXPECT_EQ(f.IntroTicks, 82);
    EXPECT_FALSE(f.PanelIntro->visible());
    EXPECT_EQ(disk.application().pointer().count(), 0);
    EXPECT_EQ(std::count(disk.display.calls.begin(), disk.display.calls.end(), "pointerShown"), 1);
    EXPECT_TRUE(shownHighlights(f).empty()) << "no entry lit before the first hover";
}

TEST(Intro, APictureRisingNoWholeNumberOfStepsStillRestsAndEnds) {
    DiskFixture disk;
    disk.start();
    TFormZAV& f = disk.form();
    // 963 pixels high: the rise from 640 to -481 is 1121 pixels, not a multiple of the 5-pixel step.
    const Rect bounds = f.Matrix->bounds();
    // Only the height changes; with 5-pixel steps, 225 steps would reach 640 - 1125 = -485, so the
    // top has to stop at -481 rather than overshoot.
    f.Matrix->setBounds({bounds.left, bounds.top, bounds.width, 963});
    disk.advanceMs(60'000);
    EXPECT_EQ(f.Matrix->top(), -481);
    // The rest and the menu still follow, with the same final count of 82.
    EXPECT_EQ(f.IntroTicks, 82);
    EXPECT_FALSE(f.PanelIntro->visible());
}

// Escape released at `keyUs` in each phase: the backdrop at once, the menu 1.7 s after the
// intro timer's next tick, the logo never shown when it had not been yet.
TEST(Intro, EscapeSkipsToTheBackdropInEveryPhase) {
    // keyUs is when Escape is released; nextTickUs is the first intro tick after it, from which
    // the 1.7 s wait is measured.
    struct Case {
        const char* phase;
        int64_t keyUs;
        int64_t nextTickUs;
        bool logoShown;
    } cases[] = {
        {"before the first tick", 0, introTickUs(1), false},
        {"rise", introTickUs(100) + 5'000, introTickUs(101), false},
        {"last rising tick", introTickUs(224) + 5'000, introTickUs(225), false},
        {"rest", introTickUs(230) + 50'000, introTickUs(231), false},
        {"logo", introTickUs(260) + 50'000, introTickUs(261), true},
        {"backdrop", introTickUs(295) + 50'000, introTickUs(296), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        DiskFixture disk;
        disk.start();
        const TFormZAV& f = disk.form();
        disk.advanceToUs(c.keyUs);
        disk.keyUp(KeyEscape);
        EXPECT_FALSE(f.PanelMenu->visible()) << "backdrop at once";
        // Escape puts the matrix at its resting top and the count at 64, whatever phase it came
        // in.
        EXPECT_EQ(f.Matrix->top(), -480);
        EXPECT_EQ(f.IntroTicks, 64);

        // 64, plus one at the next tick, plus 17 ticks of 100 ms in 1.7 s, gives 82, the menu
        // count; one microsecond earlier the count is 81.
        const int64_t menuUs = c.nextTickUs + 1'700'000;
        disk.advanceToUs(menuUs - 1);
        EXPECT_FALSE(f.PanelMenu->visible());
        EXPECT_EQ(f.IntroTicks, 81);
        // Even when Escape comes during the rise, where ticks are short, the wait runs at 100 ms.
        EXPECT_EQ(f.TimerIntro->interval(), 100);
        disk.advanceToUs(menuUs);
        EXPECT_TRUE(f.PanelMenu->visible());
        EXPECT_FALSE(f.PanelIntro->visible());
        EXPECT_FALSE(f.TimerIntro->enabled());
        EXPECT_TRUE(f.TimerScrollText->enabled());
        // The logo stays hidden if Escape came before it had been shown.
        EXPECT_EQ(f.Logo->visible(), c.logoShown);
        EXPECT_EQ(disk.application().pointer().count(), 0);
        EXPECT_TRUE(disk.display.pointerVisible);
    }
}

// Each Escape on the backdrop sets the count back to 64; a key every second adds 10 ticks,
// reaching at most 74, so the menu never comes in between.
TEST(Intro, RepeatedEscapeOnTheBackdropRestartsTheWait) {
    DiskFixture disk;
    disk.start();
    const TFormZAV& f = disk.form();
    int64_t keyUs = introTickUs(290) + 50'000;
    for (int i = 0; i < 3; ++i, keyUs += 1'000'000) {
        disk.advanceToUs(keyUs);
        ASSERT_FALSE(f.PanelMenu->visible());
        disk.keyUp(KeyEscape);
        EXPECT_EQ(f.IntroTicks, 64);
    }
    // Undoes the loop's last step, so keyUs is the time of the third key.
    keyUs -= 1'000'000;
    const int64_t menuUs = keyUs + 50'000 + 1'700'000;  // the next 100 ms tick, then 17 more
    disk.advanceToUs(menuUs - 1);
    EXPECT_FALSE(f.PanelMenu->visible());
    disk.advanceToUs(menuUs);
    EXPECT_TRUE(f.PanelMenu->visible());
    EXPECT_EQ(disk.application().pointer().count(), 0);
}

// Once the intro has ended, Escape changes nothing that snapshot records.
TEST(Intro, EscapeAfterTheEndDoesNothing) {
    DiskFixture disk;
    disk.startInMenu();
    const std::string before = snapshot(disk.form());
    disk.keyUp(KeyEscape);
    EXPECT_EQ(snapshot(disk.form()), before);
}

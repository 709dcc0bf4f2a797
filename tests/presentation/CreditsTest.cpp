/*
 * Tests the credits screen reached from the menu: the 1.5-second transition each way with the
 * loading backdrop between, the rising credits roll and its restart, the inputs that go back to
 * the menu, and which large pictures are held at each moment. The fixture starts the program in
 * the menu. Its helpers click the credits entry, open the credits screen, and tell from panel
 * visibility and timer states whether the credits or the menu is fully showing.
 */
#include <gtest/gtest.h>

#include "ScreenState.h"

using namespace zav;

namespace {

// A transition takes 1.5 s; several tests check that nothing has switched one microsecond earlier.
constexpr int64_t TransitionUs = 1'500'000;
constexpr int RollRestartTop = 302;  // the frame's height plus 5

struct CreditsTest : ::testing::Test {
    DiskFixture disk;
    TFormZAV* f = nullptr;

    void SetUp() override {
        disk.startInMenu();
        f = &disk.form();
    }
    void clickCredits() {
        // The pointer moves over the entry before clicking, so the entry is lit as it would be for
        // a user.
        const MenuPoint& p = MenuPoints[12];
        disk.move(p.x, p.y);
        disk.click(p.x, p.y);
    }
    // From the menu to the credits screen; returns when it shows.
    void openCredits() {
        clickCredits();
        disk.advanceUs(TransitionUs);
        // The roll's timer running marks arrival on the credits screen.
        ASSERT_TRUE(f->TimerTitulky->enabled());
    }
    bool onCredits() const {
        // The credits are shown over the menu panel, so the menu panel must be visible too.
        return f->PanelMenu->visible() && f->PanelCredits->visible() && f->TimerTitulky->enabled();
    }
    bool inMenu() const {
        // Back in the menu the strip is shown and scrolling, and the transition timer is off.
        return f->PanelMenu->visible() && !f->PanelCredits->visible() && f->PanelSTextem->visible() &&
               f->TimerScrollText->enabled() && !f->TimerScreen->enabled();
    }
};

}  // namespace

// The intro's, the menu's and the credits' large pictures are never held all at once: each
// screen's are let go when it is left and decoded ahead, on the decoding thread, when it comes.
TEST_F(CreditsTest, OnlyTheLargePicturesOfTheScreenShownOrComingAreHeld) {
    // At start-up the intro's pictures are already gone and the menu's are decoded ahead.
    EXPECT_TRUE(noneHeld(f->introPictures()));
    EXPECT_TRUE(decodedAhead(f->menuPictures()));
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        clickCredits();
        // Leaving the menu lets its pictures go at once, while the credits' pictures are decoded
        // ahead for the coming screen.
        EXPECT_TRUE(noneHeld(f->menuPictures()));
        EXPECT_TRUE(decodedAhead(f->creditsPictures()));
        disk.advanceUs(TransitionUs);
        disk.click(100, 100);
        EXPECT_TRUE(noneHeld(f->creditsPictures()));
        EXPECT_TRUE(decodedAhead(f->menuPictures()));
        disk.advanceUs(TransitionUs);
        ASSERT_TRUE(inMenu());
    }
}

TEST_F(CreditsTest, ThereAndBackTakeOneAndAHalfSecondsEachEveryVisit) {
    for (int visit = 1; visit <= 3; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        clickCredits();
        // During the transition only the loading backdrop shows: the menu panel is hidden, the
        // strip is stopped and the credits panel is disabled.
        EXPECT_FALSE(f->PanelMenu->visible()) << "loading backdrop";
        EXPECT_FALSE(f->PanelSTextem->visible());
        EXPECT_FALSE(f->TimerScrollText->enabled());
        EXPECT_FALSE(f->PanelCredits->enabled());
        disk.advanceUs(TransitionUs - 1);
        // The count starts again with each transition. Two ticks are counted just before arrival,
        // and three by the end of the way back.
        EXPECT_EQ(f->TransitionTicks, 2);
        EXPECT_FALSE(f->PanelMenu->visible());
        disk.advanceUs(1);
        EXPECT_TRUE(onCredits());
        EXPECT_TRUE(f->PanelCredits->enabled());
        EXPECT_FALSE(f->TimerScreen->enabled());
        // On arrival the credits panel is moved to fill the 640x480 screen.
        EXPECT_EQ(f->PanelCredits->bounds(), (Rect{0, 0, 640, 480}));

        disk.advanceMs(2'000);
        disk.click(100, 100);
        EXPECT_FALSE(f->PanelMenu->visible());
        EXPECT_FALSE(f->PanelCredits->visible());
        EXPECT_FALSE(f->TimerTitulky->enabled());
        disk.advanceUs(TransitionUs - 1);
        EXPECT_FALSE(f->PanelMenu->visible());
        disk.advanceUs(1);
        EXPECT_TRUE(inMenu());
        EXPECT_EQ(f->TransitionTicks, 3);
        // The clicked entry stays the only lit title after the return.
        EXPECT_EQ(shownHighlights(*f), std::vector<std::string>{"Credits2"});
        disk.advanceMs(5'000);
        EXPECT_EQ(f->TransitionTicks, 3) << "the transition timer stays off";
    }
}

TEST_F(CreditsTest, PanelCreditsKeepsItsStoredBoundsUntilFirstShown) {
    // Until first shown, the panel keeps the bounds it was stored with, which lie below and wider
    // than the screen.
    EXPECT_EQ(f->PanelCredits->bounds(), (Rect{0, 1000, 800, 553}));
    clickCredits();
    disk.advanceUs(TransitionUs - 1);
    EXPECT_EQ(f->PanelCredits->bounds(), (Rect{0, 1000, 800, 553}));
    disk.advanceUs(1);
    EXPECT_EQ(f->PanelCredits->bounds(), (Rect{0, 0, 640, 480}));
    EXPECT_EQ(f->Credits->bounds(), (Rect{0, 0, 640, 480}));
}

TEST_F(CreditsTest, TheStripPausesAndContinuesFromWhereItStopped) {
    // The strip is stopped at a position taken 1234 ticks in. After the round trip it holds the
    // same left and passes, and one more tick moves it 2 pixels left.
    disk.ticks(1234);
    const int left = f->ScrollText->left();
    const uint8_t passes = f->StripPasses;
    openCredits();
    disk.advanceMs(10'000);
    disk.keyUp(KeyEscape);
    disk.advanceUs(TransitionUs);
    ASSERT_TRUE(inMenu());
    EXPECT_EQ(f->ScrollText->left(), left);
    EXPECT_EQ(f->StripPasses, passes);
    disk.ticks(1);
    EXPECT_EQ(f->ScrollText->left(), left - 2);
}

TEST_F(CreditsTest, AClickAnywhereOnTheCreditsScreenGoesBack) {
    struct Case {
        const char* on;
        int x, y;
    } cases[] = {{"Titulky", 400, 300}, {"TitulkyPanel", 350, 200}, {"Credits", 100, 100}, {"Credits", 639, 479}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.on);
        openCredits();
        disk.ticks(200);  // the roll is well inside its frame
        // The click point must lie in the control's visible screen area, or the case would test a
        // different control.
        ASSERT_TRUE(f->findControl(c.on)->visibleScreenRect().contains(c.x, c.y));
        disk.move(c.x, c.y);
        disk.click(c.x, c.y);
        EXPECT_FALSE(f->PanelMenu->visible());
        // The click starts the way back at once.
        EXPECT_EQ(f->CreditsOpening, 0);
        disk.advanceUs(TransitionUs);
        EXPECT_TRUE(inMenu());
    }
}

TEST_F(CreditsTest, EscapeGoesBackFromTheCreditsScreenAndNothingDuringTransitions) {
    clickCredits();
    // At 0.7 s into the transition Escape changes nothing, and arrival still comes at 1.5 s.
    disk.advanceMs(700);
    std::string before = snapshot(*f);
    disk.keyUp(KeyEscape);
    EXPECT_EQ(snapshot(*f), before);
    disk.advanceMs(800);
    ASSERT_TRUE(onCredits()) << "on time despite the key";

    // On the credits screen Escape goes back. One second into the way back it is ignored, and the
    // menu comes at 1.5 s.
    disk.keyUp(KeyEscape);
    EXPECT_FALSE(f->PanelMenu->visible());
    EXPECT_FALSE(f->TimerTitulky->enabled());
    disk.advanceMs(1'000);
    before = snapshot(*f);
    disk.keyUp(KeyEscape);
    EXPECT_EQ(snapshot(*f), before);
    disk.advanceMs(500);
    EXPECT_TRUE(inMenu());
}

TEST_F(CreditsTest, TheRollRisesAndRestartsOnTheTickAfterReachingItsHeight) {
    openCredits();
    // The roll starts at 302 and rises 1 pixel per tick, so 6 ticks give 296 and 1448 ticks give
    // -1146. The next tick puts it back at 302 instead of -1147, which makes a cycle of 1449
    // ticks.
    EXPECT_EQ(f->Titulky->top(), RollRestartTop);
    disk.ticks(6);
    EXPECT_EQ(f->Titulky->top(), 296);
    disk.ticks(1448 - 6);
    EXPECT_EQ(f->Titulky->top(), -1146);
    disk.ticks(1);
    EXPECT_EQ(f->Titulky->top(), RollRestartTop);
    disk.ticks(1449);
    EXPECT_EQ(f->Titulky->top(), RollRestartTop) << "a full cycle is 1449 ticks";
}

TEST_F(CreditsTest, EveryVisitStartsTheRollFromItsRestartPosition) {
    // Whether the roll was left early, midway or at its last step before restart, the next visit
    // starts it at 302.
    for (int ticksOnScreen : {100, 700, 1448}) {
        openCredits();
        EXPECT_EQ(f->Titulky->top(), RollRestartTop);
        disk.ticks(ticksOnScreen);
        disk.click(100, 100);
        disk.advanceUs(TransitionUs);
        ASSERT_TRUE(inMenu());
    }
}

TEST_F(CreditsTest, ADoubleClickOnTheCreditsScreenStartsOneTransition) {
    openCredits();
    // A click followed by a double-down and a release starts one transition only, which arrives on
    // time.
    disk.click(100, 100);
    disk.send({InputKind::MouseDoubleDown, 100, 100, 0});
    disk.send({InputKind::MouseUp, 100, 100, 0});
    disk.advanceUs(TransitionUs - 1);
    EXPECT_FALSE(f->PanelMenu->visible());
    disk.advanceUs(1);
    EXPECT_TRUE(inMenu());
}

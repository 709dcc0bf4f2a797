/*
 * Pairs a table of screen states, each reached on a fresh DiskFixture by its own function, with
 * what Escape and F10 must do there, then checks every route to closing. The library fake counts
 * its "close" calls and can be set to fail. The fake display and message boxes record what the
 * program did, and events can be queued so that a close request arrives while a modal box is up. A
 * successful close minimises and terminates; a failed one shows a box and ends the program without
 * minimising or a quit request.
 */
#include <gtest/gtest.h>

#include "ScreenState.h"

using namespace zav;

namespace {

// The three outcomes of Escape that EscapeInEveryScreenState knows how to check.
enum class EscapeEffect { SkipsIntro, Nothing, LeavesCredits };

// reach brings a new fixture from nothing into the named state; escape tells what Escape must do
// there.
struct ScreenStateCase {
    const char* name;
    void (*reach)(DiskFixture&);
    EscapeEffect escape;
};

// The move comes first because a click acts only on the lit highlight, and the hover lights the
// entry at this point.
void clickCredits(DiskFixture& disk) {
    disk.move(5, 380);
    disk.click(5, 380);
}

const ScreenStateCase States[] = {
    {"intro, rising",
     [](DiskFixture& d) {
         d.start();
         // 50 short ticks lie well inside the 224-tick rise.
         d.ticks(50);
     },
     EscapeEffect::SkipsIntro},
    {"intro, logo",
     [](DiskFixture& d) {
         d.start();
         // Tick 270 lies between the logo at 254 and the backdrop at 289.
         d.advanceToUs(introTickUs(270));
     },
     EscapeEffect::SkipsIntro},
    {"loading backdrop",
     [](DiskFixture& d) {
         d.start();
         // Tick 295 lies within the backdrop, which lasts until the menu at tick 306.
         d.advanceToUs(introTickUs(295));
     },
     EscapeEffect::SkipsIntro},
    {"menu", [](DiskFixture& d) { d.startInMenu(); }, EscapeEffect::Nothing},
    {"to the credits",
     [](DiskFixture& d) {
         d.startInMenu();
         clickCredits(d);
         // 700 ms after the click the credits are still on their way in, where Escape does
         // nothing.
         d.advanceMs(700);
     },
     EscapeEffect::Nothing},
    {"credits",
     [](DiskFixture& d) {
         d.startInMenu();
         clickCredits(d);
         // After 2 s the credits are fully up, where Escape leaves them.
         d.advanceMs(2'000);
     },
     EscapeEffect::LeavesCredits},
    {"back to the menu",
     [](DiskFixture& d) {
         d.startInMenu();
         clickCredits(d);
         d.advanceMs(2'000);
         // A click anywhere on the credits starts the way back, which 1.2 s later is still under
         // way.
         d.click(100, 100);
         d.advanceMs(1'200);
     },
     EscapeEffect::Nothing},
};

}  // namespace

// Each state is reached on its own fixture, so no case sees what an earlier one left behind.
TEST(Keyboard, EscapeInEveryScreenState) {
    for (const ScreenStateCase& s : States) {
        SCOPED_TRACE(s.name);
        DiskFixture disk;
        s.reach(disk);
        const TFormZAV& f = disk.form();
        const std::string before = snapshot(f);
        disk.keyUp(KeyEscape);
        switch (s.escape) {
        case EscapeEffect::SkipsIntro:
            EXPECT_FALSE(f.PanelMenu->visible());
            EXPECT_EQ(f.IntroTicks, 64);
            EXPECT_EQ(f.Matrix->top(), -480);
            break;
        // Doing nothing means every field that snapshot records is unchanged.
        case EscapeEffect::Nothing:
            EXPECT_EQ(snapshot(f), before);
            break;
        // Leaving the credits stops their timer, starts the screen timer and resets the opening
        // count, with the menu still hidden.
        case EscapeEffect::LeavesCredits:
            EXPECT_FALSE(f.PanelMenu->visible());
            EXPECT_FALSE(f.TimerTitulky->enabled());
            EXPECT_TRUE(f.TimerScreen->enabled());
            EXPECT_EQ(f.CreditsOpening, 0);
            break;
        }
        // Escape must not end the program in any of the states.
        EXPECT_FALSE(disk.application().terminated());
    }
}

// From every state F10 must close the library exactly once, minimise, terminate, leave the pointer
// count alone and show no box.
TEST(Keyboard, F10ClosesInEveryScreenState) {
    for (const ScreenStateCase& s : States) {
        SCOPED_TRACE(s.name);
        DiskFixture disk;
        s.reach(disk);
        const int closesBefore = disk.library.count("close");
        const int pointerBefore = disk.application().pointer().count();
        disk.keyUp(KeyF10);
        EXPECT_EQ(disk.library.count("close") - closesBefore, 1);
        EXPECT_TRUE(disk.application().minimized());
        EXPECT_TRUE(disk.display.minimised);
        EXPECT_EQ(disk.form().windowState(), WindowState::Minimized);
        EXPECT_TRUE(disk.application().terminated());
        EXPECT_EQ(disk.application().pointer().count(), pointerBefore) << "the pointer is left as it was";
        EXPECT_TRUE(disk.boxes.shown.empty());
        // A further second of virtual time adds no close, which shows the program's loop has
        // stopped.
        disk.advanceMs(1'000);
        EXPECT_EQ(disk.library.count("close") - closesBefore, 1) << "the loop has ended";
    }
}

// F10, the Quit entry and a close message must each lead to one library close, a minimised window
// and termination.
TEST(Closing, EveryCloseRequestShutsTheLibraryDownOnce) {
    struct Case {
        const char* how;
        void (*request)(DiskFixture&);
    } cases[] = {
        {"F10", [](DiskFixture& d) { d.keyUp(KeyF10); }},
        {"Quit entry",
         [](DiskFixture& d) {
             // The move to row 465 lights Quit, whose hover rows are 448 to 479; the click at row
             // 445 still counts as Quit because clicks go to the lit highlight's rectangle.
             d.move(5, 465);
             d.click(5, 445);
         }},
        {"close message",
         [](DiskFixture& d) {
             // A raw close request with no position or key.
             d.send({InputKind::CloseRequest, 0, 0, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        DiskFixture disk;
        disk.startInMenu();
        const int closesBefore = disk.library.count("close");
        c.request(disk);
        EXPECT_EQ(disk.library.count("close") - closesBefore, 1);
        EXPECT_TRUE(disk.application().minimized());
        EXPECT_EQ(disk.form().windowState(), WindowState::Minimized);
        EXPECT_TRUE(disk.application().terminated());
    }
}

TEST(Closing, WhileASongPlaysAndAfterMute) {
    for (bool muted : {false, true}) {
        SCOPED_TRACE(muted ? "after Mute" : "while a song plays");
        DiskFixture disk;
        disk.startInMenu();
        // This point lights and then plays the Psycho entry, so a song is running before the
        // close.
        disk.move(430, 248);
        disk.click(430, 248);
        ASSERT_TRUE(disk.library.playing);
        if (muted) {
            // The Mute entry stops the song, and its stop call must be the library's last.
            disk.move(5, 425);
            disk.click(5, 425);
            EXPECT_EQ(disk.library.calls.back(), "stop 9");
            EXPECT_FALSE(disk.library.playing);
        }
        const int closesBefore = disk.library.count("close");
        disk.keyUp(KeyF10);
        EXPECT_EQ(disk.library.count("close") - closesBefore, 1);
        EXPECT_FALSE(disk.library.playing);
        EXPECT_TRUE(disk.application().terminated());
    }
}

// With the first close made to fail, F10 shows one box with the library's message and closes once
// more. It then ends the program without minimising or asking to quit, but still destroys the
// window.
TEST(Closing, AFailingShutdownIsReportedAndEndsWithoutMinimising) {
    DiskFixture disk;
    disk.startInMenu();
    const int closesBefore = disk.library.count("close");
    disk.library.closeFailuresLeft = 1;
    disk.library.message = "sound device lost";
    disk.keyUp(KeyF10);
    ASSERT_EQ(disk.boxes.shown.size(), 1u);
    EXPECT_EQ(disk.boxes.shown[0].text, "MIDAS error: sound device lost");
    EXPECT_EQ(disk.boxes.shown[0].caption, "Z.A.V - Korvath");
    // Two closes since before F10: the failed one and the one after the report.
    EXPECT_EQ(disk.library.count("close") - closesBefore, 2) << "closed again after the report";
    EXPECT_TRUE(disk.ended);
    EXPECT_FALSE(disk.application().minimized());
    EXPECT_FALSE(disk.display.minimised);
    EXPECT_FALSE(disk.application().terminated()) << "no quit request";
    EXPECT_TRUE(disk.display.windowDestroyed) << "the display is given back";
}

// A close request while a box is up (a signal, the window's close) removes the box. Whatever
// waited for the box goes on first; then the close path runs, unless that went on into the end
// after a failure. A box of the close path itself is shown like any other.
TEST(Closing, ACloseRequestRemovesTheBoxAndThenTheProgramEnds) {
    // Each case brings up a modal box with a close request queued before the box appears, then
    // compares the library's last calls and how the program ended.
    struct Case {
        const char* box;
        void (*ready)(DiskFixture&);     // up to the moment before the box, its cause queued
        void (*bringUp)(DiskFixture&);   // the box comes up and takes the input queued after
        std::vector<std::string> calls;  // the library's last calls
        bool minimised;                  // the close path ran to its end; otherwise a failure ended the program
    } cases[] = {
        {"display-mode box at start: the close path runs after it",
         [](DiskFixture& d) { d.display.acceptedModes.clear(); },
         [](DiskFixture& d) { d.start(); },
         {"close"},
         true},
        {"the library's error box: its failure ends the program",
         [](DiskFixture& d) {
             d.startInMenu();
             // A zero load result makes the song load fail, which brings up the library's error
             // box.
             d.library.loadResult = 0;
             d.move(430, 248);
             // The press and release are only queued, so they are handled when bringUp runs,
             // followed by the close request queued after them.
             d.events.push({InputKind::MouseDown, 430, 248, 0});
             d.events.push({InputKind::MouseUp, 430, 248, 0});
         },
         [](DiskFixture& d) { d.advanceUs(0); },
         {"load MUSICDAT/psycho.zav", "lastError", "errorMessage 42", "close"},
         false},
        {"display-mode box, then the library fails to close: its box, then the end",
         [](DiskFixture& d) {
             d.display.acceptedModes.clear();
             d.library.closeFailuresLeft = 1;
         },
         [](DiskFixture& d) { d.start(); },
         {"close", "lastError", "errorMessage 42", "close"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        DiskFixture disk;
        c.ready(disk);
        const size_t callsBefore = disk.library.calls.size();
        // Queued behind whatever brings up the box, so it arrives while the box is up.
        disk.events.push({InputKind::CloseRequest, 0, 0, 0});
        c.bringUp(disk);

        // At least as many calls as expected must have been made since ready, so the tail compared
        // next is in range and holds only new calls.
        ASSERT_GE(disk.library.calls.size(), callsBefore + c.calls.size());
        EXPECT_EQ(std::vector<std::string>(disk.library.calls.end() - c.calls.size(), disk.library.calls.end()),
                  c.calls);
        EXPECT_EQ(disk.application().minimized(), c.minimised);
        // The program is marked ended exactly when the close path did not run to its end.
        EXPECT_EQ(disk.ended, !c.minimised);
        if (c.minimised) {
            EXPECT_TRUE(disk.application().terminated());
            EXPECT_FALSE(disk.form().modalOpen());
        }
    }
}

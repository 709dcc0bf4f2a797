/*
 * Tests the disk's start-up: the state FormCreate leaves, window centring and the display switch
 * on the first show, when the theme loads, and refusal when a module file fails its test. The
 * Refusal fixture writes every module file into a fresh directory under the temp directory and
 * works inside it, so those tests use the real file system; the others use the fixture's fake
 * files.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "DiskFixture.h"
#include "screen/ScreenPictures.h"

using namespace zav;
namespace fs = std::filesystem;

TEST(StartUp, StateWhenFormCreateHasFinished) {
    DiskFixture disk;
    ASSERT_TRUE(disk.create());
    TFormZAV& f = disk.form();
    EXPECT_EQ(f.MainStripShowing, 1);
    EXPECT_EQ(f.StripPasses, 0);
    EXPECT_EQ(f.IntroTicks, 0);
    EXPECT_EQ(disk.player().PlaybackActive, 0);

    EXPECT_EQ(f.width(), 640);
    EXPECT_EQ(f.height(), 480);
    for (TControl* filling : {static_cast<TControl*>(f.PanelMenu), static_cast<TControl*>(f.ImageMenuPozadi),
                              static_cast<TControl*>(f.PanelIntro)}) {
        EXPECT_TRUE(filling->visible()) << filling->name();
        EXPECT_EQ(filling->bounds(), (Rect{0, 0, 640, 480})) << filling->name();
    }
    EXPECT_EQ(f.Matrix->bounds(), (Rect{80, 640, 480, 960}));
    EXPECT_EQ(f.Loading->bounds(), (Rect{201, 225, 238, 30}));
    EXPECT_EQ(f.ScrollText->bounds(), (Rect{403, 0, 14171, 37}));
    EXPECT_EQ(f.Titulky->bounds(), (Rect{24, 302, 160, 1146}));
    EXPECT_EQ(f.PanelCredits->bounds(), (Rect{0, 1000, 800, 553}));
    EXPECT_EQ(f.Logo->bounds(), (Rect{0, 0, 800, 553})) << "hidden, so not aligned yet";
    EXPECT_TRUE(f.TextHlavni->picture().sharesPixelsWith(screenPicture("ScrollText")));

    EXPECT_TRUE(f.TimerIntro->enabled());
    EXPECT_EQ(f.TimerIntro->interval(), 1);
    EXPECT_FALSE(f.TimerScrollText->enabled());
    EXPECT_FALSE(f.TimerTitulky->enabled());
    EXPECT_FALSE(f.TimerScreen->enabled());
    EXPECT_EQ(f.TimerScreen->interval(), 500);

    EXPECT_EQ(disk.application().cursor(), 11);
    EXPECT_EQ(disk.application().pointer().count(), -1);
    EXPECT_FALSE(disk.display.pointerVisible);
    EXPECT_FALSE(disk.display.windowShown) << "created, not yet shown";
    EXPECT_TRUE(disk.library.calls.empty());
}

TEST(StartUp, TheMainTextStaysInTextHlavniAfterSongs) {
    DiskFixture disk;
    disk.startInMenu();
    // After a song pick the strip shows that song's line, Text10 for Psycho2, while TextHlavni
    // keeps the main text picture.
    disk.form().Psycho2Click();
    EXPECT_TRUE(disk.form().TextHlavni->picture().sharesPixelsWith(screenPicture("ScrollText")));
    EXPECT_TRUE(disk.form().ScrollText->picture().sharesPixelsWith(screenPicture("Text10")));
}

TEST(StartUp, FirstShowCentresTheWindowAndSwitchesTheDisplay) {
    // Each left and top is half of the desktop's spare room: (1920-640)/2 = 640 and (1080-480)/2 =
    // 300; for 1025x769 the halves 192.5 and 144.5 come out as 192 and 144.
    struct Case {
        Size desktop;
        Rect expected;
    } cases[] = {
        {{1920, 1080}, {640, 300, 640, 480}},
        {{1025, 769}, {192, 144, 640, 480}},
        {{600, 400}, {0, 0, 640, 480}},  // negative results are raised to 0
    };
    for (const Case& c : cases) {
        DiskFixture disk;
        disk.display.desktop = c.desktop;
        disk.start();
        EXPECT_EQ(disk.display.shownBounds, c.expected);
        EXPECT_EQ(disk.display.title, "Z.A.V - Korvath");
        EXPECT_EQ(disk.display.fullScreenAttempts.front(), (DisplayMode{640, 480, 16}));
    }
}

TEST(StartUp, TheThemeWaitsForTheFirstFrame) {
    DiskFixture disk;
    ASSERT_TRUE(disk.create());
    // Showing the form loads nothing; the theme is loaded on FirstFrameShown, and a second call
    // does not load it again.
    disk.form().show();
    EXPECT_EQ(disk.library.calls, std::vector<std::string>{});
    disk.form().FirstFrameShown();
    disk.form().FirstFrameShown();
    EXPECT_EQ(disk.library.count("load MUSICDAT/theme.zav"), 1);
}

TEST(StartUp, TheThemeStartsBeforeTheFirstIntroTick) {
    DiskFixture disk;
    disk.start();
    // start already ran FirstFrameShown, so the theme is loaded while Matrix still sits at its
    // first top of 640; one tick moves it to 635.
    EXPECT_EQ(disk.library.count("load MUSICDAT/theme.zav"), 1);
    EXPECT_EQ(disk.form().Matrix->top(), 640);
    disk.ticks(1);
    EXPECT_EQ(disk.form().Matrix->top(), 635);
}

// Start-up refuses when a module file does not pass the test, whichever it is; it tests in
// catalogue order and stops at the first failure.
class Refusal : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = fs::current_path();
        // The directory is named by the process id and cleared first in case an earlier run left
        // it. Every module file is written under run/MUSICDAT, and the working directory moves to
        // run so the relative module paths resolve.
        root_ = fs::temp_directory_path() / ("zav-startup-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "run" / "MUSICDAT");
        for (std::string_view path : ModuleFiles) std::ofstream(root_ / "run" / path) << "module";
        fs::current_path(root_ / "run");
    }
    // The working directory is restored first, so the process no longer stands inside the tree
    // being removed.
    void TearDown() override {
        fs::current_path(previous_);
        fs::remove_all(root_);
    }
    void expectRefusal(DiskFixture& disk) {
        EXPECT_FALSE(disk.create());
        ASSERT_EQ(disk.boxes.shown.size(), 1u);
        EXPECT_EQ(disk.boxes.shown[0].text, "Any song not exists!");
        EXPECT_EQ(disk.boxes.shown[0].caption, "Z.A.V - Korvath");
        EXPECT_EQ(disk.boxes.shown[0].icon, MessageIcon::None);
        EXPECT_TRUE(disk.display.calls.empty()) << "no window, no mode, no cursor, no pointer change";
        EXPECT_EQ(disk.application().pointer().count(), 0);
        EXPECT_TRUE(disk.library.calls.empty());
    }

    fs::path previous_;
    fs::path root_;
    // Passed to DiskFixture so the module test looks at the directory made in SetUp.
    RealFileSystem real_;
};

TEST_F(Refusal, AllFilesPresentStartsNormally) {
    DiskFixture disk(real_);
    EXPECT_TRUE(disk.create());
    EXPECT_TRUE(disk.boxes.shown.empty());
}

TEST_F(Refusal, LastFileMissing) {
    fs::remove("MUSICDAT/dfactory.zav");
    DiskFixture disk(real_);
    expectRefusal(disk);
}

TEST_F(Refusal, DirectoryNamedLikeTheTheme) {
    // A directory at the theme's path is not a regular file, so it fails the test.
    fs::remove("MUSICDAT/theme.zav");
    fs::create_directory("MUSICDAT/theme.zav");
    DiskFixture disk(real_);
    expectRefusal(disk);
}

TEST_F(Refusal, MusicBesideTheProgramButNotUnderTheWorkingDirectory) {
    // The files stay under run, but the working directory moves to a sibling without MUSICDAT, so
    // the relative paths find nothing.
    fs::create_directories(root_ / "elsewhere");
    fs::current_path(root_ / "elsewhere");
    DiskFixture disk(real_);
    expectRefusal(disk);
}

TEST_F(Refusal, SymbolicLinksAreFollowed) {
    // The module is moved out of MUSICDAT and linked back, so start-up succeeds only if the link
    // is followed to a regular file.
    fs::rename("MUSICDAT/toots.zav", root_ / "toots-real.zav");
    std::error_code error;
    fs::create_symlink(root_ / "toots-real.zav", "MUSICDAT/toots.zav", error);
    // Windows lets only administrators and developer mode make them, and Wine not at all.
    if (error) GTEST_SKIP() << "no symbolic links here: " << error.message();
    DiskFixture disk(real_);
    EXPECT_TRUE(disk.create());
    fs::remove(root_ / "toots-real.zav");  // now dangling
    DiskFixture dangling(real_);
    expectRefusal(dangling);
}

TEST(StartUpOrder, StopsAtTheFirstMissingFile) {
    // Records each path it is asked about and reports only intots.zav as missing; the recorded
    // list shows clouds.zav checked first and nothing asked after the failure.
    struct RecordingFiles : FileSystem {
        mutable std::vector<std::string> asked;
        bool isRegularFile(const std::string& p) const override {
            asked.push_back(p);
            return p != "MUSICDAT/intots.zav";
        }
    } recording;
    DiskFixture disk(recording);
    EXPECT_FALSE(disk.create());
    EXPECT_EQ(recording.asked, (std::vector<std::string>{"MUSICDAT/clouds.zav", "MUSICDAT/intots.zav"}));
}

// A name the table lacks, or a control taken as another kind, is a fault of the code: the error
// says which name.
TEST(StartUp, ALookupThatFailsNamesWhatItLookedFor) {
    DiskFixture disk;
    ASSERT_TRUE(disk.create());
    const TFormZAV& f = disk.form();
    // Runs a lookup and returns the logic_error message it throws, or a marker when nothing is
    // thrown, so each expectation compares one string.
    const auto messageOf = [](const auto& lookup) {
        try {
            lookup();
        } catch (const std::logic_error& e) {
            return std::string(e.what());
        }
        return std::string("nothing thrown");
    };
    EXPECT_EQ(messageOf([&] { f.findControl("Clouds3"); }), "no control named Clouds3");
    EXPECT_EQ(messageOf([&] { f.findTimer("TimerClouds"); }), "no timer named TimerClouds");
    // Clouds2 exists but is not a TPanel, so the typed lookup fails on its kind rather than its
    // name.
    EXPECT_EQ(messageOf([&] { f.find<TPanel>("Clouds2"); }), "control Clouds2 is of another kind");
}

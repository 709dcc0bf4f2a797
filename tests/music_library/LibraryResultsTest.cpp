/*
 * Pins down the return values and error codes of each library call across the orders in which a
 * controller may make them. Each ResultCase drives a fresh LibraryUnderTest through a sequence and
 * returns the last call's result widened to int64_t, so booleans and 32-bit handles compare alike.
 * The parameterised test checks that result against Expect, then checks lastError against the
 * case's code and text. Further tests cover handle uniqueness, error texts, and when the fake
 * device is opened, kept, released and opened again.
 */
#include <gtest/gtest.h>
#include <functional>
#include <set>

#include "LibraryUnderTest.h"

namespace zav {
namespace {

// True expects exactly 1 and NonZero any handle. False and Zero both expect 0; they differ only in
// saying whether a bool or a handle comes back.
enum class Expect { True, False, NonZero, Zero };

struct ResultCase {
    const char* name;
    std::function<int64_t(LibraryUnderTest&)> calls;  // the last call's result
    Expect expect;
    // Success cases leave this at None, and the test checks it for them too. An earlier step that
    // failed therefore shows up even when the last call succeeds.
    LibraryError error = LibraryError::None;  // for failures: the code and a part of its text
    const char* text = "";
};

int64_t loadAndPlay(LibraryUnderTest& t, int loop) {
    return t.library.playModule(t.library.loadModule(t.modulePath), loop);
}

const ResultCase kCases[] = {
    {"CloseNeverStarted", [](auto& t) { return t.library.close(); }, Expect::True},
    {"CloseTwice",
     [](auto& t) {
         t.library.close();
         return t.library.close();
     },
     Expect::True},
    {"CloseWhilePlaying",
     [](auto& t) {
         t.startTiny();
         return t.library.close();
     },
     Expect::True},
    {"CloseAfterStop",
     [](auto& t) {
         t.library.stopModule(t.startTiny());
         return t.library.close();
     },
     Expect::True},
    {"StartSequence", [](auto& t) { return t.start(); }, Expect::True},
    {"StartAgainAfterClose",
     [](auto& t) {
         // start() closes the library first, so this checks a full restart while a play is
         // running.
         t.startTiny();
         return t.start();
     },
     Expect::True},
    {"LoadAndPlayLooping",
     [](auto& t) {
         t.start();
         return loadAndPlay(t, 1);
     },
     Expect::NonZero},
    {"LoadAndPlayOnce",
     [](auto& t) {
         t.start();
         return loadAndPlay(t, 0);
     },
     Expect::NonZero},
    {"PlayBeforeBackgroundPlay",
     [](auto& t) {
         // Background play has not begun, yet playModule must still hand out a handle.
         t.library.startup();
         t.library.init();
         return loadAndPlay(t, 1);
     },
     Expect::NonZero},
    {"StopPlaying", [](auto& t) { return t.library.stopModule(t.startTiny()); }, Expect::True},
    {"StopTwice",
     [](auto& t) {
         auto play = t.startTiny();
         t.library.stopModule(play);
         return t.library.stopModule(play);
     },
     Expect::True},
    {"StopReplacedPlay",
     [](auto& t) {
         // Stopping a play that a newer play has already replaced still counts as success.
         auto first = t.startTiny();
         loadAndPlay(t, 1);
         return t.library.stopModule(first);
     },
     Expect::True},
    {"InitBeforeStartup", [](auto& t) { return t.library.init(); }, Expect::False, LibraryError::NotStartedUp,
     "startup must come before init"},
    {"InitWithoutAudioDevice",
     [](auto& t) {
         // The fake's open fails with this reason, which the library must append to its own
         // message.
         t.device.openFailure = "no sound card here";
         t.library.startup();
         return t.library.init();
     },
     Expect::False, LibraryError::NoAudioDevice, "no audio device: no sound card here"},
    {"BackgroundPlayBeforeInit",
     [](auto& t) {
         t.library.startup();
         return t.library.startBackgroundPlay(0);
     },
     Expect::False, LibraryError::NotInitialised, "library not initialised"},
    {"BackgroundPlayAtOtherRate",
     [](auto& t) {
         t.library.startup();
         t.library.init();
         // start() passes 0, which is accepted. Any other rate, such as 100, is refused as a bad
         // argument.
         return t.library.startBackgroundPlay(100);
     },
     Expect::False, LibraryError::BadArgument, "rate 100 is not supported"},
    {"LoadBeforeInit", [](auto& t) { return t.library.loadModule(t.modulePath); }, Expect::Zero,
     LibraryError::NotInitialised, "library not initialised"},
    {"LoadAfterClose",
     [](auto& t) {
         t.start();
         t.library.close();
         return t.library.loadModule(t.modulePath);
     },
     Expect::Zero, LibraryError::NotInitialised, "library not initialised"},
    {"PlayUnknownModule",
     [](auto& t) {
         t.start();
         return t.library.playModule(12345, 1);
     },
     Expect::Zero, LibraryError::UnknownModule, "unknown module handle 12345"},
    {"PlayModuleLoadedBeforeClose",
     [](auto& t) {
         t.start();
         auto module = t.library.loadModule(t.modulePath);
         // The second start closes the library, so the handle loaded before it is stale. A stale
         // handle gets its own text, unlike a number that was never issued.
         t.start();
         return t.library.playModule(module, 1);
     },
     Expect::Zero, LibraryError::UnknownModule, "not loaded since the library was last closed"},
    {"PlayWithOtherLoopValue",
     [](auto& t) {
         t.start();
         return loadAndPlay(t, 2);
     },
     Expect::Zero, LibraryError::BadArgument, "loop must be 0 (play once) or 1 (repeat without end), not 2"},
    {"StopUnknownPlay",
     [](auto& t) {
         t.start();
         return t.library.stopModule(777);
     },
     Expect::False, LibraryError::UnknownPlay, "unknown play handle 777"},
    {"StopPlayOfBeforeClose",
     [](auto& t) {
         auto play = t.startTiny();
         // As with modules, the close inside start() makes the earlier play handle stale.
         t.start();
         return t.library.stopModule(play);
     },
     Expect::False, LibraryError::UnknownPlay, "not started since the library was last closed"},
    {"StopNothing", [](auto& t) { return t.library.stopModule(0); }, Expect::False, LibraryError::UnknownPlay,
     "unknown play handle 0"},
};

// Named in test reports by its name rather than its bytes.
void PrintTo(const ResultCase& c, std::ostream* out) { *out << c.name; }

class LibraryResults : public testing::TestWithParam<ResultCase> {};

TEST_P(LibraryResults, AsTheControllerReliesOn) {
    const ResultCase& c = GetParam();
    LibraryUnderTest t;
    // Each case gets a new library and fake device, so no state carries over from one case to the
    // next.
    int64_t result = c.calls(t);
    switch (c.expect) {
    case Expect::True:
        EXPECT_EQ(result, 1) << t.errorText();
        break;
    case Expect::NonZero:
        EXPECT_NE(result, 0) << t.errorText();
        break;
    case Expect::False:
    case Expect::Zero:
        EXPECT_EQ(result, 0);
        break;
    }
    EXPECT_EQ(t.error(), c.error);
    if (c.error != LibraryError::None) {
        EXPECT_NE(t.errorText().find(c.text), std::string::npos) << t.errorText();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LibraryResults, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Three starts of two loads each give six module handles and six play handles. Both kinds go into
// one set, so a module handle equal to any play handle also fails.
TEST(LibraryHandles, AreNonZeroAndNeverRepeat) {
    LibraryUnderTest t;
    std::set<uint32_t> seen;
    for (int start = 0; start < 3; ++start) {
        ASSERT_TRUE(t.start());
        for (int load = 0; load < 2; ++load) {
            ModuleHandle module = t.library.loadModule(t.modulePath);
            PlayHandle play = t.library.playModule(module, 1);
            EXPECT_NE(module, 0u);
            EXPECT_NE(play, 0u);
            EXPECT_TRUE(seen.insert(module).second);
            EXPECT_TRUE(seen.insert(play).second);
        }
    }
}

TEST(LibraryHandles, AModuleHandleIsNoPlayHandle) {
    LibraryUnderTest t;
    ASSERT_TRUE(t.start());
    ModuleHandle module = t.library.loadModule(t.modulePath);
    // A module handle must not be accepted as a play to stop, even though both are nonzero numbers
    // from the library.
    EXPECT_FALSE(t.library.stopModule(module));
    EXPECT_EQ(t.error(), LibraryError::UnknownPlay);
}

TEST(LibraryErrorTexts, NameTheCodeAskedFor) {
    LibraryUnderTest t;
    EXPECT_STREQ(t.library.errorMessage(0), "no error");
    t.library.init();
    // init before startup fails with NotStartedUp, and that code's text names startup.
    EXPECT_NE(std::string(t.library.errorMessage(t.library.lastError())).find("startup"), std::string::npos);
    EXPECT_STREQ(t.library.errorMessage(int(LibraryError::UnknownModule)), "unknown module handle");
    // A code outside the enum gets a text that repeats the number.
    EXPECT_STREQ(t.library.errorMessage(99), "unknown error code 99");
}

TEST(LibraryErrorTexts, TheLastFailureStaysUntilTheNext) {
    LibraryUnderTest t;
    t.library.init();
    // The start succeeds, yet the code from the failed init remains, so successful calls do not
    // reset lastError.
    ASSERT_TRUE(t.start());
    EXPECT_EQ(t.error(), LibraryError::NotStartedUp);
}

TEST(LibraryDevice, IsOpenedOnceAndKeptAcrossStarts) {
    LibraryUnderTest t;
    // Each startTiny closes the library first, yet the device is opened once and never closed. The
    // library keeps it across close and init.
    for (int start = 0; start < 3; ++start) ASSERT_NE(t.startTiny(), 0u);
    EXPECT_EQ(t.device.opens, 1);
    EXPECT_EQ(t.device.closes, 0);
    EXPECT_TRUE(t.device.playing);
}

TEST(LibraryDevice, IsClosedWithTheLibrary) {
    FakeAudioDevice device;
    {
        OpenmptModuleLibrary library(device);
        library.startup();
        ASSERT_TRUE(library.init());
    }
    // Only the library's destruction at the end of the block can have closed it.
    EXPECT_EQ(device.closes, 1);
    EXPECT_FALSE(device.isOpen());
}

TEST(LibraryDevice, AFailedOpenIsTriedAgainByTheNextInit) {
    LibraryUnderTest t;
    t.device.openFailure = "busy";
    t.library.startup();
    ASSERT_FALSE(t.library.init());
    t.device.openFailure.clear();
    // The failure is not remembered: once the reason is cleared, the same init opens the device.
    EXPECT_TRUE(t.library.init());
}

// The device is let go only once nothing sounds, fade-outs included, and the next start opens it
// again.
TEST(LibraryDevice, IsReleasedOnlyWhenSilent) {
    LibraryUnderTest t;
    const PlayHandle play = t.startTiny();
    t.library.releaseDevice();
    EXPECT_TRUE(t.device.isOpen()) << "a play sounds";
    ASSERT_TRUE(t.library.stopModule(play));
    t.library.releaseDevice();
    EXPECT_TRUE(t.device.isOpen()) << "its fade-out has not been heard";
    // Pulling the whole fade leaves the output silent, and only then may release close the device.
    t.device.pull(PlaybackMixer::kFadeFrames);
    t.library.releaseDevice();
    EXPECT_FALSE(t.device.isOpen());
    // With the device released, playModule fails until a start opens the device again, which is
    // the second open.
    EXPECT_EQ(t.library.playModule(t.library.loadModule(t.modulePath), 1), 0u) << "no play without a device";
    EXPECT_NE(t.startTiny(), 0u);
    EXPECT_EQ(t.device.opens, 2);
    EXPECT_TRUE(t.device.playing);
}

// The system takes the device away between two starts (its sound server restarts, the headset
// is unplugged): the next start opens it afresh, or fails with the reason when it cannot.
TEST(LibraryDevice, ALostDeviceIsOpenedAgainByTheNextStart) {
    struct Case {
        const char* name;
        const char* openFailure;
        bool started;
    } cases[] = {
        {"the device is back", "", true},
        {"no device to open", "Connection refused", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LibraryUnderTest t;
        ASSERT_NE(t.startTiny(), 0u);
        // The fake marks its device lost while it is still open. The next start has to notice,
        // close it and open a new one.
        t.device.loseDevice();
        t.device.openFailure = c.openFailure;

        EXPECT_EQ(t.start(), c.started);
        EXPECT_EQ(t.device.closes, 1) << "the lost device is closed, not kept";
        EXPECT_EQ(t.device.isOpen(), c.started);
        EXPECT_EQ(t.device.playing, c.started);
        if (!c.started) {
            EXPECT_EQ(t.error(), LibraryError::NoAudioDevice);
            EXPECT_EQ(t.errorText(), std::string("no audio device: ") + c.openFailure);
        }
    }
}

}  // namespace
}  // namespace zav

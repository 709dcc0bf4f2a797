#pragma once
#include <optional>
#include <string>

#include "MessageBoxLog.h"
#include "RecordingModuleLibrary.h"
#include "RectPrinter.h"
#include "SimulatedUser.h"
#include "app/Entry.h"
#include "music/Catalogue.h"
#include "platform/fakes/FakeAudioDevice.h"
#include "platform/fakes/FakeDisplay.h"
#include "platform/fakes/FakeFileSystem.h"
#include "platform/fakes/ManualClock.h"

namespace zav {

// The whole disk on fakes, in virtual time: no display, no sound device, no wall clock. It is
// put together by the program's own wiring. The short timer period is 10 ms here, so times are
// easy to read.
class DiskFixture {
public:
    static constexpr int64_t FramePeriodUs = 10'000;

    ManualClock clock;
    MessageBoxLog boxes;
    SimulatedUser events{clock, boxes};
    FakeDisplay display{FramePeriodUs};
    FakeFileSystem files;  // every module file, unless a test takes some away
    FakeAudioDevice audio;
    RecordingModuleLibrary library;
    bool ended = false;  // the program ended through a failure

    DiskFixture() : DiskFixture(nullptr) {}
    // The screen tests module files against `fileSystem` instead; it outlives the fixture.
    explicit DiskFixture(const FileSystem& fileSystem) : DiskFixture(&fileSystem) {}

    TApplication& application() { return disk_.application(); }
    PlaybackController& player() { return disk_.player(); }

    // Creates the screen (FormCreate runs); false when start-up ended the program.
    bool create();
    // Creates and shows the screen, as the entry does before its loop.
    void start();
    // Creates, shows and lets the intro run to the menu.
    void startInMenu();

    // Delivers everything that falls due in the next `ms` milliseconds of virtual time.
    void advanceMs(int64_t ms);
    void advanceUs(int64_t us);
    // Delivers everything that falls due up to the virtual time `us` (counted from the start).
    void advanceToUs(int64_t us) { advanceUs(us - clock.nowUs()); }
    // Runs `n` ticks of the short period.
    void ticks(int n) { advanceUs(n * FramePeriodUs); }

    void send(const InputEvent& event);
    void move(int x, int y);
    void click(int x, int y);
    void keyUp(int key);

    bool hasScreen() const { return disk_.screen() != nullptr; }
    TFormZAV& form() { return *disk_.screen(); }
    void end();
    // The one highlight shown, or nothing.
    std::optional<std::string> litEntry() const;

private:
    explicit DiskFixture(const FileSystem* fileSystem);

    Disk disk_;
};

}  // namespace zav

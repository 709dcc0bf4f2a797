#pragma once
#include <memory>

#include "app/FormZAV.h"
#include "music/ModuleLibrary.h"
#include "music/PlaybackController.h"
#include "platform/Platform.h"
#include "screen/Application.h"
#include "screen/BackgroundDecoding.h"

namespace zav {

inline constexpr const char* ApplicationTitle = "Z.A.V - Korvath";

// The library's failures shown in a box of the application, which then ends the program.
class ApplicationFailures final : public PlayerFailureSink {
public:
    explicit ApplicationFailures(TApplication& application) : application_(application) {}
    void showFailure(const std::string& message) override { application_.messageBox(message); }
    [[noreturn]] void endProgram() override { application_.endProgram(); }

private:
    TApplication& application_;
};

// The disk put together on a platform and a module library, both of which outlive it: the
// application, the playback controller and, once created, the screen. The program and the
// tests build it the same way.
class Disk {
public:
    Disk(const Platform& platform, ModuleLibrary& library);

    // Builds the screen as the application's main form; its start-up may end the program by
    // throwing ProgramEnd.
    TFormZAV& createScreen();
    // Destroys the screen, which gives the display back.
    void destroyScreen() { screen_.reset(); }

    TApplication& application() { return application_; }
    PlaybackController& player() { return player_; }
    TFormZAV* screen() const { return screen_.get(); }

private:
    void decodeAhead();

    const FileSystem& files_;
    TApplication application_;
    ApplicationFailures failures_{application_};
    PlaybackController player_;
    BackgroundDecoding decoding_;
    std::unique_ptr<TFormZAV> screen_;  // last, so it goes first
};

// The program: builds the screen, runs the loop until the quit request or a failure, destroys
// the screen and returns the exit status, 0 in every case.
int runDisk(const Platform& platform, ModuleLibrary& library);

}  // namespace zav

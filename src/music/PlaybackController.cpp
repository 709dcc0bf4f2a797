/*
 * Drives the module library through the full restart its contract requires, in order: close,
 * startup, init, background play, load, play. Every failed step goes to ReportPlayerError, which
 * never returns, so each later step runs only once the earlier ones have succeeded, and
 * PlaybackActive is set only after a play handle has been obtained.
 */
#include "music/PlaybackController.h"

#include <exception>
#include <string>

namespace zav {

void PlaybackController::StartModule(std::string_view path) {
    // Closing first drops the previous song's play and module, so each song starts from a library
    // in its starting state.
    if (!library_.close()) ReportPlayerError();
    library_.startup();
    if (!library_.init()) ReportPlayerError();
    if (!library_.startBackgroundPlay(0)) ReportPlayerError();
    CurrentModule = library_.loadModule(std::string(path));
    if (CurrentModule == 0) ReportPlayerError();
    CurrentPlayHandle = library_.playModule(CurrentModule, 1);
    if (CurrentPlayHandle == 0) ReportPlayerError();
    PlaybackActive = 1;
}

void PlaybackController::StopPlayback() {
    if (PlaybackActive == 0) return;
    if (!library_.stopModule(CurrentPlayHandle)) ReportPlayerError();
    PlaybackActive = 0;
}

void PlaybackController::ReleaseIdleDevice() {
    // Leaving the device alone while a play is active means the next StopPlayback still has a
    // started library to stop.
    if (PlaybackActive == 0) library_.releaseDevice();
}

void PlaybackController::ClosePlayer() {
    if (!library_.close()) ReportPlayerError();
}

void PlaybackController::ReportPlayerError() {
    const char* text = library_.errorMessage(library_.lastError());
    failures_.showFailure("MIDAS error: " + std::string(text ? text : ""));
    library_.close();
    failures_.endProgram();
    // A sink whose end returned broke its contract: going on would play into a closed library.
    std::terminate();
}

}  // namespace zav

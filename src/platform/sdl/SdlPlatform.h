#pragma once
#include <string>

#include "platform/FileSystem.h"
#include "platform/Platform.h"
#include "platform/sdl/CloseSignals.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlClock.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlEventSource.h"
#include "platform/sdl/SdlNativeDialogs.h"

namespace zav {

// SDL's video, timer and event subsystems, held for as long as the object lives.
class SdlVideoSession {
public:
    // Throws std::runtime_error with SDL's reason when video cannot start.
    SdlVideoSession();
    ~SdlVideoSession();
    SdlVideoSession(const SdlVideoSession&) = delete;
    SdlVideoSession& operator=(const SdlVideoSession&) = delete;
};

// The platform on SDL. Members end in reverse order, so the window is destroyed, and the
// desktop's mode given back, before SDL shuts down: on a normal end as on an exception.
class SdlPlatform {
public:
    // `name` is what desktops show for the program and sound servers for its sound.
    explicit SdlPlatform(const std::string& name = {});

    SdlDisplay& display() { return display_; }
    const SdlWindowState& window() const { return window_; }
    SdlEventSource& events() { return events_; }
    SdlClock& clock() { return clock_; }
    SdlNativeDialogs& dialogs() { return dialogs_; }
    // Every part, valid while this object lives.
    Platform parts() { return {display_, clock_, events_, dialogs_, files_, audio_}; }

private:
    CloseSignals signals_;
    SdlVideoSession session_;
    SdlClock clock_;
    // Before the parts that read it, so it outlives them.
    SdlWindowState window_;
    SdlDisplay display_{window_, defaultPresentPaths(), makeSdlPresenter, &signals_};
    SdlEventSource events_{clock_, window_, signals_};
    SdlNativeDialogs dialogs_{signals_};
    RealFileSystem files_;
    SdlAudioDevice audio_;
};

}  // namespace zav

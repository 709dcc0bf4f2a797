#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/AudioDevice.h"

namespace openmpt {
class module;
}  // namespace openmpt

namespace zav {

// What the audio device's thread plays: first what is left of the fade-outs of plays that were
// stopped, then the current module, then silence.
//
// A stop renders the next few milliseconds of the module at once and ramps them down to zero, so
// the module can be released immediately while the device still plays a click-free ending, and
// nothing of the module stays in the device's buffer after it. render() runs on the device's
// thread; every other method is called with the device locked.
//
// The module is rendered ahead of the device, a third of a second at a time: the library's tables
// and samples have gone cold by each wake-up of the device's thread, and warming them costs more
// than the rendering itself. Nothing is heard later for it: a stop fades out from what was
// rendered ahead and drops the rest.
class PlaybackMixer {
public:
    static constexpr size_t kFadeFrames = AudioDevice::kSampleRate * 5 / 1000;  // 5 ms
    static constexpr size_t kAheadFrames = 16384;

    PlaybackMixer();

    void render(int16_t* interleaved, size_t frames) noexcept;

    // Fades out whatever plays, then plays `module` from where it stands.
    void play(openmpt::module& module);
    // Fades out whatever plays. The mixer keeps no reference to the module afterwards.
    void fadeOut();
    // Whether the device is pulling frames. While it is not, a stop drops the play and every
    // pending fade-out instead: they would be stale by the time the device resumes.
    void setDeviceRunning(bool running);
    // True once nothing plays and every fade-out has gone to the device.
    bool silent() const { return !current_ && aheadPlayed_ == aheadEnd_ && fadesPlayed_ == fades_.size(); }
    // True while `module` is the module being played.
    bool isPlaying(const openmpt::module& module) const { return current_ == &module; }

private:
    // Renders the next frames of the current module ahead; false once it has none left.
    bool renderAhead() noexcept;
    // Moves up to `frames` frames rendered ahead into `out`; returns how many.
    size_t takeAhead(int16_t* out, size_t frames) noexcept;

    openmpt::module* current_ = nullptr;
    std::vector<int16_t> ahead_;
    size_t aheadPlayed_ = 0;
    size_t aheadEnd_ = 0;
    bool deviceRunning_ = false;
    std::vector<int16_t> fades_;
    size_t fadesPlayed_ = 0;
};

}  // namespace zav

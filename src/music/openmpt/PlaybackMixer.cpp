/*
 * Fills the device's buffers in three stages: leftover fade-out samples first, then frames of the
 * current module taken from a block rendered ahead, then zeros. fadeOut turns what would have
 * played next into a ramp appended to fades_ and drops the module, so the caller may release it.
 * Positions in ahead_ and fades_ count samples, meaning frames times kChannels.
 */
#include "music/openmpt/PlaybackMixer.h"

#include <algorithm>
#include <libopenmpt/libopenmpt.hpp>

#include "platform/AudioDevice.h"

namespace zav {

namespace {

constexpr size_t kChannels = AudioDevice::kChannels;

// The module's next frames into `out`: how many there were, none once a module played once has
// ended or when the library fails.
size_t readFrames(openmpt::module& module, size_t frames, int16_t* out) noexcept {
    try {
        // render is noexcept, so a library exception is caught here and reads as the module's end.
        return module.read_interleaved_stereo(AudioDevice::kSampleRate, frames, out);
    } catch (...) {
        return 0;
    }
}

}  // namespace

PlaybackMixer::PlaybackMixer() : ahead_(kAheadFrames * kChannels) { fades_.reserve(4 * kFadeFrames * kChannels); }

void PlaybackMixer::render(int16_t* out, size_t frames) noexcept {
    // Converts leftover samples into frames. For example, 200 stereo samples left gives 100 frames
    // of fade.
    size_t fadeFrames = std::min(frames, (fades_.size() - fadesPlayed_) / kChannels);
    std::copy_n(fades_.begin() + ptrdiff_t(fadesPlayed_), fadeFrames * kChannels, out);
    fadesPlayed_ += fadeFrames * kChannels;
    out += fadeFrames * kChannels;
    frames -= fadeFrames;

    // Refills only when the block ahead is used up. A module that has ended or failed leaves
    // current_ null, the loop stops, and the rest is zeroed.
    while (frames > 0 && (aheadPlayed_ < aheadEnd_ || renderAhead())) {
        const size_t taken = takeAhead(out, frames);
        out += taken * kChannels;
        frames -= taken;
    }
    std::fill_n(out, frames * kChannels, int16_t(0));
}

bool PlaybackMixer::renderAhead() noexcept {
    aheadPlayed_ = aheadEnd_ = 0;
    if (!current_) return false;
    const size_t rendered = readFrames(*current_, kAheadFrames, ahead_.data());
    // Dropping the module means later calls stop reading a module that has nothing left.
    if (rendered == 0) current_ = nullptr;
    aheadEnd_ = rendered * kChannels;
    return rendered > 0;
}

size_t PlaybackMixer::takeAhead(int16_t* out, size_t frames) noexcept {
    const size_t taken = std::min(frames, (aheadEnd_ - aheadPlayed_) / kChannels);
    std::copy_n(ahead_.begin() + ptrdiff_t(aheadPlayed_), taken * kChannels, out);
    aheadPlayed_ += taken * kChannels;
    return taken;
}

void PlaybackMixer::play(openmpt::module& module) {
    fadeOut();
    current_ = &module;
}

void PlaybackMixer::fadeOut() {
    // With the device stopped, the play and every pending fade are dropped outright.
    if (!deviceRunning_) {
        current_ = nullptr;
        aheadPlayed_ = aheadEnd_ = 0;
        fades_.clear();
        fadesPlayed_ = 0;
        return;
    }
    // Nothing plays and nothing waits ahead, so there is nothing to fade.
    if (!current_ && aheadPlayed_ == aheadEnd_) return;
    // Discards fade samples already played, so fades_ does not grow across repeated stops.
    fades_.erase(fades_.begin(), fades_.begin() + ptrdiff_t(fadesPlayed_));
    fadesPlayed_ = 0;
    size_t start = fades_.size();
    fades_.resize(start + kFadeFrames * kChannels, 0);
    int16_t* tail = fades_.data() + start;
    // The fade goes on from what the device would play next: first what was rendered ahead.
    size_t rendered = takeAhead(tail, kFadeFrames);
    if (rendered < kFadeFrames && current_)
        rendered += readFrames(*current_, kFadeFrames - rendered, tail + rendered * kChannels);
    for (size_t frame = 0; frame < rendered; ++frame) {
        // Linear ramp reaching zero on the last frame.
        int32_t gain = int32_t(kFadeFrames - 1 - frame);
        for (size_t channel = 0; channel < kChannels; ++channel) {
            int16_t& sample = tail[frame * kChannels + channel];
            sample = int16_t(int32_t(sample) * gain / int32_t(kFadeFrames - 1));
        }
    }
    // A module that had fewer frames left than the fade length gives a shorter fade.
    fades_.resize(start + rendered * kChannels);
    current_ = nullptr;
    aheadPlayed_ = aheadEnd_ = 0;
}

void PlaybackMixer::setDeviceRunning(bool running) { deviceRunning_ = running; }

}  // namespace zav

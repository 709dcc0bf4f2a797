/*
 * A test audio device whose render function runs only from pull, under the same mutex that lock()
 * takes.
 */
#include "platform/fakes/FakeAudioDevice.h"

namespace zav {

bool FakeAudioDevice::open(Render render, std::string& error) {
    // An open device is refused before openFailure is checked, so kOpenAlready wins.
    if (open_) {
        error = kOpenAlready;
        return false;
    }
    if (!openFailure.empty()) {
        error = openFailure;
        return false;
    }
    ++opens;
    render_ = std::move(render);
    open_ = true;
    return true;
}

void FakeAudioDevice::close() {
    // Closing a closed device returns at once, so closes is not counted again.
    if (!open_) return;
    std::lock_guard guard(mutex_);
    ++closes;
    open_ = false;
    lost_ = false;
    playing = false;
    render_ = nullptr;
}

void FakeAudioDevice::loseDevice() {
    std::lock_guard guard(mutex_);
    lost_ = open_;
    playing = false;
}

std::vector<int16_t> FakeAudioDevice::pull(size_t frames) {
    std::vector<int16_t> out(frames * kChannels, 0);
    std::lock_guard guard(mutex_);
    // Calling render_ under the mutex keeps it from running between lock() and unlock().
    if (playing) render_(out.data(), frames);
    return out;
}

}  // namespace zav

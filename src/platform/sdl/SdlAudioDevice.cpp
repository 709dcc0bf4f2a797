#include "platform/sdl/SdlAudioDevice.h"

namespace zav {

namespace {

// About 43 ms. A new song is heard once what the sound server already holds has played, which
// on PulseAudio is about this much again: a click is heard within about 60 ms. The sound thread
// wakes 23 times a second, a small part of what the 60 Hz screen costs.
constexpr Uint16 kBufferFrames = 2048;
// A device that has pulled nothing for this long while playing is gone, whatever SDL says: its
// PipeWire driver goes on reporting a device whose server ended as playing.
constexpr Uint64 kSilentForMs = 1000;

}  // namespace

SdlAudioDevice::~SdlAudioDevice() { close(); }

bool SdlAudioDevice::open(Render render, std::string& error) {
    if (device_ != 0) {
        error = kOpenAlready;
        return false;
    }
    // Read while the device opens: what sound servers show in their mixers.
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, name_.c_str());
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, name_.c_str());
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, "music");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    render_ = std::move(render);
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlAudioDevice::trampoline;
    wanted.userdata = this;
    // No allowed changes: SDL converts, so the render function always sees our format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        error = SDL_GetError();
        render_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

bool SdlAudioDevice::lost() const {
    // An open device is paused or playing until SDL finds it gone.
    if (device_ == 0) return false;
    return SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED ||
           (resumed_ && SDL_GetTicks64() - lastPull_ > kSilentForMs);
}

void SdlAudioDevice::resume() {
    if (device_ == 0 || resumed_) return;
    lastPull_ = SDL_GetTicks64();
    resumed_ = true;
    SDL_PauseAudioDevice(device_, 0);
}

void SdlAudioDevice::pause() {
    if (device_ == 0) return;
    resumed_ = false;
    SDL_PauseAudioDevice(device_, 1);
}

void SdlAudioDevice::lock() {
    if (device_ != 0) SDL_LockAudioDevice(device_);
}

void SdlAudioDevice::unlock() {
    if (device_ != 0) SDL_UnlockAudioDevice(device_);
}

void SdlAudioDevice::close() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    render_ = nullptr;
    resumed_ = false;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL SdlAudioDevice::trampoline(void* self, Uint8* stream, int bytes) {
    auto& device = *static_cast<SdlAudioDevice*>(self);
    device.lastPull_ = SDL_GetTicks64();
    device.render_(reinterpret_cast<int16_t*>(stream), size_t(bytes) / (kChannels * sizeof(int16_t)));
}

}  // namespace zav

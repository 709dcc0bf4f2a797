#pragma once
#include <SDL.h>

#include <atomic>
#include <string>

#include "platform/AudioDevice.h"

namespace zav {

// The default SDL audio output. SDL converts to the hardware's format where it differs.
class SdlAudioDevice final : public AudioDevice {
public:
    // Mixers show the stream under `name`, as music.
    explicit SdlAudioDevice(std::string name) : name_(std::move(name)) {}
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool open(Render render, std::string& error) override;
    bool isOpen() const override { return device_ != 0; }
    bool lost() const override;
    void resume() override;
    void pause() override;
    void lock() override;
    void unlock() override;
    void close() override;

private:
    static void SDLCALL trampoline(void* self, Uint8* stream, int bytes);

    std::string name_;
    SDL_AudioDeviceID device_ = 0;
    Render render_;
    bool resumed_ = false;
    // When the device's thread last pulled frames (SDL's ticks); read on the loop's thread.
    std::atomic<Uint64> lastPull_{0};
};

}  // namespace zav

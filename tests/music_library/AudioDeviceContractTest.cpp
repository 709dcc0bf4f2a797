#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/fakes/FakeAudioDevice.h"
#include "platform/sdl/SdlAudioDevice.h"

namespace zav {
namespace {

// A render function that counts its calls.
struct CountedRender {
    std::atomic<int> calls{0};
    AudioDevice::Render function() {
        return [this](int16_t* out, size_t frames) {
            std::fill_n(out, frames * AudioDevice::kChannels, int16_t(0));
            ++calls;
        };
    }
};

// A device and what makes it call its render function: SDL's thread pulls by itself (on SDL's
// dummy driver, at the pace of a sound card), the test pulls the fake.
struct SdlDevice {
    SdlAudioDevice device{"Z.A.V - Korvath"};
    void pull() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }
};
struct FakeDevice {
    FakeAudioDevice device;
    void pull() { device.pull(256); }
};

template <typename Driven>
class AudioDeviceContract : public testing::Test {
protected:
    static void SetUpTestSuite() { SDL_setenv("SDL_AUDIODRIVER", "dummy", 1); }

    // Pulls until `render` has been called `calls` times; false if it is not within 10 s.
    bool rendersUntil(const CountedRender& render, int calls) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (render.calls < calls) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            driven.pull();
        }
        return true;
    }

    Driven driven;
    AudioDevice& device = driven.device;
};

using Devices = testing::Types<SdlDevice, FakeDevice>;
TYPED_TEST_SUITE(AudioDeviceContract, Devices);

TYPED_TEST(AudioDeviceContract, AnOpenDeviceRefusesToOpenAgainAndKeepsItsRenderFunction) {
    CountedRender first, second;
    std::string error;
    ASSERT_TRUE(this->device.open(first.function(), error)) << error;
    EXPECT_FALSE(this->device.open(second.function(), error));
    EXPECT_EQ(error, AudioDevice::kOpenAlready);
    EXPECT_TRUE(this->device.isOpen());
    this->device.resume();
    ASSERT_TRUE(this->rendersUntil(first, 3));
    EXPECT_EQ(second.calls, 0);

    this->device.close();
    ASSERT_TRUE(this->device.open(second.function(), error)) << error;
    this->device.resume();
    ASSERT_TRUE(this->rendersUntil(second, 3));
    this->device.close();
}

// The role is a PulseAudio property: no such thing on Windows.
#ifndef _WIN32
TEST(SdlAudio, OpeningLeavesTheEnvironmentAlone) {
    // Other threads run by the time the device opens; the environment is not safe to change then.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("PULSE_PROP_media.role");
    SdlAudioDevice device("Z.A.V - Korvath");
    std::string error;
    ASSERT_TRUE(device.open([](int16_t*, size_t) {}, error)) << error;
    EXPECT_EQ(getenv("PULSE_PROP_media.role"), nullptr);
    device.close();
}
#endif

}  // namespace
}  // namespace zav

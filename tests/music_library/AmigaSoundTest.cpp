#include <gtest/gtest.h>

#include <libopenmpt/libopenmpt.hpp>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "LibraryUnderTest.h"

namespace zav {
namespace {

constexpr size_t kFrames = AudioDevice::kSampleRate / 2;

// The tiny module as libopenmpt renders it by itself, the Amiga resampler on or off.
std::vector<int16_t> renderedByLibopenmpt(const char* emulateAmiga) {
    std::vector<uint8_t> bytes = fixture::tinyModule();
    std::ostringstream log;
    openmpt::module module(bytes.data(), bytes.size(), log, {{"render.resampler.emulate_amiga", emulateAmiga}});
    module.set_repeat_count(-1);
    std::vector<int16_t> out(kFrames * 2);
    module.read_interleaved_stereo(AudioDevice::kSampleRate, kFrames, out.data());
    return out;
}

int largestDifference(const std::vector<int16_t>& a, const std::vector<int16_t>& b) {
    int largest = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        largest = std::max(largest, std::abs(int(a[i]) - int(b[i])));
    return largest;
}

// A ProTracker module plays through the Amiga resampler: it sounds as libopenmpt renders it with
// the resampler on (within the dither's step or two) and unlike its default rendering.
TEST(AmigaModules, PlayAsAnAmigaPlaysThem) {
    LibraryUnderTest t;
    ASSERT_NE(t.startTiny(), 0u);
    std::vector<int16_t> played = t.device.pull(kFrames);
    struct Case {
        const char* emulateAmiga;
        bool same;
    };
    for (Case c : {Case{"1", true}, Case{"0", false}}) {
        int difference = largestDifference(played, renderedByLibopenmpt(c.emulateAmiga));
        if (c.same) EXPECT_LE(difference, 2) << "emulate_amiga " << c.emulateAmiga;
        else EXPECT_GT(difference, 50) << "emulate_amiga " << c.emulateAmiga;
    }
}

}  // namespace
}  // namespace zav

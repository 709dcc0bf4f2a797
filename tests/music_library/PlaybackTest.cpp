/*
 * Listens to the real library's output through a fake device that the test pulls. The tiny module
 * sounds at once, loops or ends, fades out on a stop, a close or a replacement, and starts from
 * its beginning after a stop, a switch or a lost device. expectSameMusic allows small differences
 * in comparisons. Clicks are judged by largestStep: the seam into a fade may not jump more than
 * the music itself does.
 */
#include <gtest/gtest.h>

#include "LibraryUnderTest.h"
#include "music/openmpt/PlaybackMixer.h"

namespace zav {
namespace {

constexpr size_t kRate = AudioDevice::kSampleRate;
constexpr size_t kFade = PlaybackMixer::kFadeFrames;
constexpr size_t kTinyFrames = size_t(fixture::kTinyModuleSeconds * kRate);
// Peak level above which a stretch counts as sounding; a tenth of it counts as faded.
constexpr int16_t kAudible = 500;

// The output is dithered, so the same music may differ by a step or two.
void expectSameMusic(const std::vector<int16_t>& actual, const std::vector<int16_t>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    int largest = 0;
    for (size_t i = 0; i < actual.size(); ++i) largest = std::max(largest, std::abs(int(actual[i]) - int(expected[i])));
    EXPECT_LE(largest, 2);
}

std::vector<int16_t> framesOf(const std::vector<int16_t>& interleaved, size_t from, size_t count) {
    // Two samples per frame, so framesOf(v, 3, 2) takes elements 6 to 9.
    return {interleaved.begin() + ptrdiff_t(from * 2), interleaved.begin() + ptrdiff_t((from + count) * 2)};
}

TEST(Playback, SoundsFromTheFirstBuffer) {
    LibraryUnderTest t;
    ASSERT_NE(t.startTiny(), 0u);
    EXPECT_GT(fixture::peak(t.device.pull(1024)), kAudible);
}

TEST(Playback, LoopingGoesOnPastTheModulesEnd) {
    LibraryUnderTest t;
    ASSERT_NE(t.startTiny(1), 0u);
    t.device.pull(kTinyFrames);
    for (int pass = 0; pass < 3; ++pass)
        EXPECT_GT(fixture::peak(t.device.pull(kTinyFrames)), kAudible) << "pass " << pass;
}

TEST(Playback, PlayingOnceEndsInSilence) {
    LibraryUnderTest t;
    ASSERT_NE(t.startTiny(0), 0u);
    // A quarter second past the module's length leaves room for its end, after which a whole
    // second must be silent.
    t.device.pull(kTinyFrames + kRate / 4);
    EXPECT_EQ(fixture::peak(t.device.pull(kRate)), 0);
}

TEST(Playback, TheDevicesPaceDoesNotChangeWhatIsHeard) {
    // The module is rendered ahead of the device: pieces far smaller and far larger than what is
    // rendered at a time must join into the same music, and a stop must end what was heard.
    LibraryUnderTest whole;
    ASSERT_NE(whole.startTiny(), 0u);
    const std::vector<int16_t> expected = whole.device.pull(kRate / 2);

    LibraryUnderTest pieces;
    PlayHandle play = pieces.startTiny();
    std::vector<int16_t> heard;
    while (heard.size() < expected.size()) {
        const std::vector<int16_t> piece =
            pieces.device.pull(std::min<size_t>(97, (expected.size() - heard.size()) / 2));
        heard.insert(heard.end(), piece.begin(), piece.end());
    }
    expectSameMusic(heard, expected);

    ASSERT_TRUE(pieces.library.stopModule(play));
    // The seam joins the last frame heard before the stop to the fade, so any jump at the moment
    // of the stop is measured.
    std::vector<int16_t> seam = framesOf(heard, kRate / 2 - 1, 1);
    const std::vector<int16_t> fade = pieces.device.pull(kFade);
    seam.insert(seam.end(), fade.begin(), fade.end());
    EXPECT_LE(fixture::largestStep(seam), fixture::largestStep(heard));
}

TEST(Playback, StopFadesOutSmoothlyThenLeavesSilence) {
    LibraryUnderTest t;
    PlayHandle play = t.startTiny();
    std::vector<int16_t> before = t.device.pull(kRate / 10);
    // The last 64 frames before the stop must sound; a fade from silence would prove nothing.
    ASSERT_GT(fixture::peak(framesOf(before, kRate / 10 - 64, 64)), kAudible);

    ASSERT_TRUE(t.library.stopModule(play));
    std::vector<int16_t> after = t.device.pull(kFade + 4096);
    std::vector<int16_t> seam = framesOf(before, kRate / 10 - 1, 1);
    seam.insert(seam.end(), after.begin(), after.begin() + ptrdiff_t(kFade * 2));
    EXPECT_LE(fixture::largestStep(seam), fixture::largestStep(before));
    // The fade's final two frames must be nearly silent, and nothing may sound from kFade on.
    EXPECT_LT(fixture::peak(framesOf(after, kFade - 2, 2)), kAudible / 10);
    EXPECT_EQ(fixture::peak(framesOf(after, kFade, 4096)), 0);
}

TEST(Playback, CloseFadesOutAndLeavesNothingBehind) {
    LibraryUnderTest t;
    ASSERT_NE(t.startTiny(), 0u);
    t.device.pull(kRate / 10);
    ASSERT_TRUE(t.library.close());
    // The first half of the fade still sounds, so close fades the music rather than cutting it
    // off.
    EXPECT_GT(fixture::peak(t.device.pull(kFade / 2)), 0);
    t.device.pull(kFade / 2);
    EXPECT_EQ(fixture::peak(t.device.pull(kRate)), 0);
}

TEST(Playback, AStopWhileTheDeviceIsPausedLeavesNoStaleSound) {
    LibraryUnderTest t;
    t.library.startup();
    ASSERT_TRUE(t.library.init());
    PlayHandle play = t.library.playModule(t.library.loadModule(t.modulePath), 1);
    // The stop comes before any frame has been pulled, so once the device resumes, neither the
    // play nor its fade may be heard.
    ASSERT_TRUE(t.library.stopModule(play));
    ASSERT_TRUE(t.library.startBackgroundPlay(0));
    EXPECT_EQ(fixture::peak(t.device.pull(kRate / 10)), 0);
}

TEST(Playback, PlayingAgainStartsFromTheBeginning) {
    LibraryUnderTest t;
    ASSERT_TRUE(t.start());
    ModuleHandle module = t.library.loadModule(t.modulePath);
    PlayHandle first = t.library.playModule(module, 1);
    std::vector<int16_t> opening = t.device.pull(kRate / 5);
    t.device.pull(kRate / 3);
    ASSERT_TRUE(t.library.stopModule(first));
    t.device.pull(kFade);

    ASSERT_NE(t.library.playModule(module, 1), 0u);
    // The same module handle, played again after its stop, must start from its opening frames.
    expectSameMusic(t.device.pull(kRate / 5), opening);
}

TEST(Playback, ANewPlayReplacesTheCurrentOneAfterItsFade) {
    LibraryUnderTest t;
    ASSERT_TRUE(t.start());
    ModuleHandle module = t.library.loadModule(t.modulePath);
    t.library.playModule(module, 1);
    std::vector<int16_t> opening = t.device.pull(kRate / 5);
    t.library.playModule(t.library.loadModule(t.modulePath), 1);

    std::vector<int16_t> after = t.device.pull(kFade + kRate / 5);
    EXPECT_LT(fixture::peak(framesOf(after, kFade - 2, 2)), kAudible / 10);
    // After the old play's fade, the new one begins with the module's opening, as if heard from
    // the start.
    expectSameMusic(framesOf(after, kFade, kRate / 5), opening);
}

TEST(Playback, ASwitchLeavesNothingOfTheOldModule) {
    LibraryUnderTest t;
    ASSERT_NE(t.startTiny(), 0u);
    std::vector<int16_t> opening = t.device.pull(kRate / 5);
    t.device.pull(kRate / 3);

    // startTiny closes and restarts the library when the old song is over half a second in.
    ASSERT_NE(t.startTiny(), 0u);
    std::vector<int16_t> after = t.device.pull(kFade + kRate / 5);
    expectSameMusic(framesOf(after, kFade, kRate / 5), opening);
}

TEST(Playback, AfterTheDeviceWasLostTheNextSongPlaysFromItsBeginning) {
    LibraryUnderTest t;
    ASSERT_NE(t.startTiny(), 0u);
    std::vector<int16_t> opening = t.device.pull(kRate / 5);
    t.device.pull(kRate / 3);
    t.device.loseDevice();
    EXPECT_EQ(fixture::peak(t.device.pull(kRate / 10)), 0) << "a lost device plays nothing";

    ASSERT_NE(t.startTiny(), 0u);
    // Nothing of the song that played when the device went: no fade-out, at once the new song.
    expectSameMusic(t.device.pull(kRate / 5), opening);
}

}  // namespace
}  // namespace zav

/*
 * Tests Picture, which knows its size at once and makes its IndexedPixels from a source function
 * only when first read, sharing them with its copies. It also tests BackgroundDecoding, which
 * makes pictures ahead of use on another thread. Counting source calls checks several things:
 * pixels are made once, and a failing source is retried on the next read. letGo drops the pixels
 * only where a source can make them again, and reads that race the decoding thread or letGo still
 * give the right pixels. The last test checks a named screen picture against the PNG the program
 * carries.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "AllPixels.h"
#include "screen/BackgroundDecoding.h"
#include "screen/Picture.h"
#include "screen/ScreenPictures.h"

using namespace zav;

namespace {

// Pixel i holds value i, so in a 3-wide picture (2, 1) gives 5 and (1, 1) gives 4; in a 100 x 100
// picture, (99, 99) gives 9,999.
std::vector<uint16_t> countingUp(int count) {
    std::vector<uint16_t> pixels(count);
    for (int i = 0; i < count; ++i) pixels[i] = uint16_t(i);
    return pixels;
}

IndexedPixels countingUp(int width, int height) { return IndexedPixels(width, height, countingUp(width * height)); }

}  // namespace

TEST(Picture, MakesItsPixelsOnceWhenFirstReadAndRetriesAFailure) {
    int calls = 0;
    // The first source call throws; the second succeeds.
    const Picture picture(3, 2, [&calls] {
        if (++calls == 1) throw std::runtime_error("not yet");
        return countingUp(3, 2);
    });
    // Construction does not call the source, and the size is known without it.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(picture.width(), 3);
    EXPECT_EQ(picture.height(), 2);
    // The first read calls the source, and the source's exception reaches the reader.
    EXPECT_THROW(picture.pixel(0, 0), std::runtime_error);
    const Picture copy = picture;
    // The copy's read calls the source a second time and succeeds. The original then reads the
    // same pixels with no third call, so calls ends at 2.
    EXPECT_EQ(copy.pixel(2, 1), 5);
    EXPECT_EQ(allPixels(picture), countingUp(6));
    EXPECT_EQ(calls, 2);
}

TEST(Picture, RefusesPixelsOfAnotherSize) {
    EXPECT_THROW(Picture(3, 2, countingUp(5)), std::invalid_argument);
    // A source that gives pixels of another size is refused at first read, not at construction.
    const Picture lazy(3, 2, [] { return countingUp(3, 3); });
    EXPECT_THROW(lazy.pixel(0, 0), std::invalid_argument);
    // IndexedPixels(3, 2) with no rows added is not complete, and is refused in the same way.
    const Picture unfinished(3, 2, [] { return IndexedPixels(3, 2); });
    EXPECT_THROW(unfinished.pixel(0, 0), std::invalid_argument);
}

// Run under ThreadSanitizer too: the loop reads while the decoding thread makes the pixels.
TEST(Picture, BackgroundDecodingAndTheLoopMakeEachPictureOnce) {
    std::atomic<int> calls = 0;
    std::vector<Picture> pictures;
    for (int i = 0; i < 20; ++i)
        pictures.emplace_back(100, 100, [&calls] {
            ++calls;
            return countingUp(100, 100);
        });
    {
        // The decoding lives only in this block, so its destructor has run before calls is
        // checked.
        BackgroundDecoding decoding;
        decoding.decodeAhead(pictures);
        // Reading in reverse order reaches the last pictures while the thread may still be on the
        // first ones. Each source still runs once, so calls ends at 20.
        for (auto it = pictures.rbegin(); it != pictures.rend(); ++it) EXPECT_EQ(it->pixel(99, 99), uint16_t(9'999));
    }
    EXPECT_EQ(calls, 20);
}

TEST(Picture, LetGoMakesThePixelsAgainFromTheSourceOnlyWhereThereIsOne) {
    int calls = 0;
    const Picture picture(3, 2, [&calls] {
        ++calls;
        return countingUp(3, 2);
    });
    const Picture copy = picture;
    EXPECT_EQ(picture.pixel(2, 1), 5);
    // Letting go through the copy also empties the original, since they share pixels, and the next
    // read calls the source again.
    copy.letGo();
    EXPECT_FALSE(picture.holdsPixels());
    EXPECT_EQ(picture.pixel(1, 1), 4);
    EXPECT_EQ(calls, 2);

    // Built from pixels with no source, this picture keeps its pixels after letGo.
    const Picture sourceless(3, 2, countingUp(6));
    sourceless.letGo();
    EXPECT_TRUE(sourceless.holdsPixels());
    EXPECT_EQ(sourceless.pixel(2, 1), 5);
}

// Run under ThreadSanitizer too: the loop lets pictures go, and reads others, while the decoding
// thread makes them, as the screen changes back and forth.
TEST(Picture, LettingGoWhileTheDecodingThreadDecodesLeavesEveryPictureReadable) {
    std::vector<Picture> pictures;
    for (int i = 0; i < 20; ++i) pictures.emplace_back(100, 100, [] { return countingUp(100, 100); });
    const std::vector<Picture> first(pictures.begin(), pictures.begin() + 10);
    const std::vector<Picture> second(pictures.begin() + 10, pictures.end());
    BackgroundDecoding decoding;
    for (int change = 0; change < 20; ++change) {
        // Even changes leave the first ten for the second ten; odd changes come back. Each group
        // is let go and decoded ahead ten times.
        const bool toSecond = change % 2 == 0;
        const std::vector<Picture>& left = toSecond ? first : second;
        const std::vector<Picture>& coming = toSecond ? second : first;
        decoding.letGo(left);
        decoding.decodeAhead(coming);
        // Each coming picture must read right whether or not the thread has made it yet, and each
        // picture left must hold nothing.
        for (const Picture& shown : coming) ASSERT_EQ(shown.pixel(99, 99), uint16_t(9'999));
        for (const Picture& gone : left) ASSERT_FALSE(gone.holdsPixels());
    }
}

TEST(ScreenPictures, KnowTheirSizeAtOnceAndDecodeToTheCarriedPixels) {
    // The size is known before any decoding; the pixels must equal the carried PNG converted to
    // RGB565.
    const Picture loading = screenPicture("Loading");
    const RgbaImage carried = programImage("pictures/Loading.png");
    ASSERT_EQ(loading.width(), carried.width);
    ASSERT_EQ(loading.height(), carried.height);
    EXPECT_EQ(allPixels(loading), rgb565Pixels(carried));
}

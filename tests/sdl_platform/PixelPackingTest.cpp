#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/PixelPacking.h"

namespace zav {
namespace {

// Windows come in these; each must take the fast packing, with SDL's colours to the bit.
TEST(PixelPackingTest, PacksEveryPixelAsSdlConvertsItInTheUsualWindowFormats) {
    std::vector<uint16_t> every(65536);
    for (size_t i = 0; i < every.size(); ++i) every[i] = uint16_t(i);
    for (const Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGR888, SDL_PIXELFORMAT_ARGB8888,
                                SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGBX8888}) {
        const std::optional<PixelPacking> packing = pixelPackingFor(format);
        ASSERT_TRUE(packing) << SDL_GetPixelFormatName(format);
        std::vector<uint32_t> ours(every.size()), sdl(every.size());
        // 256 x 256 with pitches as the screen and a window have them: rows of their own.
        packPixels(*packing, 256, 256, every.data(), 512, reinterpret_cast<uint8_t*>(ours.data()), 1024);
        SDL_ConvertPixels(256, 256, SDL_PIXELFORMAT_RGB565, every.data(), 512, format, sdl.data(), 1024);
        EXPECT_EQ(ours, sdl) << SDL_GetPixelFormatName(format);
    }
}

TEST(PixelPackingTest, LeavesOtherFormatsToSdl) {
    for (const Uint32 format : {SDL_PIXELFORMAT_RGB565, SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_ARGB2101010})
        EXPECT_FALSE(pixelPackingFor(format)) << SDL_GetPixelFormatName(format);
}

// Each channel mixed on its own, rounded down, whatever the channel order; nothing carries over
// from one channel into the next, not even at full values.
TEST(PixelPackingTest, MixesEachChannelOnItsOwn) {
    const struct {
        uint32_t a, b;
        int weight;
        uint32_t mixed;
    } cases[] = {
        {0xFF102030, 0x00F0E0D0, 0, 0xFF102030},   {0xFF102030, 0x00F0E0D0, 256, 0x00F0E0D0},
        {0xFF000000, 0xFFFFFFFF, 128, 0xFF7F7F7F}, {0xFFFFFFFF, 0xFFFFFFFF, 200, 0xFFFFFFFF},
        {0x00FF00FF, 0xFF00FF00, 64, 0x3FBF3FBF},  {0x80402010, 0x80402010, 77, 0x80402010},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mixPixel(c.a, c.b, uint32_t(c.weight)), c.mixed)
            << std::hex << c.a << " " << c.b << " " << std::dec << c.weight;
        uint32_t row[3];
        const uint32_t as[3] = {c.a, c.a, c.a}, bs[3] = {c.b, c.b, c.b};
        mixPixels(as, bs, c.weight, row, 3);
        EXPECT_EQ(row[2], c.mixed);
    }
}

// A row stretched by taps reads each tap's pixel and, mixed in, the next one.
TEST(PixelPackingTest, StretchesARowByItsTaps) {
    const uint32_t from[] = {0xFF000000, 0xFFFFFFFF, 0xFF804020, 0xFF804020};  // screen columns 5 to 7, and one after
    const ScreenTap taps[] = {{5, 0}, {5, 128}, {6, 0}, {6, 256 - 64}, {7, 0}};
    uint32_t out[5];
    stretchPixels(from, taps, 5, out, 5);
    const uint32_t expected[] = {0xFF000000, 0xFF7F7F7F, 0xFFFFFFFF, 0xFF9F6F57, 0xFF804020};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(out[i], expected[i]) << "output " << i;
}

}  // namespace
}  // namespace zav

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "AllPixels.h"
#include "assets/EmbeddedAssets.h"
#include "screen/Picture.h"
#include "screen/PngDecoder.h"

using namespace zav;

namespace {

uint32_t crc32Of(const std::vector<uint8_t>& bytes, size_t from) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = from; i < bytes.size(); ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putBigEndian(std::vector<uint8_t>& bytes, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(uint8_t(value >> shift));
}

// A PNG's signature and header chunk, nothing after: enough for the decoder to learn the size.
std::vector<uint8_t> pngHeader(uint32_t width, uint32_t height) {
    std::vector<uint8_t> bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    putBigEndian(bytes, 13);
    const size_t type = bytes.size();
    for (char c : std::string("IHDR")) bytes.push_back(uint8_t(c));
    putBigEndian(bytes, width);
    putBigEndian(bytes, height);
    for (uint8_t field : {8, 6, 0, 0, 0}) bytes.push_back(field);  // 8-bit RGBA, no interlace
    putBigEndian(bytes, crc32Of(bytes, type));
    return bytes;
}

// The header followed by an empty data chunk: where a reader stops to learn the size.
std::vector<uint8_t> pngHeaderAndNoData(uint32_t width, uint32_t height) {
    std::vector<uint8_t> bytes = pngHeader(width, height);
    putBigEndian(bytes, 0);
    const size_t type = bytes.size();
    for (char c : std::string("IDAT")) bytes.push_back(uint8_t(c));
    putBigEndian(bytes, crc32Of(bytes, type));
    return bytes;
}

struct Encoding {
    const char* what;
    int colorType;
    int bitDepth;
    int interlace = PNG_INTERLACE_NONE;
};

// A 7 x 5 picture in the given encoding: samples of every value range, a palette of 16 entries
// with transparency where the encoding has one.
std::vector<uint8_t> encodedPng(const Encoding& e) {
    constexpr int width = 7, height = 5;
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, size_t length) {
            auto* bytes = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
            bytes->insert(bytes->end(), data, data + length);
        },
        nullptr);
    png_set_IHDR(png, info, width, height, e.bitDepth, e.colorType, e.interlace, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (e.colorType == PNG_COLOR_TYPE_PALETTE) {
        std::vector<png_color> palette(16);
        std::vector<png_byte> alpha(16);
        for (int i = 0; i < 16; ++i) {
            palette[i] = {png_byte(i * 16), png_byte(255 - i * 9), png_byte(i * 5)};
            alpha[i] = png_byte(i * 17);
        }
        png_set_PLTE(png, info, palette.data(), 16);
        png_set_tRNS(png, info, alpha.data(), 16, nullptr);
    }
    png_write_info(png, info);
    const int channels = png_get_channels(png, info);
    const size_t rowBytes = (size_t(width) * channels * e.bitDepth + 7) / 8;
    std::vector<std::vector<png_byte>> rows(height, std::vector<png_byte>(rowBytes));
    for (int y = 0; y < height; ++y)
        for (size_t i = 0; i < rowBytes; ++i)
            // Sixteen-bit samples repeat their high byte, so any rounding to 8 bits gives it.
            rows[y][i] = png_byte(e.bitDepth == 16 ? (y * 53 + (i / 2) * 31) : (y * 53 + i * 31));
    std::vector<png_bytep> pointers;
    for (auto& row : rows) pointers.push_back(row.data());
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace

// The screen's pictures are decoded straight to 16 bits; the same pixels as through RGBA.
TEST(PngDecoder, DecodesEveryEncodingStraightToTheScreensPixels) {
    const Encoding encodings[] = {
        {"8-bit RGB", PNG_COLOR_TYPE_RGB, 8},
        {"8-bit RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 8},
        {"16-bit RGB", PNG_COLOR_TYPE_RGB, 16},
        {"4-bit palette with transparency", PNG_COLOR_TYPE_PALETTE, 4},
        {"8-bit grey", PNG_COLOR_TYPE_GRAY, 8},
        {"2-bit grey", PNG_COLOR_TYPE_GRAY, 2},
        {"8-bit grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
        {"interlaced 8-bit RGB", PNG_COLOR_TYPE_RGB, 8, PNG_INTERLACE_ADAM7},
    };
    for (const Encoding& e : encodings) {
        // Sixteen-bit samples are taken as they are, where the RGBA reader takes them for linear
        // light: they give the 8-bit picture of the same samples.
        const Encoding reference = e.bitDepth == 16 ? Encoding{"", e.colorType, 8} : e;
        EXPECT_EQ(allPixels(decodePngRgb565(encodedPng(e))), rgb565Pixels(decodePng(encodedPng(reference)))) << e.what;
    }
}

// The carried pictures' bytes are let go as a decoding reads them; the decoding tells how far it is.
TEST(PngDecoder, TellsHowManyBytesItHasReadAsItGoesOn) {
    const std::span<const uint8_t> bytes = embeddedAsset("pictures/Matrix.png");
    ASSERT_GT(bytes.size(), size_t(256) << 10);
    std::vector<size_t> told;
    const IndexedPixels pixels = decodePngRgb565(bytes, [&](std::span<const uint8_t> read) {
        EXPECT_EQ(read.data(), bytes.data());
        EXPECT_TRUE(told.empty() || read.size() > told.back());
        told.push_back(read.size());
    });
    EXPECT_GE(told.size(), 4u);
    EXPECT_LE(told.back(), bytes.size());
    EXPECT_EQ(allPixels(pixels), allPixels(decodePngRgb565(bytes)));
}

// Run under LeakSanitizer too: every refusal gives the reader back.
TEST(PngDecoder, RefusesWhatItCannotDecodeAndKeepsNothing) {
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"not a PNG", {'G', 'I', 'F', '8', '9', 'a'}},
        {"a header whose pixels never come", pngHeader(4, 4)},
        {"a size no picture of the disk has (40 GB as RGBA)", pngHeader(100'000, 100'000)},
    };
    std::vector<uint8_t> cutShort = encodedPng({"", PNG_COLOR_TYPE_RGB, 8});
    cutShort.resize(cutShort.size() - 20);
    for (const auto& c : cases) {
        EXPECT_THROW(decodePng(c.bytes), PngError) << c.what;
        EXPECT_THROW(decodePngRgb565(c.bytes), PngError) << c.what;
    }
    EXPECT_THROW(decodePngRgb565(cutShort), PngError);
}

TEST(PngDecoder, ReadsTheSizeFromTheHeaderAlone) {
    EXPECT_EQ(pngSize(pngHeaderAndNoData(14'171, 37)), (Size{14'171, 37}));
    EXPECT_THROW(pngSize(pngHeaderAndNoData(100'000, 100'000)), PngError);
    EXPECT_THROW(pngSize(std::vector<uint8_t>{'G', 'I', 'F'}), PngError);
}

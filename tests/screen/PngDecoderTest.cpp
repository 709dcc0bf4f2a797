#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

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

}  // namespace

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
    for (const auto& c : cases) EXPECT_THROW(decodePng(c.bytes), PngError) << c.what;
}

TEST(PngDecoder, ReadsTheSizeFromTheHeaderAlone) {
    EXPECT_EQ(pngSize(pngHeaderAndNoData(14'171, 37)), (Size{14'171, 37}));
    EXPECT_THROW(pngSize(pngHeaderAndNoData(100'000, 100'000)), PngError);
    EXPECT_THROW(pngSize(std::vector<uint8_t>{'G', 'I', 'F'}), PngError);
}

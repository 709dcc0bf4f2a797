/*
 * Builds the test fixtures: a four-channel ProTracker-style module held in memory, a writer for
 * byte files, a temporary directory that is removed with its contents on destruction, and two
 * measures of interleaved sound. tinyModule zero-fills a buffer for the header, one pattern and
 * one sample. It then fills in the title, the only sample's header, the order table with its M.K.
 * tag, sixteen rows of notes and a triangle wave.
 */
#include "ModuleFixture.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

namespace zav::fixture {

namespace {

constexpr size_t kTitleBytes = 20;
constexpr size_t kSampleHeaderBytes = 30;
constexpr size_t kSampleCount = 31;
constexpr size_t kOrderBytes = 128;
constexpr size_t kRows = 64;
constexpr size_t kChannels = 4;
// Four bytes per cell: 64 rows × 4 channels × 4 bytes gives 1024 bytes for the single pattern.
constexpr size_t kPatternBytes = kRows * kChannels * 4;
constexpr size_t kSampleBytes = 64;

void putBigEndian16(std::vector<uint8_t>& out, size_t at, uint16_t value) {
    out[at] = uint8_t(value >> 8);
    out[at + 1] = uint8_t(value);
}

void putCell(std::vector<uint8_t>& out, size_t patternStart, size_t row, size_t channel, uint16_t period,
             uint8_t sample, uint8_t effect, uint8_t parameter) {
    // The sample number's high nibble and the top 4 bits of the 12-bit period share byte 0, and
    // its low nibble and the effect share byte 2. For example, period 428 (0x1AC), sample 1 and no
    // effect give 01 AC 10 00.
    size_t at = patternStart + (row * kChannels + channel) * 4;
    out[at] = uint8_t((sample & 0xF0) | (period >> 8));
    out[at + 1] = uint8_t(period);
    out[at + 2] = uint8_t(((sample & 0x0F) << 4) | effect);
    out[at + 3] = parameter;
}

}  // namespace

std::vector<uint8_t> tinyModule() {
    // 20 + 31 × 30 + 2 + 128 + 4 = 1084 bytes. With the pattern and the sample, the whole file is
    // 2172 bytes.
    const size_t headerBytes = kTitleBytes + kSampleCount * kSampleHeaderBytes + 2 + kOrderBytes + 4;
    std::vector<uint8_t> out(headerBytes + kPatternBytes + kSampleBytes, 0);
    std::memcpy(out.data(), "tiny fixture", 12);

    size_t sample = kTitleBytes;
    std::memcpy(out.data() + sample, "triangle", 8);
    putBigEndian16(out, sample + 22, kSampleBytes / 2);  // length in words
    out[sample + 25] = 64;                               // volume
    putBigEndian16(out, sample + 26, 0);                 // loop start
    putBigEndian16(out, sample + 28, kSampleBytes / 2);  // loop length: the whole sample

    size_t song = kTitleBytes + kSampleCount * kSampleHeaderBytes;
    out[song] = 1;        // one order
    out[song + 1] = 127;  // restart byte as ProTracker writes it
    std::memcpy(out.data() + song + 2 + kOrderBytes, "M.K.", 4);

    const size_t pattern = headerBytes;
    const uint16_t periods[] = {428, 381, 339, 320};  // C, D, E, F
    // Rows 0, 4, 8 and 12 put the four notes rising on channel 0. Rows 2, 6, 10 and 14 put them
    // falling on channel 1 at half the period, an octave higher.
    for (size_t row = 0; row < 16; row += 4) {
        putCell(out, pattern, row, 0, periods[row / 4], 1, 0, 0);
        putCell(out, pattern, row + 2, 1, periods[3 - row / 4] / 2, 1, 0, 0);
    }
    putCell(out, pattern, 0, 3, 0, 0, 0xF, 3);   // speed 3
    putCell(out, pattern, 15, 3, 0, 0, 0xD, 0);  // break to the next order after sixteen rows

    // A triangle wave: smooth, so any jump in the output is the player's, not the sample's.
    const size_t data = headerBytes + kPatternBytes;
    for (size_t i = 0; i < kSampleBytes; ++i) {
        // Goes from -96 at byte 0 up to 96 at byte 32, then back down to -90 at byte 63.
        int rise = int(i < kSampleBytes / 2 ? i : kSampleBytes - i);
        out[data + i] = uint8_t(int8_t(rise * 6 - 96));
    }
    return out;
}

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!file) throw std::runtime_error("cannot write fixture " + path);
}

TempDirectory::TempDirectory() {
    // A random name; another is drawn in the rare case one is taken already.
    std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path candidate =
            std::filesystem::temp_directory_path() / ("zav-modules-" + std::to_string(random()));
        // create_directory returns false when the name is already taken, which draws another name.
        // After 100 tries the constructor gives up.
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate.string();
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary directory");
}

TempDirectory::~TempDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

int16_t peak(const std::vector<int16_t>& interleaved) {
    int loudest = 0;
    for (int16_t sample : interleaved) loudest = std::max(loudest, std::abs(int(sample)));
    // abs(-32768) is 32768, which an int16_t cannot hold, so the result is capped at 32767.
    return int16_t(std::min(loudest, 32767));
}

int largestStep(const std::vector<int16_t>& interleaved) {
    int largest = 0;
    // Stepping back two compares each sample with the one a frame earlier in the same channel of
    // stereo data. Fewer than three samples give 0.
    for (size_t i = 2; i < interleaved.size(); ++i)
        largest = std::max(largest, std::abs(int(interleaved[i]) - int(interleaved[i - 2])));
    return largest;
}

}  // namespace zav::fixture

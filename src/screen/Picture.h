#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/Image.h"
#include "screen/IndexedPixels.h"

namespace zav {

// Makes a picture's pixels, all its rows.
using PixelSource = std::function<IndexedPixels()>;

// An opaque RGB565 raster, held as IndexedPixels. Copies share the immutable pixels, so giving a control "a copy" of
// another control's picture is cheap and later changes to either control never affect the other.
// A picture made from a source knows its size at once and makes its pixels when they are first
// read, or earlier with `decode`, on any thread: a reader waits for a decoding in progress. It
// may let its pixels go and make them again from the source when next read.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height, std::span<const uint16_t> pixels);
    Picture(int width, int height, PixelSource source);
    static Picture fromRgba(const RgbaImage& image);

    bool empty() const { return !data_; }
    int width() const { return data_ ? data_->width : 0; }
    int height() const { return data_ ? data_->height : 0; }
    // Writes `count` pixels of row `y`, from column `x`, to `to`.
    void copy(int x, int y, int count, uint16_t* to) const { pixels().copy(x, y, count, to); }
    uint16_t pixel(int x, int y) const { return pixels().pixel(x, y); }
    bool sharesPixelsWith(const Picture& other) const { return data_ == other.data_; }
    void decode() const { pixels(); }
    bool holdsPixels() const { return data_ && data_->made.load(std::memory_order_acquire); }
    // Gives the pixels back, if a source can make them again (for every copy: they share them).
    // Only the thread that reads the rows may call it, never while it holds a row; a decoding
    // in progress on another thread is waited for.
    void letGo() const;

private:
    struct Data {
        int width = 0;
        int height = 0;
        mutable std::mutex making;
        mutable std::atomic<bool> made = false;
        mutable PixelSource source;
        mutable IndexedPixels pixels;
    };
    Picture(int width, int height);
    const IndexedPixels& pixels() const;

    std::shared_ptr<Data> data_;
};

inline constexpr uint16_t rgb565(uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

std::vector<uint16_t> rgb565Pixels(const RgbaImage& image);

}  // namespace zav

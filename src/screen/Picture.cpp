#include "screen/Picture.h"

#include <stdexcept>

namespace zav {

namespace {

void checkSize(const IndexedPixels& pixels, int width, int height) {
    if (pixels.width() != width || pixels.height() != height || !pixels.complete())
        throw std::invalid_argument("picture size does not match its pixels");
}

}  // namespace

Picture::Picture(int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("a picture needs a width and a height");
    data_ = std::make_shared<Data>();
    data_->width = width;
    data_->height = height;
}

Picture::Picture(int width, int height, std::span<const uint16_t> pixels) : Picture(width, height) {
    data_->pixels = IndexedPixels(width, height, pixels);
    data_->made.store(true, std::memory_order_release);
}

Picture::Picture(int width, int height, PixelSource source) : Picture(width, height) {
    data_->source = std::move(source);
}

// A source that fails leaves the picture unmade, so the next reader meets the failure again.
// (Not std::call_once: where it sits on pthread_once, as under ThreadSanitizer, a failed call
// leaves the flag taken and the next reader waits for ever.)
const IndexedPixels& Picture::pixels() const {
    Data& d = *data_;
    if (d.made.load(std::memory_order_acquire)) return d.pixels;
    const std::lock_guard lock(d.making);
    if (!d.made.load(std::memory_order_relaxed)) {
        IndexedPixels made = d.source();
        checkSize(made, d.width, d.height);
        d.pixels = std::move(made);
        d.made.store(true, std::memory_order_release);
    }
    return d.pixels;
}

void Picture::letGo() const {
    if (!data_) return;
    Data& d = *data_;
    const std::lock_guard lock(d.making);
    if (!d.source || !d.made.load(std::memory_order_relaxed)) return;
    d.made.store(false, std::memory_order_relaxed);
    d.pixels = IndexedPixels();
}

std::vector<uint16_t> rgb565Pixels(const RgbaImage& image) {
    std::vector<uint16_t> pixels(static_cast<size_t>(image.width) * image.height);
    for (size_t i = 0; i < pixels.size(); ++i) {
        const uint8_t* p = &image.pixels[i * 4];
        pixels[i] = rgb565(p[0], p[1], p[2]);
    }
    return pixels;
}

Picture Picture::fromRgba(const RgbaImage& image) { return Picture(image.width, image.height, rgb565Pixels(image)); }

}  // namespace zav

#include "screen/Picture.h"

#include <stdexcept>

namespace zav {

Picture::Picture(int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("a picture needs a width and a height");
    data_ = std::make_shared<Data>();
    data_->width = width;
    data_->height = height;
}

Picture::Picture(int width, int height, std::vector<uint16_t> pixels) : Picture(width, height) {
    data_->source = [&pixels] { return std::move(pixels); };
    this->pixels();
}

Picture::Picture(int width, int height, PixelSource source) : Picture(width, height) {
    data_->source = std::move(source);
}

// A source that fails leaves the picture unmade, so the next reader meets the failure again.
// (Not std::call_once: where it sits on pthread_once, as under ThreadSanitizer, a failed call
// leaves the flag taken and the next reader waits for ever.)
const std::vector<uint16_t>& Picture::pixels() const {
    Data& d = *data_;
    if (d.made.load(std::memory_order_acquire)) return d.pixels;
    const std::lock_guard lock(d.making);
    if (!d.made.load(std::memory_order_relaxed)) {
        std::vector<uint16_t> made = d.source();
        if (made.size() != static_cast<size_t>(d.width) * d.height)
            throw std::invalid_argument("picture size does not match its pixels");
        d.pixels = std::move(made);
        d.source = nullptr;
        d.made.store(true, std::memory_order_release);
    }
    return d.pixels;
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

#pragma once
#include <cstdint>
#include <vector>

// Every pixel of a picture or its IndexedPixels, row-major, read a row at a time.
template <typename Pixels>
std::vector<uint16_t> allPixels(const Pixels& pixels) {
    std::vector<uint16_t> all(static_cast<size_t>(pixels.width()) * pixels.height());
    for (int y = 0; y < pixels.height(); ++y)
        pixels.copy(0, y, pixels.width(), all.data() + static_cast<size_t>(y) * pixels.width());
    return all;
}

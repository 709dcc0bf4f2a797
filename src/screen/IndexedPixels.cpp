#include "screen/IndexedPixels.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace zav {

namespace {

constexpr size_t kPaletteSize = 256;

// Four indices a load: the screen repainted each frame, a third faster than with a load each.
void lookUp(const uint8_t* indices, const uint16_t* palette, int count, uint16_t* to) {
    constexpr int first = std::endian::native == std::endian::little ? 0 : 24;
    constexpr int next = std::endian::native == std::endian::little ? 8 : -8;
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        uint32_t four;
        std::memcpy(&four, indices + i, 4);
        to[i] = palette[(four >> first) & 0xFF];
        to[i + 1] = palette[(four >> (first + next)) & 0xFF];
        to[i + 2] = palette[(four >> (first + 2 * next)) & 0xFF];
        to[i + 3] = palette[(four >> (first + 3 * next)) & 0xFF];
    }
    for (; i < count; ++i) to[i] = palette[indices[i]];
}

}  // namespace

IndexedPixels::IndexedPixels(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("a picture needs a width and a height");
    rows_.reserve(height);
    low_.resize(static_cast<size_t>(width) * height);
    band_ = std::make_unique<BandColours>();
    band_->clear();
}

IndexedPixels::IndexedPixels(int width, int height, std::span<const uint16_t> pixels) : IndexedPixels(width, height) {
    if (pixels.size() != low_.size()) throw std::invalid_argument("picture size does not match its pixels");
    for (int y = 0; y < height; ++y) addRow(pixels.data() + static_cast<size_t>(y) * width);
}

void IndexedPixels::addRow(const uint16_t* pixels) {
    if (complete()) throw std::invalid_argument("more rows than the picture has");
    uint8_t* low = low_.data() + rows_.size() * width_;
    bool indexed = indexRow(pixels, low);
    if (!indexed && palettes_.size() > bandStart_) {
        // The band's palette is full: the row starts a new one.
        startBand(palettes_.size());
        indexed = indexRow(pixels, low);
    }
    if (indexed) {
        rows_.push_back({static_cast<uint32_t>(bandStart_), false});
    } else {
        const size_t at = high_.size();
        high_.resize(at + width_);
        for (int x = 0; x < width_; ++x) {
            low[x] = static_cast<uint8_t>(pixels[x]);
            high_[at + x] = static_cast<uint8_t>(pixels[x] >> 8);
        }
        rows_.push_back({static_cast<uint32_t>(at), true});
    }
    if (complete()) finish();
}

// Indexes the row in the band's palette, adding its new colours; if they do not fit, leaves the
// palette as it was and returns false.
bool IndexedPixels::indexRow(const uint16_t* pixels, uint8_t* indices) {
    BandColours& band = *band_;
    const size_t before = palettes_.size();
    for (int x = 0; x < width_; ++x) {
        const uint16_t colour = pixels[x];
        if (x > 0 && colour == pixels[x - 1]) {  // runs are common, and need no look-up
            indices[x] = indices[x - 1];
            continue;
        }
        const size_t slot = band.slotOf(colour);
        if (band.index[slot] < 0) {
            const size_t index = palettes_.size() - bandStart_;
            if (index == kPaletteSize) {
                palettes_.resize(before);
                startBand(bandStart_);
                return false;
            }
            band.colour[slot] = colour;
            band.index[slot] = static_cast<int16_t>(index);
            palettes_.push_back(colour);
        }
        indices[x] = static_cast<uint8_t>(band.index[slot]);
    }
    return true;
}

// Starts the band's palette at `at`, with the colours the palettes already have from there.
void IndexedPixels::startBand(size_t at) {
    bandStart_ = at;
    band_->clear();
    for (size_t i = at; i < palettes_.size(); ++i) {
        const size_t slot = band_->slotOf(palettes_[i]);
        band_->colour[slot] = palettes_[i];
        band_->index[slot] = static_cast<int16_t>(i - at);
    }
}

void IndexedPixels::finish() {
    band_.reset();
    palettes_.shrink_to_fit();
    high_.shrink_to_fit();
}

void IndexedPixels::BandColours::clear() { std::fill_n(index, kSlots, int16_t{-1}); }

// Linear probing from a multiplicative hash: the palette fills at most half the slots.
size_t IndexedPixels::BandColours::slotOf(uint16_t wanted) const {
    size_t slot = static_cast<uint16_t>(wanted * 40503u) >> 7;
    while (index[slot] >= 0 && colour[slot] != wanted) slot = (slot + 1) % kSlots;
    return slot;
}

void IndexedPixels::copy(int x, int y, int count, uint16_t* to) const {
    const Row& row = rows_[y];
    const uint8_t* low = low_.data() + static_cast<size_t>(y) * width_ + x;
    if (!row.wide) {
        lookUp(low, palettes_.data() + row.at, count, to);
    } else {
        const uint8_t* high = high_.data() + row.at + x;
        for (int i = 0; i < count; ++i) to[i] = static_cast<uint16_t>(low[i] | high[i] << 8);
    }
}

uint16_t IndexedPixels::pixel(int x, int y) const {
    uint16_t colour;
    copy(x, y, 1, &colour);
    return colour;
}

}  // namespace zav

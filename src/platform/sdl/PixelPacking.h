#pragma once
#include <SDL.h>

#include <cstdint>
#include <optional>

#include "platform/sdl/ScreenScaling.h"

namespace zav {

// SDL's own widening of 5- and 6-bit channels to 8 bits (it rounds its own way), as multiplies
// and shifts on small integers, so the compiler can pack many pixels per instruction.
constexpr uint32_t widen5(uint32_t v) { return (v * 1053) >> 7; }
constexpr uint32_t widen6(uint32_t v) { return (v * 2069 + 16) >> 9; }

// How a 32-bit format with 8-bit channels holds a screen pixel (RGB565): each channel widened
// as SDL widens it, then shifted into place.
struct PixelPacking {
    uint32_t constant = 0;  // alpha or padding bits SDL sets
    int redShift = 0;
    int greenShift = 0;
    int blueShift = 0;
};

// Nothing for a format this packing cannot reproduce SDL's own conversion in.
std::optional<PixelPacking> pixelPackingFor(Uint32 format);

// Packs `width` x `height` pixels; pitches in bytes.
void packPixels(const PixelPacking& packing, int width, int height, const uint16_t* from, int fromPitch, uint8_t* to,
                int toPitch);

// Mixes two 32-bit pixels of 8-bit channels, channel by channel whatever the channels are:
// `weight` / 256 of `b` and the rest of `a`. Two channels share each multiply: a channel times at
// most 256 stays within its 16-bit lane.
inline uint32_t mixPixel(uint32_t a, uint32_t b, uint32_t weight) {
    const uint32_t rest = 256 - weight;
    const uint32_t evens = ((a & 0x00FF00FF) * rest + (b & 0x00FF00FF) * weight) >> 8 & 0x00FF00FF;
    const uint32_t odds = ((a >> 8 & 0x00FF00FF) * rest + (b >> 8 & 0x00FF00FF) * weight) & 0xFF00FF00;
    return evens | odds;
}

// mixPixel over `count` pixels with one weight.
void mixPixels(const uint32_t* a, const uint32_t* b, int weight, uint32_t* out, int count);

// One row stretched across `count` output pixels by their taps: `from` holds screen pixels from
// `firstColumn` on, and one more after the last any tap reads.
void stretchPixels(const uint32_t* from, const ScreenTap* taps, int firstColumn, uint32_t* out, int count);

}  // namespace zav

/*
 * Finds, for an SDL pixel format, a set of shifts and a constant that reproduce SDL's own RGB565
 * conversion, and uses them to convert, mix and stretch rows of 32-bit pixels. pixelPackingFor
 * accepts only a 4-byte format with full 8-bit channels whose results match SDL for every channel
 * value; packPixels, mixPixels and stretchPixels are then plain loops the compiler can vectorise.
 */
#include "platform/sdl/PixelPacking.h"

namespace zav {

namespace {

// Red is the top 5 bits, green the middle 6, blue the low 5. Pure red 0xF800 widens 31 to 31 *
// 1053 >> 7 = 255 before shifting.
uint32_t pack(const PixelPacking& p, uint32_t pixel) {
    return p.constant | widen5(pixel >> 11) << p.redShift | widen6((pixel >> 5) & 0x3F) << p.greenShift |
           widen5(pixel & 0x1F) << p.blueShift;
}

}  // namespace

std::optional<PixelPacking> pixelPackingFor(Uint32 format) {
    SDL_PixelFormat* layout = SDL_AllocFormat(format);
    // A format SDL cannot describe gets no packing.
    if (!layout) return std::nullopt;
    const bool eightBitChannels =
        layout->BytesPerPixel == 4 && layout->Rloss == 0 && layout->Gloss == 0 && layout->Bloss == 0;
    // The shifts are read before the format is freed.
    PixelPacking packing{0, layout->Rshift, layout->Gshift, layout->Bshift};
    SDL_FreeFormat(layout);
    if (!eightBitChannels) return std::nullopt;
    auto sdlConverted = [format](uint16_t pixel) {
        uint32_t converted = 0;
        SDL_ConvertPixels(1, 1, SDL_PIXELFORMAT_RGB565, &pixel, 2, format, &converted, 4);
        return converted;
    };
    // Black has every channel zero, so SDL's result for it is just the alpha or padding bits.
    packing.constant = sdlConverted(0);
    // Every value of every channel, checked against SDL itself.
    for (uint32_t v = 0; v < 64; ++v) {
        // Each test pixel sets a single channel, so every channel's widening and shift is compared
        // with SDL on its own; red and blue use only the low 5 bits of v.
        const uint16_t pixels[] = {uint16_t((v & 0x1F) << 11), uint16_t(v << 5), uint16_t(v & 0x1F)};
        for (uint16_t pixel : pixels)
            if (pack(packing, pixel) != sdlConverted(pixel)) return std::nullopt;
    }
    return packing;
}

// Eight pixels per instruction where the processor has AVX2 (chosen when the program loads, which
// only ELF loaders can do), four elsewhere.
#if defined(__x86_64__) && defined(__GNUC__) && defined(__ELF__)
#define ZAV_AVX2_WHERE_AVAILABLE __attribute__((target_clones("avx2", "default")))
#else
#define ZAV_AVX2_WHERE_AVAILABLE
#endif

ZAV_AVX2_WHERE_AVAILABLE
void packPixels(const PixelPacking& shared, int width, int height, const uint16_t* from, int fromPitch, uint8_t* to,
                int toPitch) {
    // A copy the output cannot alias, or the loop would reload it for every pixel.
    const PixelPacking packing = shared;
    for (int y = 0; y < height; ++y) {
        // Pitches are in bytes, so the source row is found through a byte pointer.
        const auto* in = reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(from) + y * fromPitch);
        auto* out = reinterpret_cast<uint32_t*>(to + y * toPitch);
        for (int x = 0; x < width; ++x) out[x] = pack(packing, in[x]);
    }
}

ZAV_AVX2_WHERE_AVAILABLE
void mixPixels(const uint32_t* a, const uint32_t* b, int weight, uint32_t* out, int count) {
    for (int i = 0; i < count; ++i) out[i] = mixPixel(a[i], b[i], uint32_t(weight));
}

void stretchPixels(const uint32_t* from, const ScreenTap* taps, int firstColumn, uint32_t* out, int count) {
    for (int i = 0; i < count; ++i) {
        // Taps count screen columns, while `from` starts at firstColumn.
        const uint32_t* pair = from + (taps[i].first - firstColumn);
        out[i] = taps[i].weight == 0 ? pair[0] : mixPixel(pair[0], pair[1], uint32_t(taps[i].weight));
    }
}

}  // namespace zav

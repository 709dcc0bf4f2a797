#include "platform/sdl/x11/X11EightBitColours.h"

#include <X11/Xlib.h>

#include <bit>

#include "platform/sdl/PixelPacking.h"

namespace zav {

namespace {

// One channel's place in the pixel.
struct Channel {
    int shift = 0;
    uint32_t top = 0;  // the largest value, all its bits set

    bool valid() const { return top != 0; }
    uint32_t levelOf(uint32_t eightBit) const { return (eightBit * top + 127) / 255; }
    uint16_t strength(uint32_t level) const { return uint16_t(level * 0xFFFF / top); }
};

Channel channelOf(unsigned long mask) {
    if (mask == 0 || mask > 0xFF) return {};
    const int shift = std::countr_zero(mask);
    const uint32_t bits = uint32_t(mask >> shift);
    // The bits of a channel lie together.
    if ((bits & (bits + 1)) != 0) return {};
    return {shift, bits};
}

}  // namespace

std::optional<X11EightBitColours> x11EightBitColours(int visualClass, unsigned long redMask, unsigned long greenMask,
                                                     unsigned long blueMask) {
    if (visualClass != DirectColor && visualClass != TrueColor) return std::nullopt;
    const Channel red = channelOf(redMask);
    const Channel green = channelOf(greenMask);
    const Channel blue = channelOf(blueMask);
    if (!red.valid() || !green.valid() || !blue.valid()) return std::nullopt;

    X11EightBitColours colours;
    colours.pixelOf.resize(0x10000);
    for (uint32_t pixel = 0; pixel < 0x10000; ++pixel)
        colours.pixelOf[pixel] = uint8_t(red.levelOf(widen5(pixel >> 11)) << red.shift |
                                         green.levelOf(widen6(pixel >> 5 & 0x3F)) << green.shift |
                                         blue.levelOf(widen5(pixel & 0x1F)) << blue.shift);
    // SDL's own ramps give a channel with fewer bits than the palette has entries a floor above
    // black. Each channel's bits index a ramp of their own; an entry sets the one channel it is for.
    if (visualClass == DirectColor) {
        for (uint32_t level = 0; level <= red.top; ++level)
            colours.palette.push_back({level << red.shift, red.strength(level), 0, 0, XCB_COLOR_FLAG_RED, 0});
        for (uint32_t level = 0; level <= green.top; ++level)
            colours.palette.push_back({level << green.shift, 0, green.strength(level), 0, XCB_COLOR_FLAG_GREEN, 0});
        for (uint32_t level = 0; level <= blue.top; ++level)
            colours.palette.push_back({level << blue.shift, 0, 0, blue.strength(level), XCB_COLOR_FLAG_BLUE, 0});
    }
    return colours;
}

}  // namespace zav

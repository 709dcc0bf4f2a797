#include "platform/sdl/x11/X11Colours.h"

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
    // SDL's own colour of a level, widened to 8 bits as SDL widens the screen's channels, then to 16.
    uint16_t strength(uint32_t level) const {
        const uint32_t eightBit = top == 31 ? widen5(level) : top == 63 ? widen6(level) : level * 255 / top;
        return uint16_t(eightBit * 0x101);
    }
};

Channel channelOf(unsigned long mask) {
    if (mask == 0) return {};
    const int shift = std::countr_zero(mask);
    const unsigned long bits = mask >> shift;
    // The bits of a channel lie together.
    if ((bits & (bits + 1)) != 0 || bits > 0xFFFF) return {};
    return {shift, uint32_t(bits)};
}

}  // namespace

std::vector<uint8_t> x11EightBitPixels(int visualClass, unsigned long redMask, unsigned long greenMask,
                                       unsigned long blueMask) {
    const Channel red = channelOf(redMask), green = channelOf(greenMask), blue = channelOf(blueMask);
    if ((visualClass != DirectColor && visualClass != TrueColor) || !red.valid() || !green.valid() || !blue.valid() ||
        (redMask | greenMask | blueMask) > 0xFF)
        return {};
    std::vector<uint8_t> pixelOf(0x10000);
    for (uint32_t pixel = 0; pixel < 0x10000; ++pixel)
        pixelOf[pixel] = uint8_t(red.levelOf(widen5(pixel >> 11)) << red.shift |
                                 green.levelOf(widen6(pixel >> 5 & 0x3F)) << green.shift |
                                 blue.levelOf(widen5(pixel & 0x1F)) << blue.shift);
    return pixelOf;
}

std::vector<xcb_coloritem_t> x11EvenRamps(unsigned long redMask, unsigned long greenMask, unsigned long blueMask) {
    const Channel red = channelOf(redMask), green = channelOf(greenMask), blue = channelOf(blueMask);
    std::vector<xcb_coloritem_t> entries;
    if (!red.valid() || !green.valid() || !blue.valid()) return entries;
    // An entry sets the one channel it is for.
    for (uint32_t level = 0; level <= red.top; ++level)
        entries.push_back({level << red.shift, red.strength(level), 0, 0, XCB_COLOR_FLAG_RED, 0});
    for (uint32_t level = 0; level <= green.top; ++level)
        entries.push_back({level << green.shift, 0, green.strength(level), 0, XCB_COLOR_FLAG_GREEN, 0});
    for (uint32_t level = 0; level <= blue.top; ++level)
        entries.push_back({level << blue.shift, 0, 0, blue.strength(level), XCB_COLOR_FLAG_BLUE, 0});
    return entries;
}

}  // namespace zav

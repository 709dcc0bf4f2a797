/*
 * Gives a reference 565 frame, reads a window's pixels back through the colormap ramps of its
 * visual, and measures the largest channel difference between colours.
 */
#include "ShownPixels.h"

#include "platform/ScreenSize.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace zav {

std::vector<uint16_t> referenceFrame() {
    std::vector<uint16_t> frame(size_t{ScreenWidth} * ScreenHeight);
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x)
            frame[size_t(y) * ScreenWidth + x] = uint16_t((x % 32) << 11 | (y % 64) << 5 | (x + 3 * y) % 32);
    return frame;
}

namespace {

// A channel of pixels laid out by masks, and the strengths the window's palette gives its values.
struct Ramp {
    int shift = 0;
    unsigned long mask = 0;
    std::vector<uint8_t> strength;

    // The pixel is masked, then shifted down to index the level.
    uint32_t of(unsigned long pixel) const { return strength[(pixel & mask) >> shift]; }
};

Ramp rampOf(Display* display, Colormap palette, unsigned long mask, unsigned short XColor::*channel) {
    Ramp ramp{std::countr_zero(mask), mask, {}};
    // There is one entry per level; a mask of 0xE0 gives shift 5 and eight entries with pixels
    // 0x00 to 0xE0.
    std::vector<XColor> entries((mask >> ramp.shift) + 1);
    for (size_t level = 0; level < entries.size(); ++level) entries[level].pixel = level << ramp.shift;
    XQueryColors(display, palette, entries.data(), int(entries.size()));
    // The top byte of each 16-bit XColor channel is kept.
    for (const XColor& entry : entries) ramp.strength.push_back(uint8_t(entry.*channel >> 8));
    return ramp;
}

}  // namespace

std::vector<uint32_t> shownPixels(Display* display, Window window, Size size) {
    std::vector<uint32_t> shown;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes)) return shown;
    const Visual& visual = *attributes.visual;
    // Other visual classes give an empty result.
    if (visual.c_class != TrueColor && visual.c_class != DirectColor) return shown;
    XImage* image = XGetImage(display, window, 0, 0, unsigned(size.width), unsigned(size.height), AllPlanes, ZPixmap);
    if (!image) return shown;
    const Ramp red = rampOf(display, attributes.colormap, visual.red_mask, &XColor::red);
    const Ramp green = rampOf(display, attributes.colormap, visual.green_mask, &XColor::green);
    const Ramp blue = rampOf(display, attributes.colormap, visual.blue_mask, &XColor::blue);
    shown.reserve(size_t(size.width) * size.height);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            shown.push_back(red.of(pixel) << 16 | green.of(pixel) << 8 | blue.of(pixel));
        }
    XDestroyImage(image);
    return shown;
}

int channelDistance(uint32_t a, uint32_t b) {
    int largest = 0;
    // Blue, green and red are each compared; for example, 0x102030 against 0x0F2038 gives 8.
    for (int shift : {0, 8, 16}) largest = std::max(largest, std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)));
    return largest;
}

}  // namespace zav

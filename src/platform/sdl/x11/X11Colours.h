#pragma once
#include <xcb/xproto.h>

#include <cstdint>
#include <vector>

namespace zav {

// Colours on X visuals laid out by colour masks (Xlib's TrueColor and DirectColor).

// For a window of 8-bit pixels, which SDL has no format for: the window's pixel for each screen
// pixel (indexed by the screen's RGB565 pixel), each channel at the nearest of the levels its bits
// give. Empty for other classes, or masks that do not make three channels of 8 bits in all.
std::vector<uint8_t> x11EightBitPixels(int visualClass, unsigned long redMask, unsigned long greenMask,
                                       unsigned long blueMask);

// For a visual of direct colours, where each channel's bits index a ramp of that channel in the
// window's palette: entries that set each ramp evenly, from none to full strength, each level at
// SDL's own colour for it. Empty for masks that do not make three channels.
std::vector<xcb_coloritem_t> x11EvenRamps(unsigned long redMask, unsigned long greenMask, unsigned long blueMask);

}  // namespace zav

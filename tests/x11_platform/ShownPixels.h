#pragma once
#include <cstdint>
#include <vector>

#include "platform/Geometry.h"

struct _XDisplay;

namespace zav {

// The frame every way of presenting is compared on: each value of each 565 channel, in rows that
// mix them differently.
std::vector<uint16_t> referenceFrame();

// The window's pixels as the server shows them with the window's palette installed (as in full
// screen, or under a window manager with the focus): 0xRRGGBB row by row, read back with
// XGetImage and turned into colours through the palette's ramp of each channel. Empty for visuals
// other than Xlib's TrueColor and DirectColor, the only ones SDL shows windows on.
std::vector<uint32_t> shownPixels(_XDisplay* display, unsigned long window, Size size);

// The largest difference of a channel between two 0xRRGGBB colours.
int channelDistance(uint32_t a, uint32_t b);

}  // namespace zav

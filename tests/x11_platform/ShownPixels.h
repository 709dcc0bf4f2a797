#pragma once
#include <cstdint>
#include <vector>

#include "platform/Geometry.h"

struct _XDisplay;

namespace zav {

// The frame every way of presenting is compared on: each value of each 565 channel, in rows that
// mix them differently.
std::vector<uint16_t> referenceFrame();

// The window's pixels as the server shows them, 0xRRGGBB row by row, read back with XGetImage and
// turned into colours through the window's palette where its pixels are of 8 bits.
std::vector<uint32_t> shownPixels(_XDisplay* display, unsigned long window, Size size);

}  // namespace zav

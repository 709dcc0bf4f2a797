/*
 * Holds the whole screen as one row-major RGB565 buffer of Width x Height pixels, all zero at
 * first. Drawing code writes it through row() or data() and reads it back through pixel().
 */
#pragma once
#include <cstdint>
#include <vector>

#include "platform/Geometry.h"
#include "platform/ScreenSize.h"

namespace zav {

// The 640 x 480 RGB565 screen everything is drawn into.
class Surface {
public:
    static constexpr int Width = ScreenWidth;
    static constexpr int Height = ScreenHeight;

    Surface() : pixels_(static_cast<size_t>(Width) * Height, 0) {}
    // y, and x for pixel(), must lie within bounds(); neither accessor checks them.
    uint16_t* row(int y) { return pixels_.data() + static_cast<size_t>(y) * Width; }
    uint16_t* data() { return pixels_.data(); }
    const uint16_t* data() const { return pixels_.data(); }
    uint16_t pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * Width + x]; }
    static Rect bounds() { return {0, 0, Width, Height}; }

private:
    std::vector<uint16_t> pixels_;
};

}  // namespace zav

#include "ShownPixels.h"

#include "platform/ScreenSize.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace zav {

std::vector<uint16_t> referenceFrame() {
    std::vector<uint16_t> frame(size_t{ScreenWidth} * ScreenHeight);
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x)
            frame[size_t(y) * ScreenWidth + x] = uint16_t((x % 32) << 11 | (y % 64) << 5 | (x + 3 * y) % 32);
    return frame;
}

std::vector<uint32_t> shownPixels(Display* display, Window window, Size size) {
    std::vector<uint32_t> shown;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes)) return shown;
    XImage* image = XGetImage(display, window, 0, 0, unsigned(size.width), unsigned(size.height), AllPlanes, ZPixmap);
    if (!image) return shown;
    // 8-bit pixels, whatever their visual, go through the window's palette.
    const bool indexed = attributes.depth <= 8;
    std::vector<XColor> palette;
    if (indexed) {
        palette.resize(size_t{1} << attributes.depth);
        for (size_t i = 0; i < palette.size(); ++i) palette[i].pixel = i;
        XQueryColors(display, attributes.colormap, palette.data(), int(palette.size()));
    }
    shown.reserve(size_t(size.width) * size.height);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            if (!indexed) {
                shown.push_back(uint32_t(pixel) & 0xFFFFFF);
                continue;
            }
            const XColor& colour = palette[pixel % palette.size()];
            shown.push_back(uint32_t(colour.red >> 8) << 16 | uint32_t(colour.green >> 8) << 8 | (colour.blue >> 8));
        }
    XDestroyImage(image);
    return shown;
}

}  // namespace zav

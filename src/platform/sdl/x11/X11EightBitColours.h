#pragma once
#include <xcb/xproto.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace zav {

// How the screen's colours reach a window of 8-bit pixels laid out by colour masks, which SDL has
// no format for: the window's pixel for each screen pixel, and the palette the window needs for
// those pixels to show their colours (none where the visual's colours are fixed). Each channel
// keeps as many levels as the pixel has bits for it, rounded to the nearest.
struct X11EightBitColours {
    std::vector<uint8_t> pixelOf;  // indexed by the screen's RGB565 pixel
    std::vector<xcb_coloritem_t> palette;
};

// For a visual of 8-bit pixels: its class (Xlib's DirectColor...) and masks. SDL runs on no
// other 8-bit visuals (it leaves out displays whose pixels index a palette).
//  - DirectColor: each channel's bits index a ramp of that channel, set evenly.
//  - TrueColor: the server's colours.
// Nothing for other classes, or masks that do not make three channels.
std::optional<X11EightBitColours> x11EightBitColours(int visualClass, unsigned long redMask, unsigned long greenMask,
                                                     unsigned long blueMask);

}  // namespace zav

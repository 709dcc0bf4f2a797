#include "platform/sdl/FrameTint.h"

#include <SDL.h>

#include <iterator>
#include <string>
#include <string_view>

#include "platform/ScreenSize.h"

namespace zav {

namespace {

// A frame's colour changes from the last one's, so a frame's work shows apart from the earlier
// frames' tints still on the screen.
constexpr uint16_t Redrawn[] = {0xF800, 0xFC00, 0xFFE0};  // red, orange, yellow
constexpr uint16_t Copied[] = {0x001F, 0x07FF};           // blue, cyan

// Halfway between two RGB565 pixels, each channel on its own.
uint16_t halfway(uint16_t a, uint16_t b) { return static_cast<uint16_t>(((a & 0xF7DE) >> 1) + ((b & 0xF7DE) >> 1)); }

void tintRect(std::vector<uint16_t>& pixels, const Rect& rect, uint16_t colour) {
    const Rect r = intersect(rect, {0, 0, ScreenWidth, ScreenHeight});
    for (int y = r.top; y < r.bottom(); ++y) {
        uint16_t* row = pixels.data() + static_cast<size_t>(y) * ScreenWidth;
        for (int x = r.left; x < r.right(); ++x) row[x] = halfway(row[x], colour);
    }
}

}  // namespace

bool debugging(std::string_view what) {
    const char* setting = SDL_getenv("ZAV_DEBUG");
    if (!setting) return false;
    // A comma-separated list: each item is compared whole.
    std::string_view rest = setting;
    for (;;) {
        const size_t comma = rest.find(',');
        if (rest.substr(0, comma) == what) return true;
        if (comma == std::string_view::npos) return false;
        rest.remove_prefix(comma + 1);
    }
}

const uint16_t* FrameTint::tint(const uint16_t* pixels, const std::vector<ScreenCopy>& copies,
                                const std::vector<Rect>& dirty) {
    tinted_.assign(pixels, pixels + static_cast<size_t>(ScreenWidth) * ScreenHeight);
    ++frame_;
    for (const ScreenCopy& copy : copies) tintRect(tinted_, copy.target(), Copied[frame_ % std::size(Copied)]);
    for (const Rect& rect : dirty) tintRect(tinted_, rect, Redrawn[frame_ % std::size(Redrawn)]);
    return tinted_.data();
}

}  // namespace zav

#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Geometry.h"

namespace zav {

// A rectangle of the screen shown again `dx`, `dy` pixels away: what a moved control keeps of its
// pixels, which a display may copy where it shows them instead of taking them anew.
struct ScreenCopy {
    Rect source;
    int dx = 0;
    int dy = 0;

    Rect target() const { return {source.left + dx, source.top + dy, source.width, source.height}; }
    friend bool operator==(const ScreenCopy&, const ScreenCopy&) = default;
};

// Brings the screen buffer up to date where only the window made the last moves (see
// Display::copiesInWindow). A display calls it before it reads the buffer anywhere but the dirty
// rectangles; empty where the buffer is never behind.
using CatchUp = std::function<void()>;
inline void catchUpWith(const CatchUp& catchUp) {
    if (catchUp) catchUp();
}

// For a display that cannot copy: the target of every copy and the dirty rectangles, gathered in
// `storage` (kept by the caller, so a frame allocates nothing); `dirty` itself when nothing is copied.
const std::vector<Rect>& copiesAsDirty(const std::vector<ScreenCopy>& copies, const std::vector<Rect>& dirty,
                                       std::vector<Rect>& storage);

// Copies within a 640 x 480 RGB565 screen (row pitch 640); source and target may overlap.
void applyCopy(uint16_t* screen, const ScreenCopy& copy);

}  // namespace zav

#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"
#include "platform/ScreenCopy.h"

namespace zav {

// Whether the environment's ZAV_DEBUG (a comma-separated list) names `what`, as in
// ZAV_DEBUG=rects. Read once, before SDL starts a thread.
bool debugging(std::string_view what);

// ZAV_DEBUG=rects: each frame's work made visible. The rectangles a frame redraws are shown tinted
// red, orange or yellow, those it copies blue or cyan, the colour changing from frame to frame: a
// tint stays on the screen until that part is presented again.
class FrameTint {
public:
    // The frame's pixels with its dirty rectangles and its copies' targets tinted. The caller
    // presents the copies' targets as dirty rectangles too, from these pixels, which must be up to
    // date there (caught up).
    const uint16_t* tint(const uint16_t* pixels, const std::vector<ScreenCopy>& copies, const std::vector<Rect>& dirty);

private:
    std::vector<uint16_t> tinted_;
    size_t frame_ = 0;
};

}  // namespace zav

#pragma once
#include <cstdint>
#include <vector>

#include "platform/Geometry.h"
#include "platform/ScreenCopy.h"

namespace zav {

// Brings the 640 x 480 RGB565 screen to the window, scaled into whatever size the window has.
// The ways there, and how one is made, are in SdlPresenterFactory.h.
class SdlPresenter {
public:
    virtual ~SdlPresenter() = default;
    // `copies`, `dirty` and `catchUp` are as in Display::present; `window` is the window's size
    // on the display as its last configuration gave it. False when this path cannot present any
    // more (no window surface, the renderer failed): the caller takes another.
    virtual bool present(const uint16_t* pixels, const std::vector<ScreenCopy>& copies, const std::vector<Rect>& dirty,
                         Size window, const CatchUp& catchUp) = 0;
    // Whether copies in a window of this size are made in the window alone (Display::copiesInWindow).
    virtual bool copiesInWindow(Size /*window*/) const { return false; }
};

}  // namespace zav

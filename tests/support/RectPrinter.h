#pragma once
#include <ostream>

#include "platform/Geometry.h"
#include "platform/ScreenCopy.h"

namespace zav {

// Lets test failures show rectangles as left,top widthxheight, and copies as that and the shift.
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << r.left << "," << r.top << " " << r.width << "x" << r.height;
}

inline void PrintTo(const ScreenCopy& c, std::ostream* os) {
    PrintTo(c.source, os);
    *os << " by " << c.dx << "," << c.dy;
}

}  // namespace zav

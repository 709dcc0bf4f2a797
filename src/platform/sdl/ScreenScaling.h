#pragma once
#include "platform/Geometry.h"
#include "platform/ScreenSize.h"

namespace zav {

// Where the 640 x 480 screen lies in an output of the given size: as large as fits with its 4:3
// shape kept, centred, black bars around it.
Rect letterbox(Size output);

struct ScreenPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// The screen pixel shown at output pixel (x, y). In the bars it lies outside the screen.
ScreenPoint toScreenPoint(const Rect& viewport, int x, int y);

// The largest whole factor the screen fits into the viewport by, at least 1.
int wholeFactor(const Rect& viewport);

// How one output column or row of the viewport is drawn: from screen pixel `first`, with
// `weight` / TapWeightOne of the next one mixed in.
struct ScreenTap {
    int first = 0;
    int weight = 0;
    friend bool operator==(const ScreenTap&, const ScreenTap&) = default;
};
inline constexpr int TapWeightOne = 256;

// The screen is blown up by the whole factor with nearest pixels, then the rest of the way
// linearly: sharp pixels, mixed only across the one blown-up pixel between neighbours, and nearest
// pixels alone at a whole factor. The tap of output column x, and of output row y.
ScreenTap sharpColumn(const Rect& viewport, int x);
ScreenTap sharpRow(const Rect& viewport, int y);

// The output pixels drawn from a pixel of `screenRect`: exactly those whose taps read it.
Rect toOutputRect(const Rect& viewport, const Rect& screenRect);

}  // namespace zav

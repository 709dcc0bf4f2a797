#include "platform/sdl/ScreenScaling.h"

#include <algorithm>
#include <cstdint>

namespace zav {

namespace {

int64_t floorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// The tap of output pixel `output` on an axis where the viewport starts at `origin`, spans
// `extent` pixels and shows `screenExtent` screen pixels blown up `factor` times. The output
// pixel's centre, in the blown-up image, lies between its pixels `below` and `below` + 1.
ScreenTap sharpTap(int origin, int extent, int screenExtent, int factor, int output) {
    const int64_t blownUp = int64_t{screenExtent} * factor;
    const int64_t numerator = (2 * int64_t{output - origin} + 1) * blownUp - extent;
    const int64_t denominator = 2 * int64_t{extent};
    const int64_t below = floorDiv(numerator, denominator);
    if (below < 0) return {0, 0};
    if (below + 1 >= blownUp) return {screenExtent - 1, 0};
    const int first = static_cast<int>(below / factor);
    const int next = static_cast<int>((below + 1) / factor);
    const int64_t fraction = numerator - below * denominator;
    const int weight = static_cast<int>((fraction * TapWeightOne + denominator / 2) / denominator);
    if (first == next || weight == 0) return {first, 0};
    if (weight == TapWeightOne) return {next, 0};
    return {first, weight};
}

// The last screen pixel a tap reads.
int lastRead(const ScreenTap& tap) { return tap.first + (tap.weight > 0); }

// The first output pixel in [from, to) for which `reached` holds, `to` if none; `reached` turns
// true once and stays so, as taps only move forward.
template <typename Reached>
int firstReaching(int from, int to, Reached reached) {
    while (from < to) {
        const int middle = from + (to - from) / 2;
        if (reached(middle)) to = middle;
        else from = middle + 1;
    }
    return from;
}

}  // namespace

Rect letterbox(Size output) {
    if (output.width <= 0 || output.height <= 0) return {};
    int width = output.width;
    int height = output.height;
    if (int64_t{width} * ScreenHeight > int64_t{height} * ScreenWidth)
        width = static_cast<int>(int64_t{height} * ScreenWidth / ScreenHeight);
    else height = static_cast<int>(int64_t{width} * ScreenHeight / ScreenWidth);
    return {(output.width - width) / 2, (output.height - height) / 2, width, height};
}

ScreenPoint toScreenPoint(const Rect& viewport, int x, int y) {
    if (viewport.empty()) return {x, y};
    return {static_cast<int>(floorDiv(int64_t{x - viewport.left} * ScreenWidth, viewport.width)),
            static_cast<int>(floorDiv(int64_t{y - viewport.top} * ScreenHeight, viewport.height))};
}

int wholeFactor(const Rect& viewport) {
    return std::max(1, std::min(viewport.width / ScreenWidth, viewport.height / ScreenHeight));
}

ScreenTap sharpColumn(const Rect& viewport, int x) {
    return sharpTap(viewport.left, viewport.width, ScreenWidth, wholeFactor(viewport), x);
}

ScreenTap sharpRow(const Rect& viewport, int y) {
    return sharpTap(viewport.top, viewport.height, ScreenHeight, wholeFactor(viewport), y);
}

Rect toOutputRect(const Rect& viewport, const Rect& screenRect) {
    if (viewport.empty() || screenRect.empty()) return {};
    const int left = firstReaching(viewport.left, viewport.right(),
                                   [&](int x) { return lastRead(sharpColumn(viewport, x)) >= screenRect.left; });
    const int right = firstReaching(viewport.left, viewport.right(),
                                    [&](int x) { return sharpColumn(viewport, x).first >= screenRect.right(); });
    const int top = firstReaching(viewport.top, viewport.bottom(),
                                  [&](int y) { return lastRead(sharpRow(viewport, y)) >= screenRect.top; });
    const int bottom = firstReaching(viewport.top, viewport.bottom(),
                                     [&](int y) { return sharpRow(viewport, y).first >= screenRect.bottom(); });
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

}  // namespace zav

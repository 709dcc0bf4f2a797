#pragma once
#include <cstddef>
#include <vector>

#include "platform/Geometry.h"

namespace zav {

// Memory smaller than the window that takes a frame's rectangles one after another, each laid
// out as an image of its own.
struct Band {
    size_t bytes = 0;
    // Each rectangle's rows are padded to a multiple of this many bytes.
    int rowAlignment = 1;
};

// A rectangle of the window and where its pixels lie in the image drawn into: from byte `offset`
// on, rows `pitch` bytes apart.
struct Piece {
    Rect window;
    size_t offset = 0;
    int pitch = 0;
    friend bool operator==(const Piece&, const Piece&) = default;
};

// How far the packing of a frame's rectangles has come: the rectangle, and its row, packed next.
struct BandCursor {
    size_t rect = 0;
    int row = 0;
};

// Lays out in `band` as much of `rects` from `cursor` on as fits into `pieces` (emptied first),
// and moves `cursor` past it. A rectangle whose rows do not all fit is split: the rows that fit go
// in this band, the rest start the next. Nothing is packed when not even one row fits.
void packBand(const std::vector<Rect>& rects, const Band& band, int bytesPerPixel, BandCursor& cursor,
              std::vector<Piece>& pieces);

}  // namespace zav

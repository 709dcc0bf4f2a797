/*
 * Turns screen copies into dirty rectangles for displays that cannot copy, and carries out one
 * copy inside the 640-pixel-wide screen buffer, one row at a time.
 */
#include "platform/ScreenCopy.h"

#include <cstddef>
#include <cstring>

#include "platform/ScreenSize.h"

namespace zav {

const std::vector<Rect>& copiesAsDirty(const std::vector<ScreenCopy>& copies, const std::vector<Rect>& dirty,
                                       std::vector<Rect>& storage) {
    // With no copies, the caller's own dirty list comes back and storage is left untouched.
    if (copies.empty()) return dirty;
    storage.clear();
    for (const ScreenCopy& copy : copies) storage.push_back(copy.target());
    storage.insert(storage.end(), dirty.begin(), dirty.end());
    return storage;
}

void applyCopy(uint16_t* screen, const ScreenCopy& copy) {
    const Rect& from = copy.source;
    const size_t rowBytes = size_t(from.width) * sizeof(uint16_t);
    auto row = [&](int y) { return screen + size_t(y) * ScreenWidth + from.left; };
    // The whole move as one pointer offset: dx 3 and dy 2 give 2 * 640 + 3 = 1283; memmove is used
    // because a move with dy 0 overlaps within its row.
    const std::ptrdiff_t shift = std::ptrdiff_t(copy.dy) * ScreenWidth + copy.dx;
    // Rows moving down are taken bottom first, so none is overwritten before it is read.
    if (copy.dy > 0)
        for (int y = from.bottom() - 1; y >= from.top; --y) std::memmove(row(y) + shift, row(y), rowBytes);
    else
        for (int y = from.top; y < from.bottom(); ++y) std::memmove(row(y) + shift, row(y), rowBytes);
}

}  // namespace zav

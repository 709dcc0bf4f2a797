/*
 * Spreads a frame's rectangles over bands of limited memory. Each rectangle gets a padded row
 * pitch and a start aligned to a cache line, and a cursor lets the next call resume where the band
 * filled up.
 */
#include "platform/sdl/BandPacking.h"

#include <algorithm>

namespace zav {

namespace {

// Each piece starts on a cache line: the server reads images as whole words.
constexpr size_t kPieceAlignment = 64;

// alignUp(100, 64) gives 128, and alignUp(128, 64) stays 128.
size_t alignUp(size_t value, size_t alignment) { return (value + alignment - 1) / alignment * alignment; }

}  // namespace

void packBand(const std::vector<Rect>& rects, const Band& band, int bytesPerPixel, BandCursor& cursor,
              std::vector<Piece>& pieces) {
    pieces.clear();
    size_t used = 0;
    // Moving to the next rectangle resets the row to 0. An early return skips this, so the cursor
    // stays on the unfinished rectangle.
    for (; cursor.rect < rects.size(); ++cursor.rect, cursor.row = 0) {
        const Rect& rect = rects[cursor.rect];
        if (rect.empty()) continue;
        const int pitch = int(alignUp(size_t(rect.width) * bytesPerPixel, size_t(band.rowAlignment)));
        const size_t offset = alignUp(used, kPieceAlignment);
        // The alignment padding alone can reach the band's end.
        if (offset >= band.bytes) return;
        // For a 4096-byte band at offset 0 with pitch 640, 6 rows fit.
        const int rows = int(std::min(size_t(rect.height - cursor.row), (band.bytes - offset) / size_t(pitch)));
        if (rows == 0) return;
        pieces.push_back({{rect.left, rect.top + cursor.row, rect.width, rows}, offset, pitch});
        used = offset + size_t(rows) * size_t(pitch);
        cursor.row += rows;
        // A split rectangle ends this band, and the cursor keeps its row for the next call.
        if (cursor.row < rect.height) return;
    }
}

}  // namespace zav

/*
 * Checks packBand, which lays rectangles' rows out as pieces inside fixed-size bands of memory.
 * Table cases pin exact offsets and pitches. A run of sixty rectangles checks that pieces stay
 * inside their band, never overlap, and cover each rectangle's rows in order exactly once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/BandPacking.h"

namespace zav {
namespace {

using Bands = std::vector<std::vector<Piece>>;

// Packs band after band until every rectangle is in one, as a frame's present does.
Bands packAll(const std::vector<Rect>& rects, const Band& band, int bytesPerPixel) {
    Bands bands;
    // The cursor carries over from call to call, so each packBand starts where the band before it
    // stopped.
    BandCursor cursor;
    std::vector<Piece> pieces;
    while (cursor.rect < rects.size()) {
        packBand(rects, band, bytesPerPixel, cursor, pieces);
        // Stops once a band yields no pieces. In the last case a 640-pixel row needs 2560 bytes
        // and the band has 100, so the result is empty instead of a loop that never ends.
        if (pieces.empty()) break;
        bands.push_back(pieces);
    }
    return bands;
}

// Each piece is its rows, its offset in the band and its pitch. Offsets after the first round up
// to 64 bytes, so 24 bytes put the next at 64. In the fourth case 4000 bytes put the next at 4032,
// where only 4 rows of 400 fit under 6000. Rows 104 to 109 then open the next band, and the 1x1
// rectangle follows at 2432. Pitches round up to 4 bytes: 3 pixels of 2 bytes take 8.
TEST(BandPackingTest, LaysRectanglesOutOneAfterAnotherAndSplitsWhatDoesNotFit) {
    const struct {
        const char* name;
        std::vector<Rect> rects;
        Band band;
        int bytesPerPixel;
        Bands wanted;
    } cases[] = {
        {"fits one band", {{10, 20, 393, 37}}, {640 * 4 * 120, 4}, 4, {{{{10, 20, 393, 37}, 0, 1572}}}},
        {"the next starts on a cache line",
         {{0, 0, 3, 2}, {5, 5, 2, 2}},
         {1000, 4},
         4,
         {{{{0, 0, 3, 2}, 0, 12}, {{5, 5, 2, 2}, 64, 8}}}},
        {"taller than the band: in parts of the rows that fit",
         {{0, 0, 640, 300}},
         {640 * 4 * 120, 4},
         4,
         {{{{0, 0, 640, 120}, 0, 2560}}, {{{0, 120, 640, 120}, 0, 2560}}, {{{0, 240, 640, 60}, 0, 2560}}}},
        {"the one that reaches the end split there",
         {{0, 0, 100, 10}, {0, 100, 100, 10}, {7, 7, 1, 1}},
         {6000, 4},
         4,
         {{{{0, 0, 100, 10}, 0, 400}, {{0, 100, 100, 4}, 4032, 400}},
          {{{0, 104, 100, 6}, 0, 400}, {{7, 7, 1, 1}, 2432, 4}}}},
        {"rows padded as the server pads them",
         {{0, 0, 3, 5}, {0, 9, 5, 1}},
         {1000, 4},
         2,
         {{{{0, 0, 3, 5}, 0, 8}, {{0, 9, 5, 1}, 64, 12}}}},
        {"eight-bit pixels", {{0, 0, 3, 5}}, {1000, 4}, 1, {{{{0, 0, 3, 5}, 0, 4}}}},
        {"empty rectangles take nothing",
         {{0, 0, 0, 5}, {1, 1, 1, 1}, {4, 4, 5, 0}},
         {1000, 4},
         4,
         {{{{1, 1, 1, 1}, 0, 4}}}},
        {"a band narrower than a row takes nothing", {{0, 0, 640, 1}}, {100, 4}, 4, {}},
    };
    for (const auto& c : cases) {
        // Names the failing case in any failure message.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(packAll(c.rects, c.band, c.bytesPerPixel), c.wanted);
    }
}

// Many small rectangles, as a busy frame has, spill over into further bands: no piece reaches past
// its band or into another piece, and each rectangle's pieces are its rows in order, every row once.
TEST(BandPackingTest, ManyRectanglesFillBandAfterBandWithoutOverlap) {
    std::vector<Rect> rects;
    // Sixty rectangles spread over the 640 x 480 screen, 13 to 41 wide and 5 to 21 tall.
    for (int i = 0; i < 60; ++i) rects.push_back({(i * 37) % 600, (i * 53) % 440, 13 + i % 29, 5 + i % 17});
    const Band band{24 * 1024, 4};
    const Bands bands = packAll(rects, band, 4);
    EXPECT_GT(bands.size(), 2u);

    // The rectangle expected next, and how many of its rows earlier pieces have already placed.
    size_t rect = 0;
    int row = 0;
    for (const std::vector<Piece>& pieces : bands) {
        size_t end = 0;
        for (const Piece& piece : pieces) {
            EXPECT_GE(piece.offset, end) << "overlaps the piece before";
            // Where this piece's bytes stop; the next piece in the same band must start at or
            // after it.
            end = piece.offset + size_t(piece.pitch) * piece.window.height;
            EXPECT_LE(end, band.bytes);
            ASSERT_LT(rect, rects.size());
            const Rect& r = rects[rect];
            // A piece is the next run of rows of the current rectangle, at full width.
            EXPECT_EQ(piece.window, (Rect{r.left, r.top + row, r.width, piece.window.height}));
            EXPECT_EQ(piece.pitch, r.width * 4);
            row += piece.window.height;
            if (row == r.height) ++rect, row = 0;
        }
    }
    // Every rectangle was covered to its last row.
    EXPECT_EQ(rect, rects.size());
}

}  // namespace
}  // namespace zav

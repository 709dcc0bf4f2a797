/*
 * Tests IndexedPixels, which is built from a width, a height and row-major 16-bit pixels and read
 * back whole through allPixels, as a span of a row through copy, or one pixel at a time. The first
 * test builds pictures whose rows hold few, exactly 256, or more than 256 distinct colours, and
 * checks that every read gives the values given. The second checks that pixels or rows that do not
 * fit the picture's size throw std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

#include "AllPixels.h"
#include "screen/IndexedPixels.h"

using namespace zav;

// Whatever the rows' colours, the pixels read back are the ones given, whole rows and spans.
TEST(IndexedPixels, GiveBackExactlyThePixelsGivenRowByRow) {
    const struct {
        const char* what;
        int width;
        int height;
        std::function<uint16_t(int x, int y)> colour;
    } cases[] = {
        {"one palette for the whole picture", 64, 40,
         [](int x, int y) { return uint16_t((x * 7 + y * 3) % 90 * 701); }},
        {"bands filled to exactly 256 colours", 128, 6, [](int x, int y) { return uint16_t(y * 128 + x); }},
        {"a row of 256 colours, then one of 257", 257, 2,
         [](int x, int y) { return uint16_t(y == 0 ? x % 256 : x + 999); }},
        {"rows over 256 colours between few-coloured ones, and last", 300, 4,
         [](int x, int y) { return uint16_t(y % 2 == 0 ? x % 10 + y * 10 : x * 211 + y); }},
        {"one pixel", 1, 1, [](int, int) { return uint16_t(0xFFFF); }},
        {"every row other colours, some shared with the rows before", 50, 100,
         [](int x, int y) { return uint16_t((x % 20 + 1) * 40503u * (y / 3 + 1) + y % 3); }},
    };
    for (const auto& c : cases) {
        std::vector<uint16_t> given(size_t(c.width) * c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) given[size_t(y) * c.width + x] = c.colour(x, y);
        const IndexedPixels pixels(c.width, c.height, given);
        ASSERT_TRUE(pixels.complete()) << c.what;
        EXPECT_EQ(allPixels(pixels), given) << c.what;
        // The span is the middle third, rounded. For width 257, from is 85 and count is 87. For
        // the one-pixel picture, from is 0 and count is 1.
        const int from = c.width / 3;
        const int count = c.width - 2 * from;
        for (int y = 0; y < c.height; ++y) {
            // One extra element holds the sentinel 0xBEEF, which copy must leave as it is, so a
            // write past count is caught below.
            std::vector<uint16_t> span(count + 1, 0xBEEF);
            pixels.copy(from, y, count, span.data());
            const auto row = given.begin() + ptrdiff_t(y) * c.width;
            ASSERT_TRUE(std::equal(row + from, row + from + count, span.begin())) << c.what << ", row " << y;
            ASSERT_EQ(span.back(), 0xBEEF) << c.what << ": written past the span";
            // The last column is also read through pixel, at the point where each row ends.
            ASSERT_EQ(pixels.pixel(c.width - 1, y), row[c.width - 1]) << c.what << ", row " << y;
        }
    }
}

TEST(IndexedPixels, RefuseRowsThatAreNotThePictures) {
    const std::vector<uint16_t> six(6, 1);
    // Five values for a 3 x 2 picture are one short of the six it needs.
    EXPECT_THROW(IndexedPixels(3, 2, std::span(six).first(5)), std::invalid_argument);
    // A zero width is refused even when no rows are given.
    EXPECT_THROW(IndexedPixels(0, 2), std::invalid_argument);
    IndexedPixels pixels(3, 2, six);
    // The six pixels already fill both rows, so a third row throws.
    EXPECT_THROW(pixels.addRow(six.data()), std::invalid_argument);
}

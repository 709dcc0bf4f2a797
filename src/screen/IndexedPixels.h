#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace zav {

// A picture's RGB565 pixels in about half their room. A row of at most 256 colours is held as
// one byte a pixel, an index into the palette of its band: rows in a run share one while their
// colours fit in it. A row of more colours keeps its 16 bits: its low bytes in the row's place,
// its high bytes beside. Rows are given one by one, top to bottom, so no 16-bit copy of the whole
// picture is needed to make it.
class IndexedPixels {
public:
    IndexedPixels() = default;
    // Room for the rows, given with addRow.
    IndexedPixels(int width, int height);
    // All the rows at once, row-major; throws std::invalid_argument if they are not width * height.
    IndexedPixels(int width, int height, std::span<const uint16_t> pixels);

    // The next row, `width` pixels.
    void addRow(const uint16_t* pixels);

    int width() const { return width_; }
    int height() const { return height_; }
    bool complete() const { return rows_.size() == static_cast<size_t>(height_); }
    // Writes `count` pixels of row `y`, from column `x`, to `to` as RGB565.
    void copy(int x, int y, int count, uint16_t* to) const;
    uint16_t pixel(int x, int y) const;

private:
    struct Row {
        uint32_t at = 0;  // where its palette starts, or for a wide row, its high bytes
        bool wide = false;
    };
    // While rows come: the band's colours, found by their hash. Small, so that making a picture
    // takes little room beside it.
    struct BandColours {
        static constexpr size_t kSlots = 512;
        uint16_t colour[kSlots];
        int16_t index[kSlots];  // -1 where the slot is free
        void clear();
        size_t slotOf(uint16_t colour) const;
    };
    bool indexRow(const uint16_t* pixels, uint8_t* indices);
    void startBand(size_t at);
    void finish();

    int width_ = 0;
    int height_ = 0;
    std::vector<Row> rows_;
    std::vector<uint8_t> low_;  // a byte for each pixel: index, or a wide row's low byte
    std::vector<uint16_t> palettes_;
    std::vector<uint8_t> high_;
    size_t bandStart_ = 0;  // where the palette of the rows coming starts
    std::unique_ptr<BandColours> band_;
};

}  // namespace zav

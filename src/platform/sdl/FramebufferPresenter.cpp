#include "platform/sdl/FramebufferPresenter.h"

#include <algorithm>
#include <cstring>

#include "platform/sdl/ScreenScaling.h"

namespace zav {

namespace {

constexpr int kScreenPitch = ScreenWidth * 2;

}  // namespace

void FramebufferPresenter::usePacking(Uint32 format) {
    if (format == packedFormat_) return;
    packedFormat_ = format;
    packing_ = pixelPackingFor(format);
}

void FramebufferPresenter::convert(int width, int height, const uint16_t* from, Uint32 format, uint8_t* to, int pitch) {
    if (format == SDL_PIXELFORMAT_INDEX8 && pixelOf_) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) to[y * pitch + x] = pixelOf_[from[y * ScreenWidth + x]];
        return;
    }
    usePacking(format);
    if (packing_) packPixels(*packing_, width, height, from, kScreenPitch, to, pitch);
    else SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGB565, from, kScreenPitch, format, to, pitch);
}

bool FramebufferPresenter::present(const uint16_t* pixels, const std::vector<ScreenCopy>& copies,
                                   const std::vector<Rect>& dirty, Size window) {
    // A window of no size (not configured yet) shows nothing.
    if (window.width <= 0 || window.height <= 0) return true;
    const std::optional<Framebuffer> target = acquire(window);
    if (!target) return false;
    const bool lost = windowLostPixels();
    const bool fresh = lost || target->pixels != drawn_ || target->size != drawnSize_;
    drawn_ = target->pixels;
    drawnSize_ = target->size;
    pixelOf_ = target->pixelOf;

    const Rect screen{0, 0, ScreenWidth, ScreenHeight};
    static const std::vector<Rect> whole{screen};
    const Rect viewport = letterbox(target->size);
    const bool unscaled = viewport.width == ScreenWidth && viewport.height == ScreenHeight;
    const bool copied = !fresh && unscaled && !copies.empty() && copyInWindow(copies, viewport);
    const std::vector<Rect>& changed = fresh ? whole : copied ? dirty : copiesAsDirty(copies, dirty, copiedAsDirty_);
    const bool wholeScreen = std::find(changed.begin(), changed.end(), screen) != changed.end();
    const Rect area{0, 0, target->size.width, target->size.height};

    if (fresh)
        for (int y = 0; y < target->size.height; ++y)
            std::memset(target->pixels + y * target->pitch, 0,
                        size_t(target->size.width) * SDL_BYTESPERPIXEL(target->format));
    pushed_.clear();
    for (const Rect& rect : changed) {
        const Rect output = intersect(toOutputRect(viewport, intersect(rect, screen)), area);
        if (output.empty()) continue;
        draw(pixels, *target, viewport, output);
        pushed_.push_back({output.left, output.top, output.width, output.height});
    }
    // A whole-screen present (after an expose) also repaints the bars.
    return push(pushed_, wholeScreen);
}

void FramebufferPresenter::draw(const uint16_t* pixels, const Framebuffer& target, const Rect& viewport,
                                const Rect& output) {
    const int bytesPerPixel = SDL_BYTESPERPIXEL(target.format);
    auto at = [&](int x, int y) { return target.pixels + y * target.pitch + x * bytesPerPixel; };
    if (viewport.width == ScreenWidth && viewport.height == ScreenHeight) {
        const ScreenPoint first = toScreenPoint(viewport, output.left, output.top);
        convert(output.width, output.height, pixels + first.y * ScreenWidth + first.x, target.format,
                at(output.left, output.top), target.pitch);
        return;
    }
    // Scaled: each screen row read is converted and stretched across once; each window row is one
    // stretched row, or two mixed.
    if (viewport != tapsViewport_) {
        tapsViewport_ = viewport;
        columnTaps_.resize(viewport.width);
        for (int x = 0; x < viewport.width; ++x) columnTaps_[x] = sharpColumn(viewport, viewport.left + x);
        rowTaps_.resize(viewport.height);
        for (int y = 0; y < viewport.height; ++y) rowTaps_[y] = sharpRow(viewport, viewport.top + y);
    }
    drawnColumns_ = {columnTaps_.data() + (output.left - viewport.left), size_t(output.width)};
    firstColumn_ = drawnColumns_.front().first;
    convertedColumns_ = std::min(ScreenWidth - 1, drawnColumns_.back().first + 1) - firstColumn_ + 1;
    convertedRow_.resize(size_t(convertedColumns_ + 1) * bytesPerPixel);
    const size_t rowBytes = size_t(output.width) * bytesPerPixel;
    for (Stretched& row : stretched_) {
        row.pixels.resize(rowBytes);
        row.screenRow = -1;
    }
    usePacking(target.format);
    const bool mixes = mixable(target.format);
    ScreenTap drawnTap{-1, -1};
    for (int y = output.top; y < output.bottom(); ++y) {
        const ScreenTap tap = rowTaps_[y - viewport.top];
        uint8_t* row = at(output.left, y);
        if (tap == drawnTap) {
            std::memcpy(row, row - target.pitch, rowBytes);
            continue;
        }
        drawnTap = tap;
        if (tap.weight == 0 || !mixes) {
            const int nearest = tap.first + (tap.weight >= TapWeightOne / 2);
            std::memcpy(row, stretchedRow(pixels, target.format, nearest), rowBytes);
            continue;
        }
        const uint8_t* upper = stretchedRow(pixels, target.format, tap.first);
        const uint8_t* lower = stretchedRow(pixels, target.format, tap.first + 1);
        mixPixels(reinterpret_cast<const uint32_t*>(upper), reinterpret_cast<const uint32_t*>(lower), tap.weight,
                  reinterpret_cast<uint32_t*>(row), output.width);
    }
}

bool FramebufferPresenter::mixable(Uint32 format) const { return format == packedFormat_ && packing_; }

const uint8_t* FramebufferPresenter::stretchedRow(const uint16_t* pixels, Uint32 format, int screenRow) {
    for (const Stretched& row : stretched_)
        if (row.screenRow == screenRow) return row.pixels.data();
    // Rows are asked for top to bottom, so the one further up is done with.
    Stretched& row = stretched_[0].screenRow < stretched_[1].screenRow ? stretched_[0] : stretched_[1];
    row.screenRow = screenRow;
    const int bytesPerPixel = SDL_BYTESPERPIXEL(format);
    convert(convertedColumns_, 1, pixels + screenRow * ScreenWidth + firstColumn_, format, convertedRow_.data(),
            convertedColumns_ * bytesPerPixel);
    const int width = int(drawnColumns_.size());
    if (mixable(format)) {
        auto* converted = reinterpret_cast<uint32_t*>(convertedRow_.data());
        // The pixel after the last, which taps read at weight 0.
        converted[convertedColumns_] = converted[convertedColumns_ - 1];
        stretchPixels(converted, drawnColumns_.data(), firstColumn_, reinterpret_cast<uint32_t*>(row.pixels.data()),
                      width);
    } else {
        // Formats without 8-bit channels take the nearest pixel.
        for (int i = 0; i < width; ++i) {
            const ScreenTap tap = drawnColumns_[i];
            const int nearest = tap.first + (tap.weight >= TapWeightOne / 2) - firstColumn_;
            std::memcpy(row.pixels.data() + i * bytesPerPixel, convertedRow_.data() + nearest * bytesPerPixel,
                        bytesPerPixel);
        }
    }
    return row.pixels.data();
}

}  // namespace zav

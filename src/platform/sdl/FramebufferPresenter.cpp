/*
 * Draws a frame's changed rectangles into an image it acquires and pushes only those rectangles to
 * the display. present picks what to redraw: the whole window, only the dirty rectangles when the
 * window copies within itself, or else the dirty rectangles plus the copies' targets. It maps
 * these to window rectangles and paints them either at their window positions or band by band as
 * packBand lays them out. paint blacks the letterbox bars and passes the viewport part to draw,
 * which converts unscaled pixels directly. Scaled, draw works out column and row taps once per
 * viewport and stretches each screen row it needs through a two-row cache.
 */
#include "platform/sdl/FramebufferPresenter.h"

#include <algorithm>
#include <cstring>

#include "platform/sdl/ScreenScaling.h"

namespace zav {

namespace {

// Bytes between screen rows, two per RGB565 pixel: 640 pixels give 1280 bytes.
constexpr int kScreenPitch = ScreenWidth * 2;

// Copies are given in screen pixels, so they can land in the window only where window and screen
// pixels match one to one.
bool shownUnscaled(const Rect& viewport) { return viewport.width == ScreenWidth && viewport.height == ScreenHeight; }

}  // namespace

bool FramebufferPresenter::copiesInWindow(Size window) const {
    return shownUnscaled(letterbox(window)) && canCopyInWindow();
}

void FramebufferPresenter::usePacking(Uint32 format) {
    // pixelPackingFor runs many single-pixel SDL conversions, so it is redone only on a format
    // change; a format with no packing is remembered too and not tried again.
    if (format == packedFormat_) return;
    packedFormat_ = format;
    packing_ = pixelPackingFor(format);
}

void FramebufferPresenter::convert(int width, int height, const uint16_t* from, Uint32 format, uint8_t* to, int pitch) {
    // An 8-bit image indexes the table with each RGB565 value; its pitch in bytes is also its
    // pitch in pixels.
    if (format == SDL_PIXELFORMAT_INDEX8 && pixelOf_) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) to[y * pitch + x] = pixelOf_[from[y * ScreenWidth + x]];
        return;
    }
    usePacking(format);
    // Formats with no packing fall back to SDL's general converter.
    if (packing_) packPixels(*packing_, width, height, from, kScreenPitch, to, pitch);
    else SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGB565, from, kScreenPitch, format, to, pitch);
}

bool FramebufferPresenter::present(const uint16_t* pixels, const std::vector<ScreenCopy>& copies,
                                   const std::vector<Rect>& dirty, Size window, const CatchUp& catchUp) {
    // A window of no size (not configured yet) shows nothing.
    if (window.width <= 0 || window.height <= 0) return true;
    std::optional<Framebuffer> target = acquire(window);
    if (!target) return false;
    // Asked every frame, so its one true answer is not missed.
    const bool lost = windowLostPixels();
    // A different image pointer or size means a new image that starts black, so everything is
    // drawn.
    const bool fresh = lost || target->pixels != drawn_ || target->size != drawnSize_;
    drawn_ = target->pixels;
    drawnSize_ = target->size;
    pixelOf_ = target->pixelOf;

    const Rect screen{0, 0, ScreenWidth, ScreenHeight};
    const Rect viewport = letterbox(target->size);
    const Rect area{0, 0, target->size.width, target->size.height};
    // A whole-screen present (a new window, an expose) repaints the bars too.
    const bool whole = fresh || std::find(dirty.begin(), dirty.end(), screen) != dirty.end();
    // The window copies only when the frame is not drawn whole, there are copies, and the viewport
    // is unscaled on a path that can copy.
    const bool copied = !whole && !copies.empty() && copiesInWindow(target->size);
    if (copied) copyInWindow(copies, viewport);
    else if (whole || !copies.empty()) catchUpWith(catchUp);
    changed_.clear();
    if (whole) changed_.push_back(area);
    else
        for (const Rect& rect : copied ? dirty : copiesAsDirty(copies, dirty, copiedAsDirty_)) {
            // Each rectangle is clipped to the screen, mapped to the window pixels whose taps read
            // it, and clipped to the image. With a 1280 x 960 viewport at (0, 0), screen rect (10,
            // 10, 5, 5) becomes window rect (20, 20, 10, 10).
            const Rect output = intersect(toOutputRect(viewport, intersect(rect, screen)), area);
            if (!output.empty()) changed_.push_back(output);
        }
    const int bytesPerPixel = SDL_BYTESPERPIXEL(target->format);

    // Without a band each piece lies at its window position: a rect at (20, 20) in an image of
    // pitch 5120 and 4 bytes per pixel starts 20 * 5120 + 20 * 4 = 102480 bytes in.
    if (!target->band) {
        pieces_.clear();
        for (const Rect& rect : changed_)
            pieces_.push_back(
                {rect, size_t(rect.top) * target->pitch + size_t(rect.left) * bytesPerPixel, target->pitch});
        for (const Piece& piece : pieces_) paint(pixels, *target, viewport, piece);
        return push(pieces_, whole);
    }
    // The cursor records which rectangle, and how much of it, packBand reached, so each pass fills
    // a band, pushes it and acquires the next until every changed rectangle is done.
    BandCursor cursor;
    for (;;) {
        packBand(changed_, *target->band, bytesPerPixel, cursor, pieces_);
        // A band too small for one row of the window.
        if (pieces_.empty() && cursor.rect < changed_.size()) return false;
        for (const Piece& piece : pieces_) paint(pixels, *target, viewport, piece);
        if (!push(pieces_, whole)) return false;
        if (cursor.rect == changed_.size()) return true;
        target = acquire(window);
        // A path that stops offering a band partway through a frame fails the present.
        if (!target || !target->band) return false;
    }
}

void FramebufferPresenter::paint(const uint16_t* pixels, const Framebuffer& target, const Rect& viewport,
                                 const Piece& piece) {
    const Rect& rect = piece.window;
    const int bytesPerPixel = SDL_BYTESPERPIXEL(target.format);
    uint8_t* to = target.pixels + piece.offset;
    const Rect inside = intersect(rect, viewport);
    // Only a rectangle reaching into the bars needs black; rows above or below the viewport are
    // black all across, the rest only left and right of it.
    if (inside != rect)
        for (int y = rect.top; y < rect.bottom(); ++y) {
            uint8_t* row = to + size_t(y - rect.top) * piece.pitch;
            const bool barRow = y < viewport.top || y >= viewport.bottom();
            // With the viewport's left at 80 and a rect starting at 60 and 100 wide, the first 20
            // columns are black.
            const int left = barRow ? rect.width : std::clamp(viewport.left - rect.left, 0, rect.width);
            const int right = barRow ? 0 : std::clamp(rect.right() - viewport.right(), 0, rect.width);
            std::memset(row, 0, size_t(left) * bytesPerPixel);
            std::memset(row + size_t(rect.width - right) * bytesPerPixel, 0, size_t(right) * bytesPerPixel);
        }
    // A rectangle lying wholly in the bars has nothing of the screen to draw.
    if (inside.empty()) return;
    draw(pixels, target.format, viewport, inside,
         to + size_t(inside.top - rect.top) * piece.pitch + size_t(inside.left - rect.left) * bytesPerPixel,
         piece.pitch);
}

void FramebufferPresenter::draw(const uint16_t* pixels, Uint32 format, const Rect& viewport, const Rect& output,
                                uint8_t* to, int pitch) {
    const int bytesPerPixel = SDL_BYTESPERPIXEL(format);
    if (shownUnscaled(viewport)) {
        const ScreenPoint first = toScreenPoint(viewport, output.left, output.top);
        convert(output.width, output.height, pixels + first.y * ScreenWidth + first.x, format, to, pitch);
        return;
    }
    // Scaled: each screen row read is converted and stretched across once; each window row is one
    // stretched row, or two mixed.
    if (viewport != tapsViewport_) {
        // Taps depend only on the viewport, so they are worked out again only when it changes.
        tapsViewport_ = viewport;
        columnTaps_.resize(viewport.width);
        for (int x = 0; x < viewport.width; ++x) columnTaps_[x] = sharpColumn(viewport, viewport.left + x);
        rowTaps_.resize(viewport.height);
        for (int y = 0; y < viewport.height; ++y) rowTaps_[y] = sharpRow(viewport, viewport.top + y);
    }
    drawnColumns_ = {columnTaps_.data() + (output.left - viewport.left), size_t(output.width)};
    firstColumn_ = drawnColumns_.front().first;
    // Columns run from the first screen column read to one past the last tap's first, capped at
    // the last screen column, so a mixing tap can read its neighbour: taps starting at 10 to 19
    // convert columns 10 to 20, which is 11 columns.
    convertedColumns_ = std::min(ScreenWidth - 1, drawnColumns_.back().first + 1) - firstColumn_ + 1;
    // One pixel more than converted, for the copy stretchedRow puts after the last.
    convertedRow_.resize(size_t(convertedColumns_ + 1) * bytesPerPixel);
    const size_t rowBytes = size_t(output.width) * bytesPerPixel;
    // Cached rows are dropped each draw, as the columns and format may differ from the last.
    for (Stretched& row : stretched_) {
        row.pixels.resize(rowBytes);
        row.screenRow = -1;
    }
    usePacking(format);
    const bool mixes = mixable(format);
    // No tap has first -1, so the first row never matches.
    ScreenTap drawnTap{-1, -1};
    for (int y = output.top; y < output.bottom(); ++y) {
        const ScreenTap tap = rowTaps_[y - viewport.top];
        uint8_t* row = to + size_t(y - output.top) * pitch;
        // Window rows with the same tap repeat the row above: at a factor of 2 each screen row is
        // stretched once and copied once.
        if (tap == drawnTap) {
            std::memcpy(row, row - pitch, rowBytes);
            continue;
        }
        drawnTap = tap;
        if (tap.weight == 0 || !mixes) {
            // Without mixing, a weight of at least half picks the lower screen row.
            const int nearest = tap.first + (tap.weight >= TapWeightOne / 2);
            std::memcpy(row, stretchedRow(pixels, format, nearest), rowBytes);
            continue;
        }
        const uint8_t* upper = stretchedRow(pixels, format, tap.first);
        const uint8_t* lower = stretchedRow(pixels, format, tap.first + 1);
        mixPixels(reinterpret_cast<const uint32_t*>(upper), reinterpret_cast<const uint32_t*>(lower), tap.weight,
                  reinterpret_cast<uint32_t*>(row), output.width);
    }
}

// mixPixel works on byte-wide channels, so mixing needs the exact format that has a packing.
bool FramebufferPresenter::mixable(Uint32 format) const { return format == packedFormat_ && packing_; }

const uint8_t* FramebufferPresenter::stretchedRow(const uint16_t* pixels, Uint32 format, int screenRow) {
    for (const Stretched& row : stretched_)
        if (row.screenRow == screenRow) return row.pixels.data();
    // Rows are asked for top to bottom, so the one further up is done with.
    Stretched& row = stretched_[0].screenRow < stretched_[1].screenRow ? stretched_[0] : stretched_[1];
    // The slot is reused for this row before converting into it.
    row.screenRow = screenRow;
    const int bytesPerPixel = SDL_BYTESPERPIXEL(format);
    // Only the columns the drawn taps read are converted, into one row.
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
            // Indices into the converted row count from firstColumn_.
            const int nearest = tap.first + (tap.weight >= TapWeightOne / 2) - firstColumn_;
            std::memcpy(row.pixels.data() + i * bytesPerPixel, convertedRow_.data() + nearest * bytesPerPixel,
                        bytesPerPixel);
        }
    }
    return row.pixels.data();
}

}  // namespace zav

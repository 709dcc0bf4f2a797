#pragma once
#include <cstdint>
#include <optional>
#include <span>

#include "platform/sdl/BandPacking.h"
#include "platform/sdl/PixelPacking.h"
#include "platform/sdl/ScreenScaling.h"
#include "platform/sdl/SdlPresenter.h"

namespace zav {

// The paths without a GPU: an image in memory takes the changed rectangles, converted (and scaled
// sharply, see sharpColumn), and only those rectangles are pushed to the display. The image is the
// window's, or a band smaller than the window that takes a frame's rectangles in turns. Subclasses
// own the image and the pushing.
class FramebufferPresenter : public SdlPresenter {
public:
    bool present(const uint16_t* pixels, const std::vector<ScreenCopy>& copies, const std::vector<Rect>& dirty,
                 Size window, const CatchUp& catchUp) final;
    // Where the window shows the screen unscaled and this path copies within it.
    bool copiesInWindow(Size window) const final;

protected:
    // An image for a window of `size`: `format` is an SDL pixel format; black is all bits clear.
    struct Framebuffer {
        uint8_t* pixels = nullptr;
        // Without a band: the window's image, rows `pitch` bytes apart; each rectangle is drawn at
        // its window position.
        int pitch = 0;
        Size size;
        Uint32 format = 0;
        // With format SDL_PIXELFORMAT_INDEX8: the image's pixel for each screen pixel, for 8-bit
        // images SDL has no format of.
        const uint8_t* pixelOf = nullptr;
        // With a band: the image is that band, and takes the rectangles as packBand lays them out;
        // those that do not fit go into the image acquired next.
        std::optional<Band> band = std::nullopt;
    };

    // The image to draw into for a window of the given size, ready for writing (a band again only
    // once the display has read what was pushed from it), or nothing when this path cannot give one.
    // Asked once per frame, and again for each further band the frame needs.
    virtual std::optional<Framebuffer> acquire(Size window) = 0;
    // Shows the given pieces of the image acquired last in the window (all of the window when
    // `whole`), and ends the writing. False when the display refused them.
    virtual bool push(const std::vector<Piece>& pieces, bool whole) = 0;
    // Whether this path can copy what the window shows; where it cannot, the copies' targets are
    // drawn.
    virtual bool canCopyInWindow() const { return false; }
    // Copies what the window shows, in order, before the next push: each screen copy placed by the
    // unscaled `viewport`.
    virtual void copyInWindow(const std::vector<ScreenCopy>&, const Rect& /*viewport*/) {}
    // True, once, when a copy since the last call read pixels the window did not show (covered,
    // off the display): the window is then drawn whole.
    virtual bool windowLostPixels() { return false; }

private:
    // Draws the window pixels of `piece` into the target: the screen's inside the viewport, black
    // in the bars.
    void paint(const uint16_t* pixels, const Framebuffer& target, const Rect& viewport, const Piece& piece);
    // Draws the screen's pixels shown in `output` (window pixels inside the viewport) to `to`, rows
    // `pitch` bytes apart.
    void draw(const uint16_t* pixels, Uint32 format, const Rect& viewport, const Rect& output, uint8_t* to, int pitch);

    // Looks the packing up again when the format changed.
    void usePacking(Uint32 format);
    // Converts `width` x `height` screen pixels from `from` into `format`.
    void convert(int width, int height, const uint16_t* from, Uint32 format, uint8_t* to, int pitch);
    // The pixelOf table of the image being drawn, if any.
    const uint8_t* pixelOf_ = nullptr;

    // SDL's own colours at a fraction of its general converter's cost, which was a fifth of the
    // frame loop. Looked up again when the format changes; nothing for formats it cannot pack.
    Uint32 packedFormat_ = SDL_PIXELFORMAT_UNKNOWN;
    std::optional<PixelPacking> packing_;
    // The image drawn last; a new one (the window's size changed) starts black and is drawn whole.
    uint8_t* drawn_ = nullptr;
    Size drawnSize_;
    // Whether pixels of `format` can be mixed: 32 bits of 8-bit channels, as packed.
    bool mixable(Uint32 format) const;
    // Screen row `screenRow` stretched across the columns being drawn, in `format`.
    const uint8_t* stretchedRow(const uint16_t* pixels, Uint32 format, int screenRow);

    // Kept between frames, so a frame allocates nothing.
    std::vector<Rect> copiedAsDirty_;
    std::vector<Rect> changed_;
    std::vector<Piece> pieces_;
    // The taps of every column and row of the viewport they were worked out for.
    Rect tapsViewport_;
    std::vector<ScreenTap> columnTaps_;
    std::vector<ScreenTap> rowTaps_;
    // Those of the columns being drawn, and the screen columns they read.
    std::span<const ScreenTap> drawnColumns_;
    int firstColumn_ = 0;
    int convertedColumns_ = 0;
    std::vector<uint8_t> convertedRow_;
    // The two screen rows a window row may mix, stretched.
    struct Stretched {
        int screenRow = -1;
        std::vector<uint8_t> pixels;
    };
    Stretched stretched_[2];
};

}  // namespace zav

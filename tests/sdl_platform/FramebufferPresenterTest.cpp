#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/sdl/FramebufferPresenter.h"

using namespace zav;

namespace {

// A presenter onto an image in memory: 32-bit pixels, filled with a colour no screen pixel has
// until something draws there; it records what it was asked to show.
class MemoryPresenter final : public FramebufferPresenter {
public:
    static constexpr uint32_t Untouched = 0x00ABCDEF;

    // From now on acquire hands out a new image of this size.
    void resize(Size size) {
        size_ = size;
        images_.emplace_back(size_t(size.width) * size.height, Untouched);
    }
    std::vector<uint32_t>& image() { return images_.back(); }

    std::vector<Piece> pushed;
    bool pushedWhole = false;
    // Whether the display takes what is pushed.
    bool displayTakes = true;
    // Whether the window copies, and how many copies it was given.
    bool copies = false;
    size_t copiedInWindow = 0;

protected:
    bool canCopyInWindow() const override { return copies; }
    void copyInWindow(const std::vector<ScreenCopy>& made, const Rect&) override { copiedInWindow += made.size(); }
    std::optional<Framebuffer> acquire(Size) override {
        return Framebuffer{reinterpret_cast<uint8_t*>(image().data()), size_.width * 4, size_,
                           SDL_PIXELFORMAT_XRGB8888};
    }
    bool push(const std::vector<Piece>& pieces, bool whole) override {
        pushed = pieces;
        pushedWhole = whole;
        return displayTakes;
    }

private:
    Size size_;
    std::vector<std::vector<uint32_t>> images_;  // every image handed out stays valid
};

// A presenter through a band of memory smaller than the window: each push copies the pieces into
// the window's image, as the display server does, and spoils the band, which must hold nothing
// the next band relies on.
class BandPresenter final : public FramebufferPresenter {
public:
    BandPresenter(Size window, size_t bandBytes)
        : shown(size_t(window.width) * window.height, MemoryPresenter::Untouched),
          window_(window),
          band_(bandBytes / 4) {}

    std::vector<uint32_t> shown;
    int acquired = 0;

protected:
    std::optional<Framebuffer> acquire(Size) override {
        ++acquired;
        return Framebuffer{reinterpret_cast<uint8_t*>(band_.data()),
                           0,
                           window_,
                           SDL_PIXELFORMAT_XRGB8888,
                           nullptr,
                           Band{band_.size() * 4, 4}};
    }
    bool push(const std::vector<Piece>& pieces, bool) override {
        const auto* band = reinterpret_cast<const uint8_t*>(band_.data());
        for (const Piece& piece : pieces) {
            EXPECT_LE(piece.offset + size_t(piece.pitch) * piece.window.height, band_.size() * 4);
            for (int y = 0; y < piece.window.height; ++y)
                std::memcpy(&shown[size_t(piece.window.top + y) * window_.width + piece.window.left],
                            band + piece.offset + size_t(y) * piece.pitch, size_t(piece.window.width) * 4);
        }
        std::fill(band_.begin(), band_.end(), 0x00123456);
        return true;
    }

private:
    Size window_;
    std::vector<uint32_t> band_;
};

int untouchedPixels(const std::vector<uint32_t>& image) {
    int count = 0;
    for (uint32_t pixel : image) count += pixel == MemoryPresenter::Untouched;
    return count;
}

// The window area the pushed rectangles cover, counted once per pixel.
int pushedArea(const MemoryPresenter& presenter, Size window) {
    std::vector<bool> covered(size_t(window.width) * window.height);
    for (const Piece& piece : presenter.pushed)
        for (int y = piece.window.top; y < piece.window.bottom(); ++y)
            for (int x = piece.window.left; x < piece.window.right(); ++x) covered[size_t(y) * window.width + x] = true;
    int count = 0;
    for (bool c : covered) count += c;
    return count;
}

}  // namespace

// A new image, whether the window is new or its size changed, is drawn and shown whole on its
// first present, however small the change that present carries; after that only the changes.
TEST(FramebufferPresenter, ANewImageIsDrawnAndShownWholeOnItsFirstPresent) {
    const std::vector<uint16_t> screen(size_t(ScreenWidth) * ScreenHeight, 0xFFFF);
    const std::vector<Rect> small{{100, 100, 8, 8}};
    const struct {
        const char* name;
        Size window;
    } cases[] = {
        {"the screen's own size", {ScreenWidth, ScreenHeight}},
        {"scaled, with bars at the sides", {1280, 720}},
        {"scaled down", {320, 240}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryPresenter presenter;
        for (const Size size : {Size{200, 150}, c.window}) {  // a first window, then a resize
            presenter.resize(size);
            ASSERT_TRUE(presenter.present(screen.data(), {}, small, size, {}));
            EXPECT_EQ(untouchedPixels(presenter.image()), 0) << "every pixel drawn, bars black";
            EXPECT_TRUE(presenter.pushedWhole || pushedArea(presenter, size) == size.width * size.height);
        }
        ASSERT_TRUE(presenter.present(screen.data(), {}, small, c.window, {}));
        EXPECT_FALSE(presenter.pushedWhole);
        EXPECT_LT(pushedArea(presenter, c.window), c.window.width * c.window.height / 50) << "only the change";
    }
}

TEST(FramebufferPresenter, SaysSoWhenTheDisplayRefusesWhatWasPushed) {
    const std::vector<uint16_t> screen(size_t(ScreenWidth) * ScreenHeight, 0xFFFF);
    MemoryPresenter presenter;
    presenter.resize({ScreenWidth, ScreenHeight});
    EXPECT_TRUE(presenter.present(screen.data(), {}, {{0, 0, 8, 8}}, {ScreenWidth, ScreenHeight}, {}));
    presenter.displayTakes = false;
    EXPECT_FALSE(presenter.present(screen.data(), {}, {{0, 0, 8, 8}}, {ScreenWidth, ScreenHeight}, {}));
}

// The screen buffer may be behind where the window copied alone: a present that reads it anywhere
// but the dirty rectangles (the copies' targets, the whole of a new image) catches it up first.
TEST(FramebufferPresenter, CatchesTheScreenUpBeforeReadingMoreThanTheDirtyRectangles) {
    struct Case {
        const char* name;
        bool canCopy;
        Size window;
        bool copies;
        bool newImage;
        bool caughtUp;
    };
    const Size unscaled{ScreenWidth, ScreenHeight}, doubled{2 * ScreenWidth, 2 * ScreenHeight};
    const Case cases[] = {
        {"copied in the window", true, unscaled, true, false, false},
        {"only dirty rectangles", false, unscaled, false, false, false},
        {"a path that cannot copy", false, unscaled, true, false, true},
        {"a scaled window", true, doubled, true, false, true},
        {"a new image", true, unscaled, true, true, true},
    };
    const std::vector<uint16_t> screen(size_t(ScreenWidth) * ScreenHeight, 0xFFFF);
    const std::vector<ScreenCopy> up{{{0, 10, 20, 20}, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryPresenter presenter;
        presenter.copies = c.canCopy;
        presenter.resize(c.window);
        ASSERT_TRUE(presenter.present(screen.data(), {}, {}, c.window, {}));
        if (c.newImage) presenter.resize(c.window);
        int catchUps = 0;
        ASSERT_TRUE(presenter.present(screen.data(), c.copies ? up : std::vector<ScreenCopy>{}, {{0, 29, 20, 1}},
                                      c.window, [&] { ++catchUps; }));
        EXPECT_EQ(catchUps, c.caughtUp ? 1 : 0);
        EXPECT_EQ(presenter.copiedInWindow, c.caughtUp || !c.copies ? 0 : 1);
        EXPECT_EQ(presenter.copiesInWindow(c.window), c.canCopy && c.window == unscaled);
    }
}

// Through a band the window shows what the window's own image shows, frame after frame: a frame
// that fits takes one band, a larger one as many as it needs.
TEST(FramebufferPresenter, ABandShowsTheSameWindowAsAWindowSizedImage) {
    std::vector<uint16_t> screen(size_t(ScreenWidth) * ScreenHeight);
    std::vector<Rect> many;
    for (int i = 0; i < 80; ++i) many.push_back({(i * 37) % 600, (i * 53) % 440, 13 + i % 29, 5 + i % 17});
    const struct {
        const char* name;
        std::vector<Rect> dirty;
        bool oneBand;
    } frames[] = {
        {"a new window", {{100, 100, 8, 8}}, false},
        {"rectangles that fit", {{100, 100, 8, 8}, {120, 400, 60, 20}}, true},
        {"one taller than the band", {{200, 0, 233, 480}}, false},
        {"many spilling into further bands", many, false},
        {"the whole screen, bars and all", {{0, 0, ScreenWidth, ScreenHeight}}, false},
    };
    for (const Size window : {Size{ScreenWidth, ScreenHeight}, Size{1280, 720}, Size{1280, 1024}, Size{320, 240}}) {
        SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height));
        MemoryPresenter whole;
        whole.resize(window);
        BandPresenter band(window, size_t(window.width) * 4 * 16);
        for (const auto& frame : frames) {
            SCOPED_TRACE(frame.name);
            for (size_t i = 0; i < screen.size(); ++i) screen[i] = uint16_t(i * 2654435761u >> 7);
            std::rotate(screen.begin(), screen.begin() + band.acquired * 7 % 1000, screen.end());
            const int before = band.acquired;
            ASSERT_TRUE(whole.present(screen.data(), {}, frame.dirty, window, {}));
            ASSERT_TRUE(band.present(screen.data(), {}, frame.dirty, window, {}));
            EXPECT_TRUE(band.shown == whole.image());
            if (frame.oneBand) EXPECT_EQ(band.acquired - before, 1);
            else EXPECT_GT(band.acquired - before, 1);
        }
        EXPECT_EQ(untouchedPixels(band.shown), 0);
    }
}

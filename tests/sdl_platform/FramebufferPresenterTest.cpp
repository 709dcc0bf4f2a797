#include <gtest/gtest.h>

#include <cstdint>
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

    std::vector<SDL_Rect> pushed;
    bool pushedWhole = false;
    // Whether the display takes what is pushed.
    bool displayTakes = true;

protected:
    std::optional<Framebuffer> acquire(Size) override {
        return Framebuffer{reinterpret_cast<uint8_t*>(image().data()), size_.width * 4, size_,
                           SDL_PIXELFORMAT_XRGB8888};
    }
    bool push(const std::vector<SDL_Rect>& rects, bool whole) override {
        pushed = rects;
        pushedWhole = whole;
        return displayTakes;
    }

private:
    Size size_;
    std::vector<std::vector<uint32_t>> images_;  // every image handed out stays valid
};

int untouchedPixels(const std::vector<uint32_t>& image) {
    int count = 0;
    for (uint32_t pixel : image) count += pixel == MemoryPresenter::Untouched;
    return count;
}

// The window area the pushed rectangles cover, counted once per pixel.
int pushedArea(const MemoryPresenter& presenter, Size window) {
    std::vector<bool> covered(size_t(window.width) * window.height);
    for (const SDL_Rect& r : presenter.pushed)
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) covered[size_t(y) * window.width + x] = true;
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
            ASSERT_TRUE(presenter.present(screen.data(), {}, small, size));
            EXPECT_EQ(untouchedPixels(presenter.image()), 0) << "every pixel drawn, bars black";
            EXPECT_TRUE(presenter.pushedWhole || pushedArea(presenter, size) == size.width * size.height);
        }
        ASSERT_TRUE(presenter.present(screen.data(), {}, small, c.window));
        EXPECT_FALSE(presenter.pushedWhole);
        EXPECT_LT(pushedArea(presenter, c.window), c.window.width * c.window.height / 50) << "only the change";
    }
}

TEST(FramebufferPresenter, SaysSoWhenTheDisplayRefusesWhatWasPushed) {
    const std::vector<uint16_t> screen(size_t(ScreenWidth) * ScreenHeight, 0xFFFF);
    MemoryPresenter presenter;
    presenter.resize({ScreenWidth, ScreenHeight});
    EXPECT_TRUE(presenter.present(screen.data(), {}, {{0, 0, 8, 8}}, {ScreenWidth, ScreenHeight}));
    presenter.displayTakes = false;
    EXPECT_FALSE(presenter.present(screen.data(), {}, {{0, 0, 8, 8}}, {ScreenWidth, ScreenHeight}));
}

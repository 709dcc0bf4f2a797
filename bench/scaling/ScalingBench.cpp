// CPU of drawing a frame into a window-sized image, as the window surface path does (the shared
// memory path draws the same pixels into a band of rows at a time): sharp scaling against the
// nearest-pixel scaling it replaced, side by side in one run. The screen at 1920 x 1080 (2.25
// times, the sharp scaling mixing) and at 1280 x 1024 (2 times, nearest pixels either way); the
// whole screen, and the info strip's rectangle.
#include <benchmark/benchmark.h>

#include <cstring>

#include "platform/sdl/FramebufferPresenter.h"
#include "platform/sdl/ScreenScaling.h"

using namespace zav;

namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGB888;
const Rect kWhole{0, 0, ScreenWidth, ScreenHeight};
const Rect kStrip{123, 439, 393, 37};

struct Image {
    explicit Image(Size size) : size(size), pixels(size_t(size.width) * size.height * 4) {}
    Size size;
    std::vector<uint8_t> pixels;
    int pitch() const { return size.width * 4; }
};

// The presenter drawing into memory; pushing shows nothing.
class MemoryPresenter final : public FramebufferPresenter {
public:
    explicit MemoryPresenter(Image& image) : image_(image) {}

private:
    std::optional<Framebuffer> acquire(Size) override {
        return Framebuffer{image_.pixels.data(), image_.pitch(), image_.size, kFormat};
    }
    bool push(const std::vector<Piece>&, bool) override { return true; }
    Image& image_;
};

std::vector<uint16_t> testScreen() {
    std::vector<uint16_t> screen(size_t{ScreenWidth} * ScreenHeight);
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x)
            screen[size_t(y) * ScreenWidth + x] = uint16_t((x * 7 % 32) << 11 | (y * 13 % 64) << 5 | (x + y) % 32);
    return screen;
}

// The scaling this replaced, kept as the yardstick: each window pixel the nearest screen pixel,
// each screen row packed once.
void drawNearest(const uint16_t* pixels, const PixelPacking& packing, Image& image, const Rect& screenRect,
                 std::vector<uint32_t>& packedRow, std::vector<int>& columns) {
    const Rect viewport = letterbox(image.size);
    auto outputEdge = [](int origin, int extent, int edge, int screenExtent) {
        return origin + int((int64_t{edge} * extent + screenExtent - 1) / screenExtent);
    };
    const int left = outputEdge(viewport.left, viewport.width, screenRect.left, ScreenWidth);
    const int right = outputEdge(viewport.left, viewport.width, screenRect.right(), ScreenWidth);
    const int top = outputEdge(viewport.top, viewport.height, screenRect.top, ScreenHeight);
    const int bottom = outputEdge(viewport.top, viewport.height, screenRect.bottom(), ScreenHeight);
    columns.resize(right - left);
    for (int x = left; x < right; ++x) columns[x - left] = toScreenPoint(viewport, x, 0).x;
    packedRow.resize(ScreenWidth);
    int packedScreenRow = -1;
    for (int y = top; y < bottom; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(image.pixels.data() + size_t(y) * image.pitch()) + left;
        const int screenRow = toScreenPoint(viewport, 0, y).y;
        if (screenRow == packedScreenRow) {
            std::memcpy(row, reinterpret_cast<const uint8_t*>(row) - image.pitch(), columns.size() * 4);
            continue;
        }
        packPixels(packing, ScreenWidth, 1, pixels + screenRow * ScreenWidth, ScreenWidth * 2,
                   reinterpret_cast<uint8_t*>(packedRow.data()), ScreenWidth * 4);
        for (size_t i = 0; i < columns.size(); ++i) row[i] = packedRow[columns[i]];
        packedScreenRow = screenRow;
    }
}

void BM_Sharp(benchmark::State& state, Size window, Rect changed) {
    const std::vector<uint16_t> screen = testScreen();
    Image image(window);
    MemoryPresenter presenter(image);
    presenter.present(screen.data(), {}, {kWhole}, window, {});
    const std::vector<Rect> dirty{changed};
    for (auto _ : state) {
        presenter.present(screen.data(), {}, dirty, window, {});
        benchmark::DoNotOptimize(image.pixels.data());
    }
}

void BM_Nearest(benchmark::State& state, Size window, Rect changed) {
    const std::vector<uint16_t> screen = testScreen();
    Image image(window);
    const PixelPacking packing = *pixelPackingFor(kFormat);
    std::vector<uint32_t> packedRow;
    std::vector<int> columns;
    for (auto _ : state) {
        drawNearest(screen.data(), packing, image, changed, packedRow, columns);
        benchmark::DoNotOptimize(image.pixels.data());
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_Nearest, 1920x1080_whole, Size{1920, 1080}, kWhole);
BENCHMARK_CAPTURE(BM_Sharp, 1920x1080_whole, Size{1920, 1080}, kWhole);
BENCHMARK_CAPTURE(BM_Nearest, 1920x1080_strip, Size{1920, 1080}, kStrip);
BENCHMARK_CAPTURE(BM_Sharp, 1920x1080_strip, Size{1920, 1080}, kStrip);
BENCHMARK_CAPTURE(BM_Nearest, 1280x1024_whole, Size{1280, 1024}, kWhole);
BENCHMARK_CAPTURE(BM_Sharp, 1280x1024_whole, Size{1280, 1024}, kWhole);
BENCHMARK_MAIN();

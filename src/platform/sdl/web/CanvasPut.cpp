#include "platform/sdl/web/CanvasPut.h"

#include <emscripten.h>

namespace zav {

namespace {

// SDL's window surface on the page holds 32-bit pixels whose bytes are red, green, blue and one
// unused, as the canvas's are but for its alpha. The canvas's store takes the surface's size when
// SDL sizes the window.
// JavaScript, which the formatter would take apart.
// clang-format off
EM_JS(void, putRects, (const void* pixels, int pitch, int width, int height, const int* rects, int count), {
    const canvas = Module.canvas;
    let put = Module.zavCanvasPut;
    if (!put || put.canvas !== canvas || put.image.width !== width || put.image.height !== height) {
        const context = canvas.getContext("2d");
        const image = context.createImageData(width, height);
        put = Module.zavCanvasPut = {canvas, context, image, words: new Uint32Array(image.data.buffer)};
    }
    const words = put.words;
    const whole = [0, 0, width, height];
    for (let r = 0; r < Math.max(count, 1); r++) {
        const [x, y, w, h] = count ? HEAP32.subarray((rects >> 2) + 4 * r, (rects >> 2) + 4 * r + 4) : whole;
        for (let row = y; row < y + h; row++) {
            const from = ((pixels + row * pitch) >> 2) + x;
            const to = row * width + x;
            for (let i = 0; i < w; i++) words[to + i] = HEAPU32[from + i] | 0xff000000;
        }
        put.context.putImageData(put.image, 0, 0, x, y, w, h);
    }
});
// clang-format on

}  // namespace

void putOnCanvas(const SDL_Surface& surface, const std::vector<SDL_Rect>& rects) {
    static_assert(sizeof(SDL_Rect) == 4 * sizeof(int));
    putRects(surface.pixels, surface.pitch, surface.w, surface.h, reinterpret_cast<const int*>(rects.data()),
             static_cast<int>(rects.size()));
}

}  // namespace zav

#include "platform/sdl/web/PageCanvas.h"

#include <emscripten.h>

namespace zav {

namespace {

// JavaScript, which the formatter would take apart.
// clang-format off
EM_JS(int, canvasDevicePixels, (bool height), {
    const box = Module.canvas.getBoundingClientRect();
    return Math.round((height ? box.height : box.width) * devicePixelRatio);
});

// The first call starts watching the box: a resize of the page's window covers a new pixel
// ratio, the observer a box that changed on its own (the canvas shown).
EM_JS(bool, canvasResized, (), {
    if (Module.zavCanvasResized === undefined) {
        Module.zavCanvasResized = false;
        const resized = () => { Module.zavCanvasResized = true; };
        addEventListener("resize", resized);
        new ResizeObserver(resized).observe(Module.canvas);
    }
    const resized = Module.zavCanvasResized;
    Module.zavCanvasResized = false;
    return resized;
});
// clang-format on

}  // namespace

Size pageCanvasSize() { return {canvasDevicePixels(false), canvasDevicePixels(true)}; }

bool takePageCanvasResized() { return canvasResized(); }

}  // namespace zav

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

// The first call starts watching the box in device pixels; where the browser watches only page
// pixels, a resize of the page's window stands in. A new pixel ratio alone does not always tell
// either (Chromium in full screen): the ratio is compared on each call too.
EM_JS(bool, canvasResized, (), {
    if (Module.zavCanvasResized === undefined) {
        Module.zavCanvasResized = false;
        const resized = () => { Module.zavCanvasResized = true; };
        addEventListener("resize", resized);
        const observer = new ResizeObserver(resized);
        try {
            observer.observe(Module.canvas, {box: "device-pixel-content-box"});
        } catch (e) {
            observer.observe(Module.canvas);
        }
    }
    const resized = Module.zavCanvasResized || Module.zavPixelRatio !== devicePixelRatio;
    Module.zavCanvasResized = false;
    Module.zavPixelRatio = devicePixelRatio;
    return resized;
});
// clang-format on

}  // namespace

Size pageCanvasSize() { return {canvasDevicePixels(false), canvasDevicePixels(true)}; }

bool takePageCanvasResized() { return canvasResized(); }

}  // namespace zav

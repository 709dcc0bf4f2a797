#pragma once
#include "platform/Geometry.h"

namespace zav {

// The box the page's style gives its canvas, in the device's own pixels: in a browser page the
// desktop the disk's window is fitted to. Its backing store is the window, and the browser
// scales that to the box.
Size pageCanvasSize();

// True once after the box changed (the browser window resized or rotated, full screen entered
// or left, the pixel ratio changed) since the last call.
bool takePageCanvasResized();

}  // namespace zav

#pragma once

namespace zav {

// Whether SDL runs on a video driver that shows nothing (offscreen, dummy).
bool onInvisibleVideoDriver();

// Whether SDL runs on a video driver that shows nothing without
// SDL_VIDEODRIVER naming it. SDL falls back to those when no display opens, and the disk would
// then run where nobody can see or end it.
bool onUnaskedInvisibleVideoDriver();

}  // namespace zav

#pragma once
#include <SDL.h>

#include <vector>

namespace zav {

// Puts the given rectangles of a window surface on the page's canvas (all of it when `rects` is
// empty). SDL's own way puts the whole surface on every update, whatever changed: in a store
// several times 640 x 480 that is most of a frame's work.
void putOnCanvas(const SDL_Surface& surface, const std::vector<SDL_Rect>& rects);

}  // namespace zav

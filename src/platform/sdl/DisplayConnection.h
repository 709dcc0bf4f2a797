#pragma once
#include <SDL.h>

#include <optional>
#include <string>

namespace zav {

// Why the connection to the display system beneath `window` is gone, or nothing while it holds.
// SDL reports a compositor that went away as an ordinary quit; this tells the two apart. (An X
// server that goes away ends the process through Xlib itself.)
std::optional<std::string> lostDisplayConnection(SDL_Window* window);

}  // namespace zav

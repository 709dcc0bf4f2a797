#pragma once
#include <SDL.h>

#include <string>

#include "platform/sdl/CloseSignals.h"

namespace zav {

// One of SDL's message boxes: `flags` SDL_MESSAGEBOX_ERROR or SDL_MESSAGEBOX_INFORMATION.
struct BoxMessage {
    Uint32 flags = SDL_MESSAGEBOX_INFORMATION;
    std::string caption;
    std::string text;
};

// The program that shows a box in processes of its own, beside the running one (where the system
// has such processes).
std::string boxProgramBesideThisOne();

// Shows the box and returns once it is dismissed or a close signal has come. Where the system has
// processes, the box runs in processes of its own (`program`, see boxProgramBesideThisOne), which
// the signal ends, box and all; where that program cannot start, or there are none, it runs in
// this one.
void showBox(const CloseSignals& signals, const BoxMessage& message,
             const std::string& program = boxProgramBesideThisOne());

}  // namespace zav

#pragma once
#include <functional>

#include "platform/sdl/CloseSignals.h"

namespace zav {

// Runs `show`, which shows a native box and returns once it is dismissed, in processes of its
// own, and waits until it has returned or a close signal has come; the signal ends those
// processes, box and all. Where no process can be split off, `show` runs in this one.
void showInOwnProcess(const CloseSignals& signals, const std::function<void()>& show);

}  // namespace zav

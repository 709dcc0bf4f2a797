#include "platform/sdl/BoxProcess.h"

namespace zav {

// The box runs in this process: no signal here needs to end it.
void showInOwnProcess(const CloseSignals&, const std::function<void()>& show) { show(); }

}  // namespace zav

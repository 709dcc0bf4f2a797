#pragma once
#include "platform/NativeDialogs.h"
#include "platform/sdl/CloseSignals.h"

namespace zav {

// SDL's own message box; needs no window and no initialised subsystem. A close signal removes
// it (showBox).
class SdlNativeDialogs final : public NativeDialogs {
public:
    explicit SdlNativeDialogs(const CloseSignals& signals) : signals_(signals) {}

    // Returns at once once a close signal has come, showing nothing.
    void showMessage(const std::string& caption, const std::string& text, MessageIcon icon) override;

private:
    const CloseSignals& signals_;
};

}  // namespace zav

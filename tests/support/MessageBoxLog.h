#pragma once
#include <string>
#include <vector>

#include "platform/NativeDialogs.h"
#include "screen/MessageDialog.h"

namespace zav {

// Every message box the disk showed: the platform's own, which it records as their dialogs,
// and those drawn inside the screen, which the simulated user records as it reads them.
class MessageBoxLog final : public NativeDialogs {
public:
    struct Shown {
        std::string caption;
        std::string text;
        MessageIcon icon;
        bool native;  // the platform's own box rather than one inside the screen
    };
    std::vector<Shown> shown;

    void showMessage(const std::string& caption, const std::string& text, MessageIcon icon) override {
        shown.push_back({caption, text, icon, true});
    }
    void readInScreen(const MessageDialog& box) { shown.push_back({box.caption, box.text, box.icon, false}); }
};

}  // namespace zav

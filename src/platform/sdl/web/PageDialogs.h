#pragma once
#include <string>

#include "platform/NativeDialogs.h"

namespace zav {

// The boxes of the disk in a browser page: the page shows the text over the canvas (its
// zavShowMessage), where SDL's own box would be the browser's alert. Returns at once: every box
// shown before the screen exists precedes the disk's end.
class PageDialogs final : public NativeDialogs {
public:
    void showMessage(const std::string& caption, const std::string& text, MessageIcon icon) override;
};

// Tells the page that the disk has ended (its zavEnded), with the reason when it could not run.
void announceEnd(const std::string& failure = {});

}  // namespace zav

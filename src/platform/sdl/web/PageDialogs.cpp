/*
 * Hands the disk's messages and its end to JavaScript hooks the page may set on Module, as UTF-8
 * strings; without a hook the call does nothing.
 */
#include "platform/sdl/web/PageDialogs.h"

#include <emscripten.h>

namespace zav {

namespace {

// JavaScript, which the formatter would take apart.
// clang-format off
EM_JS(void, pageShowMessage, (const char* caption, const char* text, bool stop), {
    if (Module.zavShowMessage) Module.zavShowMessage(UTF8ToString(caption), UTF8ToString(text), stop);
});

EM_JS(void, pageEnded, (const char* failure), {
    if (Module.zavEnded) Module.zavEnded(UTF8ToString(failure));
});
// clang-format on

}  // namespace

void PageDialogs::showMessage(const std::string& caption, const std::string& text, MessageIcon icon) {
    // Of the icons only Stop reaches the page, as a flag; every other icon shows alike.
    pageShowMessage(caption.c_str(), text.c_str(), icon == MessageIcon::Stop);
}

void announceEnd(const std::string& failure) { pageEnded(failure.c_str()); }

}  // namespace zav

/*
 * Drives the program from one loop. step takes a due form close, else due timer ticks, else one
 * event waited for until a deadline, and each of these is followed by present, which paints the
 * main form's changes to the display. run, runFor and runModal differ only in the deadline they
 * pass and in when they stop. Message boxes use the platform's dialogs until the main form has
 * shown once, and afterwards run modally inside it.
 */
#include "screen/Application.h"

#include <iostream>
#include <limits>

#include "screen/Form.h"
#include "screen/MessageDialog.h"

namespace zav {

TApplication::TApplication(const Platform& platform)
    : platform_(platform), scheduler_(platform.clock), pointer_(&platform.display) {
    // Timers never fire more often than the display shows frames.
    scheduler_.setMinimumPeriodUs(platform_.display.framePeriodUs());
}

void TApplication::setCursorImage(int number, const RgbaImage& image, int hotX, int hotY) {
    // Setting a number again replaces its image.
    cursors_[number] = {image, hotX, hotY};
}

void TApplication::setCursor(int number) {
    cursor_ = number;
    // An unknown number is still remembered as the cursor, and the display's cursor is left as it
    // was.
    if (auto it = cursors_.find(number); it != cursors_.end())
        platform_.display.setCursor(it->second.image, it->second.hotX, it->second.hotY);
}

void TApplication::showMainWindow(TForm& form) {
    Display& display = platform_.display;
    display.createWindow(Title, Icon);
    const Size desktop = display.desktopSize();
    // The window is centred on the desktop and clamped to its top left when the form is larger. A
    // 640-wide form on a 1920 desktop gets left 640; on a 600 desktop it gets 0, not -20.
    const int left = std::max(0, (desktop.width - form.width()) / 2);
    const int top = std::max(0, (desktop.height - form.height()) / 2);
    display.showWindow({left, top, form.width(), form.height()});
    windowShown_ = true;
}

void TApplication::destroyMainWindow() {
    // The main form is forgotten even when no window was shown.
    mainForm_ = nullptr;
    if (!windowShown_) return;
    windowShown_ = false;
    platform_.display.destroyWindow();
}

void TApplication::present() {
    if (!mainForm_ || !windowShown_) return;
    const ScreenChanges changes = mainForm_->paint();
    if (!changes.empty())
        platform_.display.present(mainForm_->surface().data(), changes.copies, changes.dirty,
                                  [form = mainForm_] { form->catchUp(); });
    // For the moves of the next frame.
    mainForm_->setCopiesInWindow(platform_.display.copiesInWindow());
}

bool TApplication::step(int64_t deadlineUs) {
    // A due close is handled before ticks and events.
    if (mainForm_ && mainForm_->takeDueClose()) {
        mainForm_->close();
        present();
        return true;
    }
    if (scheduler_.fireDue(platform_.clock.nowUs())) {
        present();
        return true;
    }
    int64_t due = 0;
    // The wait ends at the next tick when that comes before the deadline.
    if (scheduler_.nextDue(due) && due < deadlineUs) deadlineUs = due;
    auto event = platform_.events.waitEvent(deadlineUs);
    // A wait that ended with no event did no work, so nothing is presented.
    if (!event) return false;
    if (mainForm_) mainForm_->dispatch(*event);
    present();
    return true;
}

void TApplication::run(TForm& mainForm) {
    mainForm_ = &mainForm;
    mainForm.show();
    present();
    if (OnFirstFrame) OnFirstFrame();
    while (!terminated_) step(std::numeric_limits<int64_t>::max());
}

void TApplication::runFor(int64_t us) {
    const int64_t limit = platform_.clock.nowUs() + us;
    // Events already waiting at the limit are due too: stop only when nothing more is.
    while (!terminated_) {
        const bool atLimit = platform_.clock.nowUs() >= limit;
        // atLimit is read before the step, so a step that waited up to the limit is followed by
        // one more pass, which stops only if nothing was waiting.
        if (!step(limit) && atLimit) break;
    }
}

void TApplication::runModal(TForm& form) {
    // The loop wakes at least once a second to check modalOpen again, even with no ticks or input.
    constexpr int64_t WakeUpUs = 1'000'000;
    present();
    while (form.modalOpen()) step(platform_.clock.nowUs() + WakeUpUs);
}

void TApplication::minimize() {
    minimized_ = true;
    platform_.display.minimise();
}

void TApplication::messageBox(const std::string& text, MessageIcon icon) {
    std::cerr << Title << ": " << text << '\n';
    // Before the form has ever shown there is no drawn screen to hold a box, so the platform's own
    // box is used.
    if (!mainForm_ || !mainForm_->shownOnce()) {
        platform_.dialogs.showMessage(Title, text, icon);
        return;
    }
    mainForm_->openModal(composeMessageDialog(Title, text, icon));
    // messageBox returns only once the box in the main form has closed.
    runModal(*mainForm_);
}

void TApplication::showError(const std::string& text) {
    // The comparison is unsigned, so any non-ASCII last byte also gets a stop. "Failed" becomes
    // "Failed.", while "Done." and "Stop!" stay as they are, because '.' and '!' do not sort after
    // '.'.
    const bool addStop = !text.empty() && static_cast<unsigned char>(text.back()) > '.';
    messageBox(addStop ? text + "." : text, MessageIcon::Stop);
}

// Leaves through every caller by exception, so their destructors run on the way out.
void TApplication::endProgram() { throw ProgramEnd{}; }

}  // namespace zav

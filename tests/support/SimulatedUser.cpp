/*
 * Hands out the events a test queued. While a modal box is open and none are queued, it logs each
 * box when first seen and answers with an Enter key release.
 */
#include "SimulatedUser.h"

#include "screen/Form.h"

namespace zav {

const MessageDialog* SimulatedUser::openBox() const {
    const TForm* form = application_ ? application_->mainForm() : nullptr;
    return form ? form->modalDialog() : nullptr;
}

std::optional<InputEvent> SimulatedUser::waitEvent(int64_t deadlineUs) {
    const MessageDialog* box = openBox();
    if (box && !reading_) boxes_.readInScreen(*box);
    // This is cleared once no box is open, so the next box is logged too.
    reading_ = box != nullptr;
    if (box && queue_.empty()) return InputEvent{InputKind::KeyUp, 0, 0, KeyEnter};
    return queue_.waitEvent(deadlineUs);
}

}  // namespace zav

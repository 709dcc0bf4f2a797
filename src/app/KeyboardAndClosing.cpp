/*
 * Handles the keys the disk answers and its closing: Escape skips the intro or leaves the credits,
 * F10 and the quit entry close, and closing stops the player and minimises.
 */
#include "app/FormZAV.h"
#include "music/PlaybackController.h"
#include "platform/InputEvent.h"
#include "screen/Application.h"

namespace zav {

// Acts on key release only; modifiers play no part.
void TFormZAV::FormKeyUp(int key) {
    if (key == KeyEscape) {
        if (TimerIntro->enabled()) intro_->skip();
        else if (TimerTitulky->enabled()) PanelCreditsClick();
    } else if (key == KeyF10) {
        close();
    }
}

void TFormZAV::Quit2Click() { close(); }

void TFormZAV::FormClose() {
    player().ClosePlayer();
    application().minimize();
    setWindowState(WindowState::Minimized);
}

}  // namespace zav

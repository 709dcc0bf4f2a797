/*
 * Switches between the menu and the credits through a timer-driven transition. open and close hide
 * what is leaving, record the direction in opening and zero the tick count; the third tick stops
 * the timer and shows either the credits or the strip and menu. rollTick scrolls the roll up one
 * pixel a tick.
 */
#include "sequences/Credits.h"

namespace zav {

namespace {
constexpr uint8_t TransitionEndTick = 3;

int rollRestartTop(const TPanel& frame) { return frame.height() + 5; }
}  // namespace

void CreditsSequence::open() {
    p_.credits.setEnabled(false);
    p_.strip.setVisible(false);
    p_.stripTimer.setEnabled(false);
    p_.menu.setVisible(false);
    p_.transitionTicks = 0;
    p_.opening = 1;
    p_.transitionTimer.setEnabled(true);
}

void CreditsSequence::close() {
    p_.menu.setVisible(false);
    p_.credits.setVisible(false);
    p_.rollTimer.setEnabled(false);
    p_.opening = 0;
    p_.transitionTicks = 0;
    p_.transitionTimer.setEnabled(true);
}

void CreditsSequence::transitionTick() {
    ++p_.transitionTicks;
    if (p_.transitionTicks != TransitionEndTick) return;
    p_.transitionTimer.setEnabled(false);
    if (p_.opening == 1) {
        p_.credits.setAlign(Align::Client);
        p_.credits.setVisible(true);
        p_.rollTimer.setEnabled(true);
        p_.menu.setVisible(true);
        p_.roll.setTop(rollRestartTop(p_.rollFrame));
        p_.credits.setEnabled(true);
    } else {
        p_.strip.setVisible(true);
        p_.stripTimer.setEnabled(true);
        p_.menu.setVisible(true);
    }
}

void CreditsSequence::rollTick() {
    p_.roll.setTop(p_.roll.top() - 1);
    // The roll wraps once its bottom edge is above the frame's top, so height 100 wraps at top
    // -101 and restarts at the frame's height plus 5.
    if (p_.roll.top() < -p_.roll.height()) p_.roll.setTop(rollRestartTop(p_.rollFrame));
}

}  // namespace zav

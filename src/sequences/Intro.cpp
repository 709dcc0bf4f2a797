/*
 * Drives the intro a tick at a time. The matrix rises five pixels a tick until it rests half its
 * height above the top. Resting ticks are then counted: the logo replaces it, the menu hides, and
 * tick 82 ends the intro.
 */
#include "sequences/Intro.h"

#include <algorithm>

namespace zav {

namespace {
constexpr int MatrixStep = 5;
constexpr int RestingIntervalMs = 100;
constexpr uint8_t EndTick = 82;

int matrixStopTop(const TImage& matrix) { return -(matrix.height() / 2); }
}  // namespace

void IntroSequence::tick() {
    // A picture whose rise is no whole number of steps lands on its resting place all the same.
    if (const int stop = matrixStopTop(p_.matrix); p_.matrix.top() > stop) {
        // Top -478 with a stop of -480 goes to -480, not -483.
        p_.matrix.setTop(std::max(p_.matrix.top() - MatrixStep, stop));
        return;
    }
    if (p_.timer.interval() == 1) p_.timer.setInterval(RestingIntervalMs);
    ++p_.ticks;
    if (p_.ticks == LogoTick) {
        p_.matrix.setVisible(false);
        p_.logo.setVisible(true);
    }
    if (p_.ticks == BackdropTick) p_.menu.setVisible(false);
    if (p_.ticks == EndTick) {
        p_.menu.setVisible(true);
        p_.timer.setEnabled(false);
        p_.stripTimer.setEnabled(true);
        p_.intro.setVisible(false);
        p_.pointer.showCursor(true);
    }
}

void IntroSequence::skip() {
    p_.menu.setVisible(false);
    p_.matrix.setTop(matrixStopTop(p_.matrix));
    // The next resting tick counts up to BackdropTick.
    p_.ticks = BackdropTick - 1;
}

}  // namespace zav

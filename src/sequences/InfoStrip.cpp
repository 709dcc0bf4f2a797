/*
 * Scrolls the strip's text two pixels left a tick and restarts it beyond the right edge. After a
 * song's line has made three passes, the main text takes its place and repeats.
 */
#include "sequences/InfoStrip.h"

namespace zav {

namespace {
constexpr int StripStep = 2;
constexpr uint8_t SongLinePasses = 3;

int restartLeft(const TPanel& strip) { return strip.width() + 10; }
}  // namespace

void InfoStripSequence::show(const Picture& picture) {
    p_.text.setLeft(restartLeft(p_.strip));
    p_.text.setPicture(picture);
    p_.passes = 0;
    p_.mainShowing = 0;
}

// passes + 1 >= 3 already holds during the third pass, whose end brings the main text back.
bool InfoStripSequence::mainTextDue() const { return p_.mainShowing != 0 || p_.passes + 1 >= SongLinePasses; }

void InfoStripSequence::tick() {
    p_.text.setLeft(p_.text.left() - StripStep);
    if (p_.text.left() >= -p_.text.width()) return;
    p_.text.setLeft(restartLeft(p_.strip));
    ++p_.passes;
    if (p_.passes == SongLinePasses && p_.mainShowing == 0) {
        show(p_.mainText.picture());
        p_.mainShowing = 1;
    }
}

}  // namespace zav

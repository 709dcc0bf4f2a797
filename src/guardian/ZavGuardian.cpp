// zav-guardian DISPLAY: keeps the desktop's display configuration and puts it back when the disk
// that started it ends without doing so (a crash, an abort, kill -9). It talks to the disk over
// the socket on descriptor 3, which the kernel closes however the disk ends:
//   guardian -> disk  'r'  the desktop's setting is read; the disk may change the mode
//   disk -> guardian  's'  the mode is changed: what it shows now is the disk's doing
//   disk -> guardian  'g'  the mode is given back: end without a word to the server
// Anything else, or the end of the socket, restores what the disk changed and still shows.
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <optional>

#include "DesktopSetting.h"

namespace {

constexpr int kDisk = 3;

std::optional<zav::ScreenSetting> settingNow(const char* displayName) {
    Display* display = XOpenDisplay(displayName);
    if (!display) return std::nullopt;
    std::optional<zav::ScreenSetting> setting = zav::readSetting(display);
    XCloseDisplay(display);
    return setting;
}

char nextWord() {
    char word = 0;
    ssize_t got;
    while ((got = read(kDisk, &word, 1)) < 0 && errno == EINTR) {}
    return got == 1 ? word : 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The terminal's signals end the disk; the guardian stays to clean up after it.
    for (int signal : {SIGINT, SIGHUP, SIGTERM, SIGQUIT, SIGPIPE}) std::signal(signal, SIG_IGN);
    const char* displayName = argc > 1 ? argv[1] : nullptr;
    const std::optional<zav::ScreenSetting> desktop = settingNow(displayName);
    if (!desktop) {
        std::fprintf(stderr,
                     "zav-guardian: cannot read the display configuration of %s: no connection or no RandR 1.2\n",
                     XDisplayName(displayName));
        return 1;
    }
    if (write(kDisk, "r", 1) != 1) return 1;
    std::optional<zav::ScreenSetting> switched;
    char word;
    while ((word = nextWord()) == 's') switched = settingNow(displayName);
    if (word == 'g') return 0;
    if (Display* display = XOpenDisplay(displayName)) {
        zav::restore(display, *desktop, switched);
        XCloseDisplay(display);
    }
    return 0;
}

#include "platform/sdl/CloseSignals.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>

namespace zav {

namespace {

constexpr std::array kSignals{SIGTERM, SIGINT, SIGHUP};

// The pipe a handler writes into: a signal handler can reach nothing but globals.
int gPipe[2] = {-1, -1};
struct sigaction gPrevious[kSignals.size()];

void noteCloseSignal(int) {
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe holds enough notes already.
    [[maybe_unused]] const ssize_t written = write(gPipe[1], &byte, 1);
    errno = savedErrno;
}

}  // namespace

CloseSignals::CloseSignals() {
    if (gPipe[0] != -1) throw std::logic_error("close signals are taken over already");
    if (pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("cannot watch for close signals");
    // SDL's own handlers would leave out SIGHUP.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = noteCloseSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a wait of the event loop that the signal interrupts returns at once.
    action.sa_flags = 0;
    for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &action, &gPrevious[i]);
}

CloseSignals::~CloseSignals() {
    for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &gPrevious[i], nullptr);
    close(gPipe[0]);
    close(gPipe[1]);
    gPipe[0] = gPipe[1] = -1;
}

int CloseSignals::fd() const { return gPipe[0]; }

bool CloseSignals::pending() const {
    pollfd readable{gPipe[0], POLLIN, 0};
    return poll(&readable, 1, 0) == 1;
}

bool CloseSignals::take() {
    char bytes[64];
    bool taken = false;
    while (read(gPipe[0], bytes, sizeof bytes) > 0) taken = true;
    return taken;
}

}  // namespace zav

#include "platform/sdl/CloseSignals.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <stdexcept>

namespace zav {

namespace {

constexpr std::array kSignals{SIGTERM, SIGINT, SIGHUP};

// The pipe a handler writes into: a signal handler can reach nothing but globals.
int gPipe[2] = {-1, -1};
// Set before the pipe is written, so that the event loop can look at it each frame without a
// system call and reads the pipe only when there is something in it.
std::atomic<bool> gNoted{false};
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may only touch lock-free atomics");
struct sigaction gPrevious[kSignals.size()];

void noteCloseSignal(int) {
    const int savedErrno = errno;
    gNoted = true;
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
    gNoted = false;
}

int CloseSignals::fd() const { return gPipe[0]; }

bool CloseSignals::pending() const { return gNoted; }

bool CloseSignals::take() {
    if (!gNoted.exchange(false)) return false;
    // A signal that comes between the two notes itself again, so none is lost.
    char bytes[64];
    while (read(gPipe[0], bytes, sizeof bytes) > 0) {}
    return true;
}

}  // namespace zav

/*
 * Runs the guardian as a child joined by a Unix socket pair and speaks to it in one-byte words.
 * start spawns the program with the display name and the child's end, then waits up to five
 * seconds for kReady before handing back an object that owns the pid and the parent's end.
 * switched sends kSwitched after a mode change; the destructor sends kGivenBack, closes the socket
 * and reaps the child. A failed start writes its reason to standard error, and a child that did
 * not answer is killed and reaped.
 */
#include "platform/sdl/x11/X11ModeGuardian.h"

#include "platform/sdl/linux/SpawnHelper.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstring>
#include <iostream>

namespace zav {

namespace {

constexpr auto kStartTimeout = std::chrono::seconds(5);
constexpr char kReady = 'r';
constexpr char kSwitched = 's';
constexpr char kGivenBack = 'g';

void reportNoGuardian(const std::string& why) {
    std::cerr << "No guardian for the desktop's display mode: " << why << '\n';
}

std::string reason(int error) { return std::strerror(error); }

// Waits for the guardian's word that it has read the configuration. A signal (a close request)
// cuts a wait short; the wait goes on for the time left.
bool awaitReady(int socket, std::string& failure) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + kStartTimeout;
    for (;;) {
        const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
        pollfd ready{socket, POLLIN, 0};
        // The time left is worked out again after each interrupted poll and clamped at zero, so a
        // deadline already past polls once without waiting.
        const int polled = poll(&ready, 1, int(std::max<decltype(left)>(left, 0)));
        if (polled < 0 && errno == EINTR) continue;
        if (polled < 0) {
            failure = "waiting for it failed: " + reason(errno);
            return false;
        }
        if (polled == 0) {
            failure = "it did not answer within 5 s";
            return false;
        }
        char word = 0;
        ssize_t got;
        while ((got = read(socket, &word, 1)) < 0 && errno == EINTR) {}
        // End of file (read returns 0) or any byte other than kReady means the guardian gave up,
        // reported as a configuration it could not read.
        if (got == 1 && word == kReady) return true;
        failure =
            got < 0 ? "reading its answer failed: " + reason(errno) : "it could not read the display's configuration";
        return false;
    }
}

int reap(pid_t pid) {
    int status = 0;
    // Retried on EINTR so a close request cannot leave the child unreaped.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    return status;
}

std::string howItEnded(int status) {
    if (WIFSIGNALED(status)) return std::string("killed by ") + sigabbrev_np(WTERMSIG(status));
    return "status " + std::to_string(WEXITSTATUS(status));
}

}  // namespace

std::string X11ModeGuardian::besideThisProgram() {
    std::string path(PATH_MAX, '\0');
    // readlink adds no terminator: the string is cut to the length returned, or to nothing on
    // failure; then rfind finds no slash, npos + 1 wraps to 0 and the bare name zav-guardian
    // remains, while /usr/bin/zav gives /usr/bin/zav-guardian.
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    path.resize(size_t(std::max<ssize_t>(length, 0)));
    return path.substr(0, path.rfind('/') + 1) + "zav-guardian";
}

std::unique_ptr<X11ModeGuardian> X11ModeGuardian::start(const std::string& displayName, const std::string& program) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        reportNoGuardian("cannot make its socket: " + reason(errno));
        return nullptr;
    }
    int error = 0;
    const pid_t pid = spawnHelper(program, {"zav-guardian", displayName}, ends[1], error);
    // With the parent's copy of the child's end closed, ends[0] reads end of file once the
    // guardian exits.
    close(ends[1]);
    if (pid < 0) {
        close(ends[0]);
        reportNoGuardian("cannot start " + program + ": " + reason(error));
        return nullptr;
    }
    std::string failure;
    if (!awaitReady(ends[0], failure)) {
        reportNoGuardian(failure);
        close(ends[0]);
        // Killed first, since reap blocks until the child has exited.
        kill(pid, SIGKILL);
        reap(pid);
        return nullptr;
    }
    return std::unique_ptr<X11ModeGuardian>(new X11ModeGuardian(pid, ends[0]));
}

bool X11ModeGuardian::tell(char word) {
    // Without the flag a guardian that has ended would end the disk with SIGPIPE.
    ssize_t sent;
    while ((sent = send(socket_, &word, 1, MSG_NOSIGNAL)) < 0 && errno == EINTR) {}
    return sent == 1;
}

void X11ModeGuardian::switched() {
    if (!tell(kSwitched))
        std::cerr << "The guardian of the desktop's display mode has ended: a crash of the disk would not give "
                     "the mode back\n";
}

X11ModeGuardian::~X11ModeGuardian() {
    // Should the word not arrive, the guardian restores what the disk changed, which by now is nothing.
    const bool told = tell(kGivenBack);
    // Closing before reaping lets a guardian that missed the word still see end of file and exit,
    // so the wait cannot hang.
    close(socket_);
    const int status = reap(pid_);
    if (!told) std::cerr << "The guardian of the desktop's display mode had ended (" << howItEnded(status) << ")\n";
}

}  // namespace zav

#pragma once
#include <memory>
#include <string>

namespace zav {

// A small process of its own that knows the desktop's display configuration and puts it back
// when the disk ends without doing so (a crash, an abort, kill -9): it waits on a pipe, which
// the kernel closes whatever way the disk ends. A clean end tells it so, and it ends without a
// word to the server. Start it before changing the mode: it reads the configuration as it is.
class X11ModeGuardian {
public:
    // Nothing when the guardian cannot start or cannot read the configuration (no RandR); the
    // reason is written to standard error.
    static std::unique_ptr<X11ModeGuardian> start(const std::string& displayName);
    // The mode has been given back: the guardian ends without restoring anything.
    ~X11ModeGuardian();
    X11ModeGuardian(const X11ModeGuardian&) = delete;
    X11ModeGuardian& operator=(const X11ModeGuardian&) = delete;

private:
    X11ModeGuardian(int pid, int pipe) : pid_(pid), pipe_(pipe) {}

    int pid_;
    // The write end of the pipe the guardian waits on.
    int pipe_;
};

}  // namespace zav

#pragma once

namespace zav {

// SIGTERM, SIGINT and SIGHUP as close requests (a logout, Ctrl+C, the terminal closing): instead
// of ending the process, each is noted and makes fd() readable, so a wait that watches it wakes.
// One instance at a time; the previous handlers come back when it ends. On Windows there is
// nothing to watch (fd() is -1): SDL's quit event carries its two signals there.
class CloseSignals {
public:
    // Throws std::runtime_error when the signals cannot be taken over.
    CloseSignals();
    ~CloseSignals();
    CloseSignals(const CloseSignals&) = delete;
    CloseSignals& operator=(const CloseSignals&) = delete;

    // Readable while a close signal waits to be taken.
    int fd() const;
    // Whether a close signal has come and not been taken yet.
    bool pending() const;
    // Takes every close signal that has come; true when there was one.
    bool take();
};

}  // namespace zav

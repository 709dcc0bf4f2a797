#pragma once
#include <memory>
#include <string>

namespace zav {

// The guardian of the desktop's display configuration: the program zav-guardian, installed beside
// the disk, which puts the configuration back when the disk ends without doing so (a crash, an
// abort, kill -9). It waits on a socket, which the kernel closes whatever way the disk ends. A
// clean end tells it so, and it ends without a word to the server. Start it before changing the
// mode: it reads the configuration as it is.
class X11ModeGuardian {
public:
    // zav-guardian in the folder of the running program.
    static std::string besideThisProgram();
    // Nothing when the guardian cannot start or cannot read the configuration (no RandR); the
    // reason is written to standard error. A signal during the start does not stop it.
    static std::unique_ptr<X11ModeGuardian> start(const std::string& displayName,
                                                  const std::string& program = besideThisProgram());
    // The mode is changed: what the display shows now is the disk's doing, to undo should it end
    // without a word. Without this the guardian undoes whatever differs from the desktop's.
    void switched();
    // The mode has been given back: the guardian ends without restoring anything. A guardian that
    // has ended already is a message on standard error.
    ~X11ModeGuardian();
    X11ModeGuardian(const X11ModeGuardian&) = delete;
    X11ModeGuardian& operator=(const X11ModeGuardian&) = delete;

private:
    X11ModeGuardian(int pid, int socket) : pid_(pid), socket_(socket) {}

    // False, with the reason on standard error, when the guardian is gone.
    bool tell(char word);

    int pid_;
    // The disk's end of the socket the guardian waits on.
    int socket_;
};

}  // namespace zav

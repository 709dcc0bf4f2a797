#include "platform/sdl/SdlNativeDialogs.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace zav {

namespace {

void show(const std::string& caption, const std::string& text, MessageIcon icon) {
    const Uint32 flags = icon == MessageIcon::Stop ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    // Where no box can be drawn (no display at all) the caller's copy on standard error remains.
    SDL_ShowSimpleMessageBox(flags, caption.c_str(), text.c_str(), nullptr);
}

void endOwnGroup(int) { kill(0, SIGKILL); }

// In the box's process: the box and whatever SDL starts for it (on X11 a process of its own)
// form one group, which ends with the program, however that ends.
[[noreturn]] void runBox(pid_t program, const std::string& caption, const std::string& text, MessageIcon icon) {
    setpgid(0, 0);
    signal(SIGINT, SIG_DFL);
    signal(SIGHUP, SIG_DFL);
    signal(SIGTERM, endOwnGroup);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != program) endOwnGroup(0);
    show(caption, text, icon);
    _exit(0);
}

}  // namespace

void SdlNativeDialogs::showMessage(const std::string& caption, const std::string& text, MessageIcon icon) {
    if (signals_.pending()) return;
    // Readable at its end once every process of the box has ended.
    int boxAlive[2];
    if (pipe2(boxAlive, O_CLOEXEC) != 0) return show(caption, text, icon);
    // Processes of the box left without their parent come back to this one, which reaps them.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    const pid_t program = getpid();
    const pid_t box = fork();
    if (box == 0) {
        close(boxAlive[0]);
        runBox(program, caption, text, icon);
    }
    close(boxAlive[1]);
    if (box < 0) {
        close(boxAlive[0]);
        return show(caption, text, icon);
    }
    // The group exists before the box's process runs on: no signal can find it missing.
    setpgid(box, box);
    pollfd watched[] = {{boxAlive[0], POLLIN, 0}, {signals_.fd(), POLLIN, 0}};
    while (poll(watched, 2, -1) < 0 || (watched[0].revents == 0 && watched[1].revents == 0)) {
    }
    if (watched[1].revents != 0) kill(-box, SIGKILL);
    close(boxAlive[0]);
    while (waitpid(-box, nullptr, 0) > 0 || errno == EINTR) {
    }
}

}  // namespace zav

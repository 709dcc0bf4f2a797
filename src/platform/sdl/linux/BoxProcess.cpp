#include "platform/sdl/BoxProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace zav {

namespace {

void endOwnGroup(int) { kill(0, SIGKILL); }

// In the box's process: the box and whatever shows it (SDL's X11 box runs in a process of its
// own) form one group, which ends with the program, however the program ends.
[[noreturn]] void runBox(pid_t program, const std::function<void()>& show) {
    setpgid(0, 0);
    signal(SIGINT, SIG_DFL);
    signal(SIGHUP, SIG_DFL);
    signal(SIGTERM, endOwnGroup);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != program) endOwnGroup(0);
    show();
    _exit(0);
}

}  // namespace

void showInOwnProcess(const CloseSignals& signals, const std::function<void()>& show) {
    // Reaches its end of file once every process of the box has ended.
    int boxAlive[2];
    if (pipe2(boxAlive, O_CLOEXEC) != 0) return show();
    // Processes of the box left without their parent come to this one, which reaps them.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    const pid_t program = getpid();
    const pid_t box = fork();
    if (box == 0) {
        close(boxAlive[0]);
        runBox(program, show);
    }
    close(boxAlive[1]);
    if (box < 0) {
        close(boxAlive[0]);
        prctl(PR_SET_CHILD_SUBREAPER, 0);
        return show();
    }
    // The group exists before the box's process runs on: no signal can find it missing.
    setpgid(box, box);
    pollfd watched[] = {{boxAlive[0], POLLIN, 0}, {signals.fd(), POLLIN, 0}};
    while (poll(watched, 2, -1) < 0 || (watched[0].revents == 0 && watched[1].revents == 0)) {}
    if (watched[1].revents != 0) kill(-box, SIGKILL);
    close(boxAlive[0]);
    while (waitpid(-box, nullptr, 0) > 0 || errno == EINTR) {}
    prctl(PR_SET_CHILD_SUBREAPER, 0);
}

}  // namespace zav

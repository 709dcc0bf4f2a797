#include "platform/sdl/BoxProcess.h"

#include "platform/sdl/linux/SpawnHelper.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>

namespace zav {

namespace {

// zav-box with the pipe's write end that tells the disk it is alive; -1 when it cannot start.
pid_t spawnBox(const std::string& program, const BoxMessage& message, int aliveEnd) {
    const char* kind = message.flags == SDL_MESSAGEBOX_ERROR ? "error" : "information";
    int error = 0;
    return spawnHelper(program, {"zav-box", std::to_string(getpid()), kind, message.caption, message.text}, aliveEnd,
                       error);
}

void showHere(const BoxMessage& message) {
    SDL_ShowSimpleMessageBox(message.flags, message.caption.c_str(), message.text.c_str(), nullptr);
}

}  // namespace

std::string boxProgramBesideThisOne() {
    std::string path(PATH_MAX, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    path.resize(size_t(std::max<ssize_t>(length, 0)));
    return path.substr(0, path.rfind('/') + 1) + "zav-box";
}

void showBox(const CloseSignals& signals, const BoxMessage& message, const std::string& program) {
    // Reaches its end of file once every process of the box has ended.
    int boxAlive[2];
    if (pipe2(boxAlive, O_CLOEXEC) != 0) return showHere(message);
    // Processes of the box left without their parent come to this one, which reaps them.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    const pid_t box = spawnBox(program, message, boxAlive[1]);
    close(boxAlive[1]);
    if (box < 0) {
        close(boxAlive[0]);
        prctl(PR_SET_CHILD_SUBREAPER, 0);
        return showHere(message);
    }
    pollfd watched[] = {{boxAlive[0], POLLIN, 0}, {signals.fd(), POLLIN, 0}};
    while (poll(watched, 2, -1) < 0 || (watched[0].revents == 0 && watched[1].revents == 0)) {}
    if (watched[1].revents != 0) kill(-box, SIGKILL);
    close(boxAlive[0]);
    while (waitpid(-box, nullptr, 0) > 0 || errno == EINTR) {}
    prctl(PR_SET_CHILD_SUBREAPER, 0);
}

}  // namespace zav

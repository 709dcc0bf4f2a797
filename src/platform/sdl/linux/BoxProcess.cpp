#include "platform/sdl/BoxProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>

extern char** environ;

namespace zav {

namespace {

// Where the box's processes hold the write end of the pipe that tells the disk they are alive.
constexpr int kAliveEnd = 3;

// zav-box in a process group of its own, holding the pipe's write end and the standard streams,
// nothing else of the disk's; -1 when it cannot start.
pid_t spawnBox(const std::string& program, const BoxMessage& message, int aliveEnd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, aliveEnd, kAliveEnd);
    posix_spawn_file_actions_addclosefrom_np(&actions, kAliveEnd + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
    std::string name = "zav-box", disk = std::to_string(getpid()),
                kind = message.flags == SDL_MESSAGEBOX_ERROR ? "error" : "information", caption = message.caption,
                text = message.text;
    char* arguments[] = {name.data(), disk.data(), kind.data(), caption.data(), text.data(), nullptr};
    pid_t pid = -1;
    const int error = posix_spawn(&pid, program.c_str(), &actions, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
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

// zav-box DISK-PID error|information CAPTION TEXT: shows one of SDL's message boxes for the disk
// and ends once it is dismissed. A program of its own, so that the box is an ordinary process and
// not a copy of the running disk and its threads. It and whatever shows the box (SDL's X11 box
// runs in a process of its own) form one process group, which ends with the disk however the disk
// ends: the disk's end sends SIGTERM, which ends the whole group.
#include <SDL.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

void endOwnGroup(int) { kill(0, SIGKILL); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) return 2;
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
    std::signal(SIGTERM, endOwnGroup);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The disk may have ended before the line above.
    if (getppid() != static_cast<pid_t>(std::atol(argv[1]))) endOwnGroup(0);
    const Uint32 flags = std::strcmp(argv[2], "error") == 0 ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    // Where no box can be drawn (no display at all) the disk's copy on standard error remains.
    SDL_ShowSimpleMessageBox(flags, argv[3], argv[4], nullptr);
    return 0;
}

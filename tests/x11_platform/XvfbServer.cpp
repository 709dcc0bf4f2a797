#include "XvfbServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>

namespace zav {

XvfbServer::XvfbServer(const std::string& screen) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        // A test program that crashes leaves no server behind.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const std::string fd = std::to_string(pipeFds[1]);
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDERR_FILENO);
        // -noreset: otherwise the server starts over when a test's last client leaves, and the
        // next test's connection may come while it does and be refused.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    // The server writes its display number once it accepts connections: a minute allows for a
    // machine loaded with sanitizer builds.
    pollfd ready{pipeFds[0], POLLIN, 0};
    char number[16] = {};
    if (pid_ > 0 && poll(&ready, 1, 60'000) == 1 && read(pipeFds[0], number, sizeof number - 1) > 0) {
        std::string digits(number);
        digits.erase(std::min(digits.size(), digits.find_first_not_of("0123456789")));
        if (!digits.empty()) display_ = ":" + digits;
    }
    close(pipeFds[0]);
}

XvfbServer::~XvfbServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

}  // namespace zav

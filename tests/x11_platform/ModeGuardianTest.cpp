/*
 * Tests the start and end of X11ModeGuardian against a private Xvfb server, finding its child
 * through /proc. They check that the child leads a process group of its own and is reaped without
 * output, and that a child killed early is reported on stderr instead of this process ending by
 * SIGPIPE. They also check that a TERM sent from another process while start waits is neither
 * fatal nor lost, and that a failed start says why and leaves no child.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "XvfbServer.h"
#include "platform/sdl/CloseSignals.h"
#include "platform/sdl/x11/X11ModeGuardian.h"
// Last: Xlib's macros would replace names in the headers above.
#include <X11/Xlib.h>

// This is passed to posix_spawnp so that kill runs with this process's environment.
extern char** environ;

namespace zav {
namespace {

// A single server is shared by every test and started on first use.
XvfbServer& server() {
    static XvfbServer server;
    return server;
}

// A process's state letter and parent, from /proc/PID/stat.
struct ProcessState {
    char state = 0;
    pid_t parent = 0;
    std::string name;
};

std::optional<ProcessState> processState(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    // A process already gone has no stat file, which gives nullopt.
    if (!std::getline(file, line)) return std::nullopt;
    const size_t open = line.find('('), close = line.rfind(')');
    ProcessState state;
    // The name runs from the first '(' to the last ')', since a command name may itself hold ')'
    // or spaces. The fields after it start two characters on, past ") ".
    state.name = line.substr(open + 1, close - open - 1);
    std::istringstream rest(line.substr(close + 2));
    rest >> state.state >> state.parent;
    return state;
}

// The guardian this process started, alive or ended and not yet reaped.
std::optional<pid_t> guardianChild() {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        // Only numeric entries are processes; entries such as "self" are skipped.
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const pid_t pid = std::stoi(name);
        const std::optional<ProcessState> state = processState(pid);
        // A zombie keeps its stat entry, so a guardian that ended but was not reaped is still
        // found, which the reap checks depend on.
        if (state && state->parent == getpid() && state->name == "zav-guardian") return pid;
    }
    return std::nullopt;
}

template <typename Condition>
bool waitFor(Condition condition) {
    // The condition is polled every 5 ms; it gives up after 10 s and returns false.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Whether this process's main thread waits in poll.
bool mainThreadPolls() {
    // The main thread's task id equals the pid. The first field of its syscall file is the number
    // of the call it is blocked in.
    std::ifstream file("/proc/self/task/" + std::to_string(getpid()) + "/syscall");
    long number = -1;
    file >> number;
    return number == SYS_poll || number == SYS_ppoll;
}

// `kill -SIGNAL PID` run as a process of its own, as a desktop's session or a user sends it.
void killFromAnotherProcess(const char* signal, pid_t pid) {
    // std::string::data gives the non-const char* that an argument vector needs.
    std::string option = std::string("-") + signal, target = std::to_string(pid), name = "kill";
    char* arguments[] = {name.data(), option.data(), target.data(), nullptr};
    pid_t killer = -1;
    ASSERT_EQ(posix_spawnp(&killer, "kill", nullptr, nullptr, arguments, environ), 0);
    int status = 0;
    // An exit status of 0 means kill delivered the signal.
    waitpid(killer, &status, 0);
    EXPECT_EQ(status, 0);
}

class ModeGuardian : public testing::Test {
protected:
    void SetUp() override { ZAV_NEED_X_SERVER(server()); }

    std::unique_ptr<X11ModeGuardian> start(const std::string& program = GUARDIAN_PROGRAM) {
        return X11ModeGuardian::start(server().display(), program);
    }
};

TEST_F(ModeGuardian, RunsInAGroupOfItsOwnAndEndsWithoutAWordWhenTheModeIsBack) {
    // Capturing stderr over the whole lifetime makes any output a failure.
    testing::internal::CaptureStderr();
    std::unique_ptr<X11ModeGuardian> guardian = start();
    ASSERT_NE(guardian, nullptr);
    const std::optional<pid_t> pid = guardianChild();
    ASSERT_TRUE(pid);
    // Ctrl+C in the terminal goes to the disk's group: the guardian must outlive it.
    EXPECT_EQ(getpgid(*pid), *pid);
    // Destroying the guardian after switched must reap its child, as the last check shows.
    guardian->switched();
    guardian.reset();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(guardianChild()) << "the guardian was not reaped";
}

TEST_F(ModeGuardian, OneThatEndedEarlyIsAMessageNotAnEndBySigpipe) {
    std::unique_ptr<X11ModeGuardian> guardian = start();
    ASSERT_NE(guardian, nullptr);
    const std::optional<pid_t> pid = guardianChild();
    ASSERT_TRUE(pid);
    kill(*pid, SIGKILL);
    // The test waits until the child is a zombie, so it is known dead but unreaped when switched
    // is called; an unreadable stat counts as state 0 and keeps waiting.
    ASSERT_TRUE(waitFor([&] { return processState(*pid).value_or(ProcessState{}).state == 'Z'; }));

    testing::internal::CaptureStderr();
    guardian->switched();
    guardian.reset();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("a crash of the disk would not give the mode back"), std::string::npos) << said;
    EXPECT_NE(said.find("The guardian of the desktop's display mode had ended (killed by KILL)"), std::string::npos)
        << said;
}

TEST_F(ModeGuardian, ACloseSignalFromAnotherProcessDuringItsStartDoesNotStopIt) {
    // The CloseSignals object must exist before the signal comes, so that the TERM is recorded
    // here and does not end the test.
    CloseSignals signals;
    // Under the grab the server answers nobody else: the guardian cannot read the configuration
    // until the helper lets go, after the signal has come.
    Display* grabber = XOpenDisplay(server().display().c_str());
    ASSERT_NE(grabber, nullptr);
    XGrabServer(grabber);
    // XSync makes sure the grab holds before the guardian starts.
    XSync(grabber, False);
    // The helper blocks the signal, so that it reaches the thread that waits for the guardian.
    sigset_t term;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &term, nullptr);
    bool waitedInPoll = false;
    std::thread helper([&] {
        // The TERM is sent only once the guardian exists and the main thread is blocked in poll
        // inside start.
        waitedInPoll = waitFor([] { return guardianChild() && mainThreadPolls(); });
        killFromAnotherProcess("TERM", getpid());
        // The grab is released only after the signal is recorded, so the signal falls within the
        // wait.
        waitFor([&] { return signals.pending(); });
        XUngrabServer(grabber);
        XCloseDisplay(grabber);
    });
    // The signal is unblocked only after the helper has inherited the blocked mask.
    pthread_sigmask(SIG_UNBLOCK, &term, nullptr);

    testing::internal::CaptureStderr();
    std::unique_ptr<X11ModeGuardian> guardian = start();
    const std::string said = testing::internal::GetCapturedStderr();
    helper.join();

    EXPECT_TRUE(waitedInPoll);
    EXPECT_NE(guardian, nullptr) << said;
    EXPECT_TRUE(signals.pending()) << "the close request was lost";
}

TEST_F(ModeGuardian, AFailedStartSaysWhy) {
    const struct {
        const char* program;
        const char* display;
        const char* said;
    } cases[] = {
        {"/nonexistent/zav-guardian", nullptr,
         "No guardian for the desktop's display mode: cannot start /nonexistent/zav-guardian: No such file or "
         "directory"},
        {GUARDIAN_PROGRAM, ":9999", "No guardian for the desktop's display mode: it could not read the display's"},
    };
    // A missing program fails at spawn, and an unreachable display makes the child fail to read
    // it. Each case must return null, print its reason and leave no child.
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        const std::unique_ptr<X11ModeGuardian> guardian =
            X11ModeGuardian::start(c.display ? c.display : server().display(), c.program);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(guardian, nullptr) << c.program;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_FALSE(guardianChild()) << "a guardian that failed to start was not reaped";
    }
}

}  // namespace
}  // namespace zav

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "XvfbServer.h"
#include "platform/sdl/BoxProcess.h"
// Last: Xlib's macros would replace names in the headers above.
#include <X11/Xlib.h>

namespace zav {
namespace {

XvfbServer& server() {
    static XvfbServer server;
    return server;
}

// The first child process of this one besides its X server, or -1.
pid_t boxProcess() {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) continue;
        std::istringstream after(line.substr(line.rfind(')') + 2));
        char state = 0;
        pid_t parent = 0;
        std::string name;
        std::getline(std::ifstream(entry.path() / "comm"), name);
        if (after >> state >> parent && parent == getpid() && name != "Xvfb")
            return std::atoi(entry.path().filename().c_str());
    }
    return -1;
}

bool aWindowShows(::Display* display) {
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return false;
    bool shown = false;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        shown |= XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable;
    }
    if (children) XFree(children);
    return shown;
}

// The box is shown by a program of its own, not by a copy of this process and its threads (the
// copy's locks may be held by threads it does not have); a close signal ends it, box and all.
TEST(BoxProgram, ShowsTheBoxInAProgramOfItsOwnThatACloseSignalEnds) {
    ZAV_NEED_X_SERVER(server());
    setenv("DISPLAY", server().display().c_str(), 1);
    ::Display* reader = XOpenDisplay(server().display().c_str());
    ASSERT_NE(reader, nullptr);
    CloseSignals signals;
    std::string shownBy;
    pid_t box = -1;
    // A thread besides this one, as the disk has its sound thread while a box shows.
    std::thread watcher([&] {
        for (int i = 0; i < 1000 && !aWindowShows(reader); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::string path(PATH_MAX, '\0');
        box = boxProcess();
        const std::string exe = "/proc/" + std::to_string(box) + "/exe";
        const ssize_t length = readlink(exe.c_str(), path.data(), path.size());
        shownBy = path.substr(0, size_t(std::max<ssize_t>(length, 0)));
        kill(getpid(), SIGTERM);
    });
    showBox(signals, {SDL_MESSAGEBOX_INFORMATION, "Z.A.V - Korvath", "A box"}, BOX_PROGRAM);
    watcher.join();
    EXPECT_EQ(std::filesystem::path(shownBy).filename(), "zav-box");
    EXPECT_TRUE(signals.take());
    EXPECT_EQ(kill(box, 0), -1) << "the box's process is left";
    for (int i = 0; i < 500 && aWindowShows(reader); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(aWindowShows(reader)) << "the box still shows";
    XCloseDisplay(reader);
}

}  // namespace
}  // namespace zav

#pragma once
#include <cstdlib>
#include <string>

namespace zav {

// A virtual X server of its own for a test program, by default 1280 x 1024 at 24 bits. Ended with
// the object, or with the test program however it ends.
class XvfbServer {
public:
    // `screen` as Xvfb's -screen takes it: WIDTHxHEIGHTxDEPTH.
    explicit XvfbServer(const std::string& screen = "1280x1024x24");
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // ":N", or empty when Xvfb could not be started (not installed, or not ready within a minute).
    const std::string& display() const { return display_; }

private:
    int pid_ = -1;
    std::string display_;
};

}  // namespace zav

// Ends the test where its X server did not start: a suite that passed without one would say the
// disk works on X when nothing showed it. Skipped only where ZAV_SKIP_X11_TESTS asks for that.
#define ZAV_NEED_X_SERVER(server)                                                                         \
    do {                                                                                                  \
        if (!(server).display().empty()) break;                                                           \
        if (std::getenv("ZAV_SKIP_X11_TESTS")) GTEST_SKIP() << "no X server, as ZAV_SKIP_X11_TESTS asks"; \
        FAIL() << "Xvfb did not start (ZAV_SKIP_X11_TESTS=1 skips the tests that need it)";               \
    } while (false)

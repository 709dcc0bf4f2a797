#include "platform/sdl/x11/X11ModeGuardian.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <vector>

namespace zav {

namespace {

constexpr char kReady = 'r';
constexpr char kGivenBack = 'g';

// What one CRTC showed on the desktop.
struct CrtcSetting {
    RRCrtc crtc = 0;
    RRMode mode = 0;
    int x = 0;
    int y = 0;
    Rotation rotation = RR_Rotate_0;
    std::vector<RROutput> outputs;
    friend bool operator==(const CrtcSetting&, const CrtcSetting&) = default;
};

// Two settings show the same, whatever an unused CRTC reports besides its lack of a mode.
bool showSame(const CrtcSetting& a, const CrtcSetting& b) {
    return a.crtc == b.crtc && (a == b || (a.mode == None && b.mode == None));
}

// Errors (a CRTC the server will not set) must not end the guardian before it tried the others.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

struct ScreenSetting {
    int width = 0;
    int height = 0;
    int widthMm = 0;
    int heightMm = 0;
    std::vector<CrtcSetting> crtcs;
};

struct ResourcesFree {
    void operator()(XRRScreenResources* resources) const { XRRFreeScreenResources(resources); }
};
using Resources = std::unique_ptr<XRRScreenResources, ResourcesFree>;

std::vector<CrtcSetting> crtcSettings(Display* display, XRRScreenResources* resources) {
    std::vector<CrtcSetting> settings;
    for (int i = 0; i < resources->ncrtc; ++i) {
        XRRCrtcInfo* info = XRRGetCrtcInfo(display, resources, resources->crtcs[i]);
        if (!info) continue;
        settings.push_back({resources->crtcs[i], info->mode, info->x, info->y, info->rotation,
                            std::vector<RROutput>(info->outputs, info->outputs + info->noutput)});
        XRRFreeCrtcInfo(info);
    }
    return settings;
}

// The server takes CRTC requests only from a client that told it its RandR version.
bool randrReady(Display* display) {
    int event = 0, error = 0, major = 0, minor = 0;
    return XRRQueryExtension(display, &event, &error) && XRRQueryVersion(display, &major, &minor) &&
           (major > 1 || minor >= 2);
}

bool readSetting(Display* display, ScreenSetting& setting) {
    if (!randrReady(display)) return false;
    const Window root = DefaultRootWindow(display);
    const Resources resources(XRRGetScreenResourcesCurrent(display, root));
    if (!resources) return false;
    const int screen = DefaultScreen(display);
    setting = {DisplayWidth(display, screen), DisplayHeight(display, screen), DisplayWidthMM(display, screen),
               DisplayHeightMM(display, screen), crtcSettings(display, resources.get())};
    return true;
}

// Puts back every CRTC that differs from the desktop's setting, within a screen made large enough
// for both settings first, and then the screen's own size.
void restore(const char* displayName, const ScreenSetting& desktop) {
    Display* display = XOpenDisplay(displayName);
    if (!display) return;
    XSetErrorHandler(ignoreErrors);
    randrReady(display);
    const Window root = DefaultRootWindow(display);
    const int screen = DefaultScreen(display);
    auto resize = [&](int width, int height) {
        if (DisplayWidth(display, screen) == width && DisplayHeight(display, screen) == height) return;
        XRRSetScreenSize(display, root, width, height, desktop.widthMm, desktop.heightMm);
        XSync(display, False);
    };
    resize(std::max(desktop.width, DisplayWidth(display, screen)),
           std::max(desktop.height, DisplayHeight(display, screen)));
    if (const Resources resources{XRRGetScreenResourcesCurrent(display, root)}) {
        const std::vector<CrtcSetting> now = crtcSettings(display, resources.get());
        for (const CrtcSetting& wanted : desktop.crtcs) {
            if (std::any_of(now.begin(), now.end(), [&](const CrtcSetting& c) { return showSame(c, wanted); }))
                continue;
            std::vector<RROutput> outputs = wanted.outputs;
            const Rotation rotation = wanted.mode == None ? Rotation(RR_Rotate_0) : wanted.rotation;
            XRRSetCrtcConfig(display, resources.get(), wanted.crtc, CurrentTime, wanted.x, wanted.y, wanted.mode,
                             rotation, outputs.data(), int(outputs.size()));
        }
    }
    XSync(display, False);
    resize(desktop.width, desktop.height);
    XCloseDisplay(display);
}

// Closes every descriptor but the two given: the guardian must not keep the disk's connections open.
void closeAllBut(int a, int b) {
    const int low = std::min(a, b), high = std::max(a, b);
    for (const auto& [from, to] : {std::pair{3, low - 1}, {low + 1, high - 1}, {high + 1, -1}})
        if (to < 0 || from <= to) close_range(unsigned(from), to < 0 ? ~0U : unsigned(to), 0);
}

// The guardian's life, in the child: reads the desktop's setting, reports ready, waits.
[[noreturn]] void guard(const char* displayName, int commands, int replies) {
    closeAllBut(commands, replies);
    // The terminal's signals end the disk; the guardian stays to clean up after it.
    for (int signal : {SIGINT, SIGHUP, SIGTERM, SIGQUIT, SIGPIPE}) ::signal(signal, SIG_IGN);
    ScreenSetting desktop;
    Display* display = XOpenDisplay(displayName);
    const bool known = display && readSetting(display, desktop);
    if (display) XCloseDisplay(display);
    if (!known) _exit(1);
    if (write(replies, &kReady, 1) != 1) _exit(1);
    close(replies);
    char command = 0;
    ssize_t got;
    while ((got = read(commands, &command, 1)) < 0 && errno == EINTR) {}
    if (got == 1 && command == kGivenBack) _exit(0);
    restore(displayName, desktop);
    _exit(0);
}

}  // namespace

std::unique_ptr<X11ModeGuardian> X11ModeGuardian::start(const std::string& displayName) {
    int commands[2], replies[2];
    if (pipe2(commands, O_CLOEXEC) != 0) return nullptr;
    if (pipe2(replies, O_CLOEXEC) != 0) {
        close(commands[0]);
        close(commands[1]);
        return nullptr;
    }
    const pid_t pid = fork();
    if (pid == 0) guard(displayName.c_str(), commands[0], replies[1]);
    close(commands[0]);
    close(replies[1]);
    char reply = 0;
    pollfd ready{replies[0], POLLIN, 0};
    constexpr int kStartTimeoutMs = 5'000;
    const bool started =
        pid > 0 && poll(&ready, 1, kStartTimeoutMs) == 1 && read(replies[0], &reply, 1) == 1 && reply == kReady;
    close(replies[0]);
    if (!started) {
        std::cerr << "No guardian for the desktop's display mode: it could not read the mode\n";
        close(commands[1]);
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        return nullptr;
    }
    return std::unique_ptr<X11ModeGuardian>(new X11ModeGuardian(pid, commands[1]));
}

X11ModeGuardian::~X11ModeGuardian() {
    // Should the word not arrive, the guardian restores what differs, which by now is nothing.
    [[maybe_unused]] const ssize_t written = write(pipe_, &kGivenBack, 1);
    close(pipe_);
    waitpid(pid_, nullptr, 0);
}

}  // namespace zav

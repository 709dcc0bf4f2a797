#include <dlfcn.h>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "ShownPixels.h"
#include "XvfbServer.h"
#include "platform/sdl/ScreenScaling.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/x11/X11InputWait.h"
// Last: Xlib's macros (None, Expose...) would replace names in the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace zav {
namespace {

uint16_t rgb565(int r5, int g6, int b5) { return uint16_t(r5 << 11 | g6 << 5 | b5); }

// The colour a screen pixel takes in a 24-bit window, as SDL converts it.
uint32_t packed(uint16_t pixel) {
    uint32_t out = 0;
    SDL_ConvertPixels(1, 1, SDL_PIXELFORMAT_RGB565, &pixel, 2, SDL_PIXELFORMAT_RGB888, &out, 4);
    return out & 0xFFFFFF;
}

// The renderer path loads Mesa's software GL driver, and unloads it with memory its globals still
// point to, which then shows as leaked from an unknown module. Held loaded, the memory stays reachable.
const bool softwareGlHeld = dlopen(SOFTWARE_GL_DRIVER, RTLD_NOW | RTLD_NODELETE) != nullptr;

XvfbServer& server() {
    static XvfbServer server;
    return server;
}

// The platform's parts on X11, presenting by the paths a test gives.
struct X11Platform {
    explicit X11Platform(std::vector<PresentPath> paths, PresenterMaker maker = makeSdlPresenter)
        : display(window, std::move(paths), std::move(maker)) {}
    SdlVideoSession session;
    SdlClock clock;
    SdlWindowState window;
    SdlDisplay display;
    CloseSignals signals;
    SdlEventSource events{clock, window, signals};
};

class X11PlatformTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (server().display().empty()) return;
        setenv("DISPLAY", server().display().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }

    void SetUp() override {
        ZAV_NEED_X_SERVER(server());
        reader = XOpenDisplay(server().display().c_str());
        ASSERT_NE(reader, nullptr);
        screen.assign(size_t{ScreenWidth} * ScreenHeight, 0);
        for (int y = 0; y < ScreenHeight; ++y)
            for (int x = 0; x < ScreenWidth; ++x) pixel(x, y) = rgb565(x % 32, y % 64, (x + y) % 32);
    }

    void TearDown() override {
        if (reader) XCloseDisplay(reader);
        platform.reset();
    }

    void start(std::vector<PresentPath> paths = defaultPresentPaths(), PresenterMaker maker = makeSdlPresenter) {
        platform.emplace(std::move(paths), std::move(maker));
        display().createWindow("Z.A.V - Korvath", RgbaImage{32, 32, std::vector<uint8_t>(32 * 32 * 4, 255)});
        x11 = platform->window.x11;
        ASSERT_TRUE(x11);
    }

    SdlDisplay& display() { return platform->display; }
    uint16_t& pixel(int x, int y) { return screen[size_t(y) * ScreenWidth + x]; }

    // The window's place and size on the server: left, top, width, height.
    Rect onServer() {
        XWindowAttributes attributes{};
        XGetWindowAttributes(reader, x11->window, &attributes);
        int left = 0, top = 0;
        ::Window child = 0;
        XTranslateCoordinates(reader, x11->window, DefaultRootWindow(reader), 0, 0, &left, &top, &child);
        return {left, top, attributes.width, attributes.height};
    }

    bool viewable() {
        XWindowAttributes attributes{};
        XGetWindowAttributes(reader, x11->window, &attributes);
        return attributes.map_state == IsViewable;
    }

    // Shows the window and waits until the server has it on the screen.
    void show(int width, int height) {
        display().showWindow({0, 0, width, height});
        for (int i = 0; i < 200; ++i) {
            if (viewable() && onServer().width == width) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        FAIL() << "the window never showed";
    }

    // Reads events until the window's configuration gives it `size` (an exposure follows).
    void awaitSize(Size size) {
        const int64_t deadline = platform->clock.nowUs() + 5'000'000;
        while (platform->window.size != size)
            ASSERT_TRUE(platform->events.waitEvent(deadline)) << "the configuration never came";
    }

    uint32_t shown(int x, int y) {
        XImage* image = XGetImage(reader, x11->window, x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image) return 0xDEADBEEF;
        const uint32_t value = uint32_t(XGetPixel(image, 0, 0)) & 0xFFFFFF;
        XDestroyImage(image);
        return value;
    }

    // Presenting does not wait for the server, so a frame arrives a little later.
    uint32_t shownOnceEqual(int x, int y, uint32_t expected) {
        uint32_t value = shown(x, y);
        for (int i = 0; i < 200 && value != expected; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            value = shown(x, y);
        }
        return value;
    }

    // The screen shown 2x in a 1280 x 1024 window, with 32-pixel bars above and below.
    void expectDoubledWithBars(const char* path) {
        EXPECT_EQ(shownOnceEqual(1279, 991, packed(pixel(639, 479))), packed(pixel(639, 479))) << path;
        EXPECT_EQ(shown(0, 0), 0u) << path;
        EXPECT_EQ(shown(1279, 1023), 0u) << path;
        EXPECT_EQ(shown(0, 32), packed(pixel(0, 0))) << path;
        EXPECT_EQ(shown(2 * 300 + 1, 32 + 2 * 100 + 1), packed(pixel(300, 100))) << path;
    }

    std::optional<X11Platform> platform;
    std::optional<X11Window> x11;
    ::Display* reader = nullptr;
    std::vector<uint16_t> screen;
};

const struct {
    const char* name;
    PresentPath path;
} kPaths[] = {{"shared memory", PresentPath::X11SharedMemory},
              {"window surface", PresentPath::WindowSurface},
              {"any renderer", PresentPath::AnyRenderer}};

TEST_F(X11PlatformTest, EachPathPresentsOnlyTheDirtyRectangles) {
    for (const auto& p : kPaths) {
        start({p.path});
        ASSERT_EQ(display().presentPath(), p.path) << p.name;
        show(ScreenWidth, ScreenHeight);
        display().present(screen.data(), {}, {{0, 0, ScreenWidth, ScreenHeight}}, {});
        EXPECT_EQ(shownOnceEqual(639, 479, packed(pixel(639, 479))), packed(pixel(639, 479))) << p.name;
        EXPECT_EQ(shown(5, 7), packed(pixel(5, 7))) << p.name;

        std::vector<uint16_t> before = screen;
        pixel(200, 450) = rgb565(31, 0, 0);
        pixel(10, 10) = rgb565(0, 0, 31);
        display().present(screen.data(), {}, {{150, 440, 100, 20}}, {});
        EXPECT_EQ(shownOnceEqual(200, 450, 0xFF0000), 0xFF0000u) << p.name;
        EXPECT_EQ(shown(10, 10), packed(rgb565(10, 10, 20))) << p.name << ": changed, but not said to be";
        screen = before;
        platform.reset();
    }
}

// A copy within the window from a part off the X screen has nothing to copy: the server says so,
// and the next frame draws the whole window.
TEST_F(X11PlatformTest, SharedMemoryDrawsAllAfterACopyFromAPartNotShown) {
    start({PresentPath::X11SharedMemory});
    display().showWindow({1000, 0, ScreenWidth, ScreenHeight});  // columns 280 on are off the screen
    for (int i = 0; i < 200 && !(viewable() && onServer().left == 1000); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    display().present(screen.data(), {}, {{0, 0, ScreenWidth, ScreenHeight}}, {});
    ASSERT_EQ(shownOnceEqual(150, 100, packed(pixel(150, 100))), packed(pixel(150, 100)));

    const ScreenCopy fromOffScreen{{400, 0, 200, ScreenHeight}, -300, 0};
    applyCopy(screen.data(), fromOffScreen);
    ASSERT_NE(packed(pixel(150, 100)), shown(150, 100));
    display().present(screen.data(), {fromOffScreen}, {{0, 0, 1, 1}}, {});
    display().present(screen.data(), {}, {{5, 5, 1, 1}}, {});
    EXPECT_EQ(shownOnceEqual(150, 100, packed(pixel(150, 100))), packed(pixel(150, 100)));
    EXPECT_EQ(shown(250, 300), packed(pixel(250, 300)));
}

TEST_F(X11PlatformTest, SharedMemoryDrawsNoFrameWhileTheServerMayStillReadTheLast) {
    start({PresentPath::X11SharedMemory});
    show(ScreenWidth, ScreenHeight);
    display().present(screen.data(), {}, {{0, 0, ScreenWidth, ScreenHeight}}, {});
    ASSERT_EQ(shownOnceEqual(639, 479, packed(pixel(639, 479))), packed(pixel(639, 479)));

    // While another client holds the server, the next frame's request waits there unread.
    XGrabServer(reader);
    XSync(reader, False);
    pixel(20, 20) = rgb565(31, 0, 0);
    display().present(screen.data(), {}, {{20, 20, 1, 1}}, {});
    std::atomic<bool> presenting{false};
    std::atomic<bool> drawn{false};
    std::thread next([&] {
        pixel(30, 30) = rgb565(0, 0, 31);
        presenting = true;
        display().present(screen.data(), {}, {{30, 30, 1, 1}}, {});
        drawn = true;
    });
    // 300 ms from the frame's start, not from the thread's: a thread not yet running proves nothing.
    while (!presenting) std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(drawn) << "a frame was drawn into memory the server had not read yet";
    XUngrabServer(reader);
    XSync(reader, False);
    next.join();
    EXPECT_EQ(shownOnceEqual(20, 20, 0xFF0000), 0xFF0000u);
    EXPECT_EQ(shownOnceEqual(30, 30, 0x0000FF), 0x0000FFu);
}

TEST_F(X11PlatformTest, EachPathScalesIntoALargerWindowWithBlackBars) {
    for (const auto& p : kPaths) {
        start({p.path});
        show(1280, 1024);
        display().present(screen.data(), {}, {{0, 0, ScreenWidth, ScreenHeight}}, {});
        expectDoubledWithBars(p.name);
        platform.reset();
    }
}

// The screen as the taps draw it at output pixel (x, y), channel by channel, worked out apart
// from the presenters.
uint32_t sharplyScaled(const std::vector<uint16_t>& screen, const Rect& viewport, int x, int y) {
    const ScreenTap column = sharpColumn(viewport, x);
    const ScreenTap row = sharpRow(viewport, y);
    auto at = [&](int dx, int dy) {
        return packed(screen[size_t(std::min(row.first + dy, ScreenHeight - 1)) * ScreenWidth +
                             std::min(column.first + dx, ScreenWidth - 1)]);
    };
    const double wx = column.weight / double(TapWeightOne);
    const double wy = row.weight / double(TapWeightOne);
    uint32_t out = 0;
    for (int shift : {0, 8, 16}) {
        auto channel = [&](int dx, int dy) { return double(at(dx, dy) >> shift & 0xFF); };
        const double upper = channel(0, 0) * (1 - wx) + channel(1, 0) * wx;
        const double lower = channel(0, 1) * (1 - wx) + channel(1, 1) * wx;
        out |= uint32_t(std::lround(upper * (1 - wy) + lower * wy)) << shift;
    }
    return out;
}

// 1920 x 1080: the screen doubled with nearest pixels, then stretched by 1.125 linearly, on every
// path alike. The window is larger than the X screen; its part on the screen is read.
TEST_F(X11PlatformTest, EachPathScalesSharplyIntoAFullHdWindow) {
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x) pixel(x, y) = rgb565(x * 7 % 32, y * 13 % 64, (x + y) * 5 % 32);
    const Rect viewport = letterbox({1920, 1080});
    int pureRow = 100, mixedRow = 100;
    while (sharpRow(viewport, pureRow).weight != 0) ++pureRow;
    while (std::abs(sharpRow(viewport, mixedRow).weight - TapWeightOne / 2) > 32) ++mixedRow;
    // The window's part on the X screen, against what the taps give.
    auto expectSharp = [&](const char* path, const char* frame) {
        for (int y : {pureRow, mixedRow}) {
            XImage* image =
                XGetImage(reader, x11->window, viewport.left, y, 1280 - viewport.left, 1, AllPlanes, ZPixmap);
            ASSERT_NE(image, nullptr);
            int worst = 0, worstX = 0;
            for (int x = viewport.left; x < 1280; ++x) {
                const uint32_t shownHere = uint32_t(XGetPixel(image, x - viewport.left, 0)) & 0xFFFFFF;
                const int distance = channelDistance(shownHere, sharplyScaled(screen, viewport, x, y));
                if (distance > worst) worst = distance, worstX = x;
            }
            XDestroyImage(image);
            // GPUs keep fewer bits of the mixing weight.
            EXPECT_LE(worst, 3) << path << ", " << frame << ": row " << y << ", column " << worstX;
        }
    };
    const Rect changed{300, 40, 7, 90};  // crossed by both rows checked
    for (const auto& p : kPaths) {
        const std::vector<uint16_t> before = screen;
        start({p.path});
        show(1920, 1080);
        display().present(screen.data(), {}, {{0, 0, ScreenWidth, ScreenHeight}}, {});
        const uint32_t corner = sharplyScaled(screen, viewport, viewport.left, 0);
        EXPECT_EQ(shownOnceEqual(viewport.left, 0, corner), corner) << p.name;
        EXPECT_EQ(shown(viewport.left - 1, pureRow), 0u) << p.name << ": the bar";
        expectSharp(p.name, "whole screen");

        for (int y = changed.top; y < changed.bottom(); ++y)
            for (int x = changed.left; x < changed.right(); ++x) pixel(x, y) = rgb565(31, 63, 31);
        display().present(screen.data(), {}, {changed}, {});
        const Rect output = toOutputRect(viewport, changed);
        const uint32_t inside = sharplyScaled(screen, viewport, output.left + 3, pureRow);
        EXPECT_EQ(shownOnceEqual(output.left + 3, pureRow, inside), inside) << p.name;
        expectSharp(p.name, "changed rectangle");
        screen = before;
        platform.reset();
    }
}

TEST_F(X11PlatformTest, TakesTheFirstPathThatWorks) {
    // Xvfb renders GL in software only, so no GPU renderer is offered.
    const struct {
        std::vector<PresentPath> paths;
        std::optional<PresentPath> taken;
    } cases[] = {
        {{PresentPath::GpuRenderer, PresentPath::WindowSurface}, PresentPath::WindowSurface},
        {defaultPresentPaths(), PresentPath::X11SharedMemory},
        {{PresentPath::GpuRenderer}, std::nullopt},
    };
    for (const auto& c : cases) {
        start(c.paths);
        EXPECT_EQ(display().presentPath(), c.taken);
        platform.reset();
    }
}

// A real presenter that stops working when its path is in `broken`, as one whose compositor went,
// whose shared memory was refused or whose device was lost.
class BreakablePresenter final : public SdlPresenter {
public:
    BreakablePresenter(std::unique_ptr<SdlPresenter> real, PresentPath path, const std::vector<PresentPath>& broken)
        : real_(std::move(real)), path_(path), broken_(broken) {}
    bool present(const uint16_t* pixels, const std::vector<ScreenCopy>& copies, const std::vector<Rect>& dirty,
                 Size window, const CatchUp& catchUp) override {
        if (std::find(broken_.begin(), broken_.end(), path_) != broken_.end()) {
            SDL_SetError("%s", "the way stopped working");
            return false;
        }
        return real_->present(pixels, copies, dirty, window, catchUp);
    }

private:
    std::unique_ptr<SdlPresenter> real_;
    PresentPath path_;
    const std::vector<PresentPath>& broken_;
};

TEST_F(X11PlatformTest, AWayThatStopsWorkingHandsTheWholeScreenToTheNextAndTheLastEndsWithTheReason) {
    std::vector<PresentPath> broken;
    start({PresentPath::X11SharedMemory, PresentPath::WindowSurface, PresentPath::AnyRenderer},
          [&broken](SDL_Window* window, PresentPath path) -> std::unique_ptr<SdlPresenter> {
              std::unique_ptr<SdlPresenter> real = makeSdlPresenter(window, path);
              if (!real) return nullptr;
              return std::make_unique<BreakablePresenter>(std::move(real), path, broken);
          });
    show(ScreenWidth, ScreenHeight);
    display().present(screen.data(), {}, {{0, 0, ScreenWidth, ScreenHeight}}, {});
    ASSERT_EQ(shownOnceEqual(639, 479, packed(pixel(639, 479))), packed(pixel(639, 479)));

    const struct {
        PresentPath breaking;
        PresentPath next;
        uint16_t colour;
    } handovers[] = {{PresentPath::X11SharedMemory, PresentPath::WindowSurface, rgb565(31, 0, 0)},
                     {PresentPath::WindowSurface, PresentPath::AnyRenderer, rgb565(0, 0, 31)}};
    for (const auto& h : handovers) {
        broken.push_back(h.breaking);
        // Changed outside the rectangle said to be: the next way starts from nothing shown.
        pixel(100, 100) = h.colour;
        display().present(screen.data(), {}, {{0, 0, 1, 1}}, {});
        EXPECT_EQ(display().presentPath(), h.next);
        // A renderer gives the window a new X11 window beneath.
        x11 = platform->window.x11;
        EXPECT_EQ(shownOnceEqual(100, 100, packed(h.colour)), packed(h.colour));
    }
    broken.push_back(PresentPath::AnyRenderer);
    try {
        display().present(screen.data(), {}, {{0, 0, 1, 1}}, {});
        ADD_FAILURE() << "presenting went on with no way left";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "the screen can no longer be presented on this display: the way stopped working");
    }
}

// The sockets this process holds, by descriptor.
std::vector<int> openSockets() {
    std::vector<int> sockets;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (std::filesystem::read_symlink(entry.path(), error).string().rfind("socket:", 0) == 0)
            sockets.push_back(std::atoi(entry.path().filename().c_str()));
    }
    std::sort(sockets.begin(), sockets.end());
    return sockets;
}

// Not a presenter told to fail: the shared-memory way's own connection to the real server broken
// while the disk runs. The way says so, and the window surface takes the whole screen.
TEST_F(X11PlatformTest, TheSharedMemoryWaysConnectionBrokenMidRunHandsTheScreenToTheNextWay) {
    // The socket the way opens for itself.
    std::vector<int> opened;
    start({PresentPath::X11SharedMemory, PresentPath::WindowSurface}, [&opened](SDL_Window* window, PresentPath path) {
        const std::vector<int> before = openSockets();
        std::unique_ptr<SdlPresenter> made = makeSdlPresenter(window, path);
        if (path == PresentPath::X11SharedMemory)
            for (int socket : openSockets())
                if (!std::binary_search(before.begin(), before.end(), socket)) opened.push_back(socket);
        return made;
    });
    ASSERT_EQ(display().presentPath(), PresentPath::X11SharedMemory);
    ASSERT_EQ(opened.size(), 1u);
    show(ScreenWidth, ScreenHeight);
    display().present(screen.data(), {}, {{0, 0, ScreenWidth, ScreenHeight}}, {});
    ASSERT_EQ(shownOnceEqual(639, 479, packed(pixel(639, 479))), packed(pixel(639, 479)));

    shutdown(opened[0], SHUT_RDWR);
    pixel(100, 100) = rgb565(31, 0, 0);
    display().present(screen.data(), {}, {{100, 100, 1, 1}}, {});
    // The frame after: the one that meets the broken connection may have been sent already.
    display().present(screen.data(), {}, {{100, 100, 1, 1}}, {});
    EXPECT_EQ(display().presentPath(), PresentPath::WindowSurface);
    EXPECT_EQ(shownOnceEqual(100, 100, 0xFF0000), 0xFF0000u);
}

TEST_F(X11PlatformTest, PictureAndPointerFollowTheWindowsRealSize) {
    for (const auto& p : kPaths) {
        start({p.path});
        show(ScreenWidth, ScreenHeight);
        // Resized from outside, as a window manager may.
        XMoveResizeWindow(reader, x11->window, 0, 0, 1280, 1024);
        XFlush(reader);
        awaitSize({1280, 1024});
        display().present(screen.data(), {}, {{0, 0, ScreenWidth, ScreenHeight}}, {});
        expectDoubledWithBars(p.name);
        const ScreenPoint point = platform->window.toScreen(201, 233);
        EXPECT_EQ(std::pair(point.x, point.y), std::pair(100, 100)) << p.name;
        platform.reset();
    }
}

TEST_F(X11PlatformTest, FullScreenCoversTheDisplay) {
    start();
    show(ScreenWidth, ScreenHeight);
    display().showWindow({320, 272, ScreenWidth, ScreenHeight});  // centred on the 1280 x 1024 desktop
    ASSERT_TRUE(display().enterFullScreen({1280, 1024, 16}));
    awaitSize({1280, 1024});
    for (int i = 0; i < 200 && onServer() != Rect{0, 0, 1280, 1024}; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(onServer(), (Rect{0, 0, 1280, 1024}));
    display().present(screen.data(), {}, {{0, 0, ScreenWidth, ScreenHeight}}, {});
    expectDoubledWithBars("full screen");
}

TEST_F(X11PlatformTest, InputWaitWakesForTheServerAndOtherwiseTimesOut) {
    start();
    show(ScreenWidth, ScreenHeight);
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    X11InputWait wait(x11->display);
    EXPECT_FALSE(wait.wait(20'000));

    XWarpPointer(reader, None, x11->window, 0, 0, 0, 0, 100, 50);
    XFlush(reader);
    EXPECT_TRUE(wait.wait(5'000'000));
}

TEST_F(X11PlatformTest, InputWaitWakesForItsOtherDescriptor) {
    start();
    show(ScreenWidth, ScreenHeight);
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    int wake[2];
    ASSERT_EQ(pipe(wake), 0);
    X11InputWait wait(x11->display, wake[0]);
    EXPECT_FALSE(wait.wait(20'000));
    ASSERT_EQ(write(wake[1], "x", 1), 1);
    EXPECT_TRUE(wait.wait(5'000'000));
    close(wake[0]);
    close(wake[1]);
}

TEST_F(X11PlatformTest, EventSourceDeliversPointerMovesAndEndsAtTheDeadline) {
    start();
    show(1280, 1024);  // 2x, with 32-pixel bars above and below
    EventSource& events = platform->events;
    const int64_t now = platform->clock.nowUs();
    while (events.waitEvent(now)) {}
    EXPECT_EQ(events.waitEvent(platform->clock.nowUs() + 20'000), std::nullopt);

    XWarpPointer(reader, None, x11->window, 0, 0, 0, 0, 201, 233);
    XFlush(reader);
    std::optional<InputEvent> input;
    const int64_t deadline = platform->clock.nowUs() + 5'000'000;
    while (!input || input->kind != InputKind::MouseMove) {
        input = events.waitEvent(deadline);
        ASSERT_TRUE(input) << "no pointer move before the deadline";
    }
    EXPECT_EQ(input->x, 100);
    EXPECT_EQ(input->y, 100);
}

}  // namespace
}  // namespace zav

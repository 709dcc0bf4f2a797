/*
 * Runs SdlPlatform on SDL's dummy video driver, which keeps the window surface in memory. Each
 * test starts with a window and a patterned 16-bit screen. It presents the screen and reads the
 * surface back, comparing pixels with SDL's own conversion. Other tests push SDL events, raise
 * signals, or wait, and check what the platform's event source turns them into. The cases cover
 * display modes, dirty-rectangle presents, scaling with bars, pointer mapping, deadlines and close
 * signals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>

#include "platform/sdl/SdlPlatform.h"

namespace zav {
namespace {

// Fields are shifted but not masked, so each must already be in range; rgb565(31, 0, 0) is 0xF800.
uint16_t rgb565(int r5, int g6, int b5) { return uint16_t(r5 << 11 | g6 << 5 | b5); }

struct Rgb {
    int r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
std::ostream& operator<<(std::ostream& out, const Rgb& c) { return out << c.r << "," << c.g << "," << c.b; }

// The dummy video driver keeps the window surface in memory, so what was presented can be read.
// SDL_VIDEODRIVER in the environment takes precedence.
struct DummyVideoDriver {
    DummyVideoDriver() { SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy"); }
};

class SdlPlatformTest : public testing::Test {
protected:
    void SetUp() override {
        // A 32x32 icon with every RGBA byte at 255.
        display().createWindow("Z.A.V - Korvath", RgbaImage{32, 32, std::vector<uint8_t>(32 * 32 * 4, 255)});
        screen.assign(size_t{ScreenWidth} * ScreenHeight, 0);
        // Every pixel differs from its neighbours, so a wrong or shifted pixel shows. Each channel
        // stays in range: red x mod 32, green y mod 64, blue (x + y) mod 32.
        for (int y = 0; y < ScreenHeight; ++y)
            for (int x = 0; x < ScreenWidth; ++x) pixel(x, y) = rgb565(x % 32, y % 64, (x + y) % 32);
    }

    SdlDisplay& display() { return platform.display(); }
    uint16_t& pixel(int x, int y) { return screen[size_t(y) * ScreenWidth + x]; }

    // Reads one pixel at window coordinates, stepping by the surface's pitch and bytes per pixel.
    Rgb shown(int windowX, int windowY) {
        SDL_Surface* surface = SDL_GetWindowSurface(platform.window().window.get());
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + windowY * surface->pitch;
        return rgbOf(row + windowX * surface->format->BytesPerPixel);
    }

    // The colour a screen pixel takes in the window surface's format (SDL's tables round their own way).
    Rgb expand(uint16_t pixel) {
        // Four bytes hold a pixel of any format up to 32 bits.
        Uint8 converted[4];
        const SDL_PixelFormat* format = SDL_GetWindowSurface(platform.window().window.get())->format;
        SDL_ConvertPixels(1, 1, SDL_PIXELFORMAT_RGB565, &pixel, 2, format->format, converted, 4);
        return rgbOf(converted);
    }

    Rgb rgbOf(const uint8_t* bytes) {
        const SDL_PixelFormat* format = SDL_GetWindowSurface(platform.window().window.get())->format;
        Uint32 value = 0;
        // Only the format's own bytes are copied into a zeroed value, so a narrower pixel leaves
        // the rest zero.
        std::memcpy(&value, bytes, format->BytesPerPixel);
        Uint8 r, g, b;
        SDL_GetRGB(value, format, &r, &g, &b);
        return {r, g, b};
    }

    // Members are built in declaration order, so the hint is set before platform starts SDL's
    // video.
    DummyVideoDriver driver;
    SdlPlatform platform{"Z.A.V - Korvath"};
    std::vector<uint16_t> screen;
};

// Every listed mode is 16-bit and listed once. An 8-bit mode and a width one past a listed mode
// are refused, while a listed mode is entered.
TEST_F(SdlPlatformTest, ListsEachResolutionOnceAndEntersOnlyListedSixteenBitModes) {
    const std::vector<DisplayMode> modes = display().listModes();
    ASSERT_FALSE(modes.empty());
    for (size_t i = 0; i < modes.size(); ++i) {
        EXPECT_EQ(modes[i].bitsPerPixel, 16);
        EXPECT_EQ(std::count(modes.begin(), modes.end(), modes[i]), 1);
    }
    EXPECT_FALSE(display().enterFullScreen({modes[0].width, modes[0].height, 8}));
    EXPECT_FALSE(display().enterFullScreen({modes[0].width + 1, modes[0].height, 16}));
    EXPECT_TRUE(display().enterFullScreen(modes[0]));
    EXPECT_GT(display().framePeriodUs(), 0);
}

TEST_F(SdlPlatformTest, PresentsOnlyTheDirtyRectangles) {
    display().showWindow({0, 0, ScreenWidth, ScreenHeight});
    // A first present of the whole screen, so later checks compare against a fully drawn window.
    display().present(screen.data(), {}, {{0, 0, ScreenWidth, ScreenHeight}}, {});
    EXPECT_EQ(shown(5, 7), expand(pixel(5, 7)));
    EXPECT_EQ(shown(639, 479), expand(pixel(639, 479)));

    pixel(200, 450) = rgb565(31, 0, 0);
    pixel(10, 10) = rgb565(0, 0, 31);
    display().present(screen.data(), {}, {{150, 440, 100, 20}}, {});
    // Full red in 5 bits expands to 255.
    EXPECT_EQ(shown(200, 450), (Rgb{255, 0, 0}));
    // The pattern there is rgb565(10, 10, 20). Pixel (10, 10) lies outside the dirty rectangle, so
    // the window keeps the old value.
    EXPECT_EQ(shown(10, 10), expand(rgb565(10, 10, 20)));  // changed, but not said to be
}

TEST_F(SdlPlatformTest, ScalesIntoALargerWindowWithBlackBars) {
    display().showWindow({0, 0, 1280, 1024});  // 2x, with 32-pixel bars above and below
    display().present(screen.data(), {}, {{0, 0, ScreenWidth, ScreenHeight}}, {});
    EXPECT_EQ(shown(0, 0), (Rgb{0, 0, 0}));
    EXPECT_EQ(shown(1279, 1023), (Rgb{0, 0, 0}));
    EXPECT_EQ(shown(0, 32), expand(pixel(0, 0)));
    // Screen pixel (300, 100) fills window pixels 600 to 601 by 232 to 233; this reads the
    // lower-right one.
    EXPECT_EQ(shown(2 * 300 + 1, 32 + 2 * 100 + 1), expand(pixel(300, 100)));
    EXPECT_EQ(shown(1279, 991), expand(pixel(639, 479)));

    pixel(320, 240) = rgb565(31, 63, 31);
    display().present(screen.data(), {}, {{320, 240, 1, 1}}, {});
    // The single dirty screen pixel (320, 240) becomes a 2x2 block starting at x = 2 * 320 = 640
    // and y = 32 + 2 * 240 = 512.
    for (const auto& [x, y] : {std::pair{640, 512}, {641, 512}, {640, 513}, {641, 513}})
        EXPECT_EQ(shown(x, y), expand(pixel(320, 240)));
    // The next column, 642, comes from screen column 321, which the dirty pixel must not spill
    // into.
    EXPECT_EQ(shown(642, 512), expand(pixel(321, 240)));
}

SDL_Event mouseEvent(Uint32 type, Uint8 button, Uint8 clicks, int x, int y) {
    SDL_Event event{};
    // The motion fields are type, timestamp, window, which, state, x, y and relative motion. The
    // button fields are type, timestamp, window, which, button, state (1 when pressed), clicks,
    // padding, x and y.
    if (type == SDL_MOUSEMOTION) event.motion = {type, 0, 0, 0, 0, x, y, 0, 0};
    else event.button = {type, 0, 0, 0, button, Uint8(type == SDL_MOUSEBUTTONDOWN), clicks, 0, x, y};
    return event;
}

// Only the type and key are set; the rest stays zero.
SDL_Event keyEvent(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.key.type = type;
    event.key.keysym.sym = key;
    return event;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

TEST_F(SdlPlatformTest, TranslatesEventsWithThePointerOnTheScreen) {
    display().showWindow({0, 0, 1280, 1024});  // 2x, with 32-pixel bars above and below
    // Clears events left from creating and showing the window, so each case reads only the event
    // it pushed.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    const struct {
        const char* what;
        SDL_Event event;
        std::optional<InputEvent> input;
    } cases[] = {
        {"move", mouseEvent(SDL_MOUSEMOTION, 0, 0, 641, 33), InputEvent{InputKind::MouseMove, 320, 0}},
        {"move in bar", mouseEvent(SDL_MOUSEMOTION, 0, 0, 0, 1000), InputEvent{InputKind::MouseMove, 0, 484}},
        {"press", mouseEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1279, 991),
         InputEvent{InputKind::MouseDown, 639, 479}},
        {"double", mouseEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 2, 2, 34),
         InputEvent{InputKind::MouseDoubleDown, 1, 1}},
        {"triple", mouseEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 3, 2, 34), InputEvent{InputKind::MouseDown, 1, 1}},
        {"release", mouseEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 4, 36), InputEvent{InputKind::MouseUp, 2, 2}},
        {"right press", mouseEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 4, 36), std::nullopt},
        {"key down", keyEvent(SDL_KEYDOWN, SDLK_ESCAPE), std::nullopt},
        {"key up", keyEvent(SDL_KEYUP, SDLK_F10), InputEvent{InputKind::KeyUp, 0, 0, KeyF10}},
        {"key without code", keyEvent(SDL_KEYUP, SDLK_AUDIOPLAY), std::nullopt},
        {"quit", quit, InputEvent{InputKind::CloseRequest}},
        {"close", windowEvent(SDL_WINDOWEVENT_CLOSE), InputEvent{InputKind::CloseRequest}},
        {"exposed", windowEvent(SDL_WINDOWEVENT_EXPOSED), InputEvent{InputKind::Expose}},
        {"restored", windowEvent(SDL_WINDOWEVENT_RESTORED), InputEvent{InputKind::Expose}},
        {"focus lost", windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), std::nullopt},
    };
    for (const auto& c : cases) {
        SDL_Event event = c.event;
        // SDL_PushEvent returns 1 once the event is queued.
        ASSERT_EQ(SDL_PushEvent(&event), 1) << c.what;
        // A deadline of now means a case that gives no input returns nothing at once, not after a
        // wait.
        const std::optional<InputEvent> input = platform.events().waitEvent(platform.clock().nowUs());
        ASSERT_EQ(input.has_value(), c.input.has_value()) << c.what;
        if (!input) continue;
        EXPECT_EQ(std::tuple(input->kind, input->x, input->y, input->key),
                  std::tuple(c.input->kind, c.input->x, c.input->y, c.input->key))
            << c.what;
    }
}

TEST_F(SdlPlatformTest, WaitsUntilTheDeadlineWhenNothingComes) {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // Twenty milliseconds ahead; the check after it shows the wait did not return early.
    const int64_t deadline = platform.clock().nowUs() + 20'000;
    EXPECT_EQ(platform.events().waitEvent(deadline), std::nullopt);
    EXPECT_GE(platform.clock().nowUs(), deadline);
}

// A logout, Ctrl+C and the terminal closing all reach the screen as its close request.
TEST_F(SdlPlatformTest, CloseSignalsAreCloseRequests) {
    EventSource& events = platform.events();
    // Drains anything already pending, so the first event read afterwards comes from the signal.
    while (events.waitEvent(platform.clock().nowUs())) {}
    const struct {
        int number;
        const char* name;
    } signals[] = {
        {SIGTERM, "SIGTERM"},
        {SIGINT, "SIGINT"},
#ifndef _WIN32
        {SIGHUP, "SIGHUP"},  // Windows has none
#endif
    };
    for (const auto& signal : signals) {
        SCOPED_TRACE(signal.name);
        // The signal is raised in this process. The wait below allows up to five seconds for it to
        // arrive as an event.
        raise(signal.number);
        const std::optional<InputEvent> input = events.waitEvent(platform.clock().nowUs() + 5'000'000);
        ASSERT_TRUE(input);
        EXPECT_EQ(input->kind, InputKind::CloseRequest);
        // An immediate second wait gets nothing, so a signal gives exactly one close request.
        EXPECT_EQ(events.waitEvent(platform.clock().nowUs()), std::nullopt) << "one request for one signal";
    }
}

}  // namespace
}  // namespace zav

/*
 * Checks that the SDL video session starts on the offscreen and dummy drivers when SDL_VIDEODRIVER
 * names them. With no driver named and no display reachable, the session must refuse with a
 * runtime_error that mentions no display, and leave SDL video uninitialised.
 */
#include <gtest/gtest.h>

#include "ScopedEnvironment.h"
#include "platform/sdl/SdlPlatform.h"

namespace zav {
namespace {

TEST(VideoDriverTest, DriversThatShowNothingServeOnlyWhenAskedFor) {
    // No display server of any kind can be reached.
    ScopedEnvironment display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr),
        runtime("XDG_RUNTIME_DIR", "/nonexistent");
    const struct {
        const char* asked;
        bool starts;
    } cases[] = {
        {"offscreen", true},
        {"dummy", true},
#ifndef _WIN32
        // Windows' own driver needs no display server.
        {nullptr, false},
#endif
    };
    for (const auto& c : cases) {
        ScopedEnvironment driver("SDL_VIDEODRIVER", c.asked);
        // The hint is reset so that the environment variable set just above decides the driver,
        // not a value left over from the previous case.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (c.starts) {
            EXPECT_NO_THROW(SdlVideoSession session) << c.asked;
            continue;
        }
        try {
            SdlVideoSession session;
            ADD_FAILURE() << "started on " << SDL_GetCurrentVideoDriver() << " without a display";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("no display"), std::string::npos) << e.what();
            EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
        }
    }
}

}  // namespace
}  // namespace zav

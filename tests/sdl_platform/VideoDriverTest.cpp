#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/sdl/SdlPlatform.h"

namespace zav {
namespace {

// Sets `name` to `value`, or clears it where `value` is null.
void putEnvironment(const char* name, const char* value) {
#ifdef _WIN32
    // An empty value clears it, in the C library's copy and the system's alike.
    _putenv_s(name, value ? value : "");
#else
    if (value) setenv(name, value, 1);
    else unsetenv(name);
#endif
}

// Sets or clears an environment variable for the life of the object.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        putEnvironment(name, value);
    }
    ~ScopedEnvironment() { putEnvironment(name_, old_ ? old_->c_str() : nullptr); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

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

#pragma once
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <optional>
#include <vector>

namespace zav {

// What one CRTC shows.
struct CrtcSetting {
    RRCrtc crtc = 0;
    RRMode mode = 0;
    int x = 0;
    int y = 0;
    Rotation rotation = RR_Rotate_0;
    std::vector<RROutput> outputs;
    friend bool operator==(const CrtcSetting&, const CrtcSetting&) = default;
};

// The screen's size and what each of its CRTCs shows.
struct ScreenSetting {
    int width = 0;
    int height = 0;
    int widthMm = 0;
    int heightMm = 0;
    std::vector<CrtcSetting> crtcs;
};

// Nothing when the server has no RandR of at least 1.2.
std::optional<ScreenSetting> readSetting(Display* display);

// Gives the desktop's setting back where the disk changed it. With `switched` (what the disk set),
// a CRTC that shows something else by now (another program set it since) is left alone; without
// it, every CRTC that differs from the desktop's setting is put back.
void restore(Display* display, const ScreenSetting& desktop, const std::optional<ScreenSetting>& switched);

}  // namespace zav

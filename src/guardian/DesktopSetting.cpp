#include "DesktopSetting.h"

#include <algorithm>
#include <memory>

namespace zav {

namespace {

struct ResourcesFree {
    void operator()(XRRScreenResources* resources) const { XRRFreeScreenResources(resources); }
};
using Resources = std::unique_ptr<XRRScreenResources, ResourcesFree>;

// Two settings show the same, whatever an unused CRTC reports besides its lack of a mode.
bool showSame(const CrtcSetting& a, const CrtcSetting& b) {
    return a.crtc == b.crtc && (a == b || (a.mode == None && b.mode == None));
}

const CrtcSetting* settingOf(const std::vector<CrtcSetting>& settings, RRCrtc crtc) {
    const auto found =
        std::find_if(settings.begin(), settings.end(), [&](const CrtcSetting& c) { return c.crtc == crtc; });
    return found == settings.end() ? nullptr : &*found;
}

// Errors (a CRTC the server will not set) must not end the guardian before it tried the others.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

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

// The desktop's CRTCs that the disk changed and that still show what it set.
std::vector<CrtcSetting> changedByTheDisk(const ScreenSetting& now, const ScreenSetting& desktop,
                                          const std::optional<ScreenSetting>& switched) {
    std::vector<CrtcSetting> changed;
    for (const CrtcSetting& wanted : desktop.crtcs) {
        const CrtcSetting* current = settingOf(now.crtcs, wanted.crtc);
        if (current && showSame(*current, wanted)) continue;
        if (switched) {
            const CrtcSetting* set = settingOf(switched->crtcs, wanted.crtc);
            if (!set || showSame(*set, wanted) || !current || !showSame(*current, *set)) continue;
        }
        changed.push_back(wanted);
    }
    return changed;
}

bool sameSize(const ScreenSetting& a, const ScreenSetting& b) { return a.width == b.width && a.height == b.height; }

}  // namespace

std::optional<ScreenSetting> readSetting(Display* display) {
    if (!randrReady(display)) return std::nullopt;
    const Resources resources(XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display)));
    if (!resources) return std::nullopt;
    const int screen = DefaultScreen(display);
    return ScreenSetting{DisplayWidth(display, screen), DisplayHeight(display, screen), DisplayWidthMM(display, screen),
                         DisplayHeightMM(display, screen), crtcSettings(display, resources.get())};
}

// Puts back every CRTC to restore within a screen made large enough for both settings first, and
// then the screen's own size.
void restore(Display* display, const ScreenSetting& desktop, const std::optional<ScreenSetting>& switched) {
    XSetErrorHandler(ignoreErrors);
    const std::optional<ScreenSetting> now = readSetting(display);
    if (!now) return;
    const std::vector<CrtcSetting> changed = changedByTheDisk(*now, desktop, switched);
    const bool sizeChanged =
        !sameSize(*now, desktop) && (!switched || (sameSize(*switched, *now) && !sameSize(*switched, desktop)));
    if (changed.empty() && !sizeChanged) return;
    const Window root = DefaultRootWindow(display);
    const int screen = DefaultScreen(display);
    auto resize = [&](int width, int height) {
        if (DisplayWidth(display, screen) == width && DisplayHeight(display, screen) == height) return;
        XRRSetScreenSize(display, root, width, height, desktop.widthMm, desktop.heightMm);
        XSync(display, False);
    };
    resize(std::max(desktop.width, now->width), std::max(desktop.height, now->height));
    if (const Resources resources{XRRGetScreenResourcesCurrent(display, root)}) {
        for (const CrtcSetting& wanted : changed) {
            std::vector<RROutput> outputs = wanted.outputs;
            const Rotation rotation = wanted.mode == None ? Rotation(RR_Rotate_0) : wanted.rotation;
            XRRSetCrtcConfig(display, resources.get(), wanted.crtc, CurrentTime, wanted.x, wanted.y, wanted.mode,
                             rotation, outputs.data(), int(outputs.size()));
        }
    }
    XSync(display, False);
    resize(desktop.width, desktop.height);
}

}  // namespace zav

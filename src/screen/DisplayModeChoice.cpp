/*
 * Picks a full-screen mode for the 16-bit screen. It first asks for exactly ScreenWidth x
 * ScreenHeight at 16 bits, and only if that is refused tries the listed 16-bit modes that are at
 * least as large, keeping the one the display accepts first. It returns std::nullopt when every
 * mode refuses.
 */
#include "screen/DisplayModeChoice.h"

#include <algorithm>
#include <vector>

namespace zav {

std::optional<DisplayMode> chooseDisplayMode(Display& display) {
    const DisplayMode wanted{ScreenWidth, ScreenHeight, 16};
    if (display.enterFullScreen(wanted)) return wanted;
    std::vector<DisplayMode> candidates;
    for (const DisplayMode& m : display.listModes())
        if (m.bitsPerPixel == wanted.bitsPerPixel && m.width >= wanted.width && m.height >= wanted.height &&
            m != wanted && std::find(candidates.begin(), candidates.end(), m) == candidates.end())
            candidates.push_back(m);
    // Smallest area first; equal areas go narrower first. For example, 800x600 (480,000) comes
    // before 1024x768 (786,432).
    std::sort(candidates.begin(), candidates.end(), [](const DisplayMode& a, const DisplayMode& b) {
        const long areaA = long{a.width} * a.height, areaB = long{b.width} * b.height;
        return areaA != areaB ? areaA < areaB : a.width < b.width;
    });
    // The 4:3 modes first, then the rest; a mode that refused is not asked again.
    std::stable_partition(candidates.begin(), candidates.end(),
                          [](const DisplayMode& m) { return m.width * 3 == m.height * 4; });
    for (const DisplayMode& m : candidates)
        if (display.enterFullScreen(m)) return m;
    return std::nullopt;
}

}  // namespace zav

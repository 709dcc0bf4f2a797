#pragma once

namespace zav {

// The one screen of the program: everything above the seam draws 640 x 480 pixels, and every
// display shows that, scaled where its mode is larger.
inline constexpr int ScreenWidth = 640;
inline constexpr int ScreenHeight = 480;

}  // namespace zav

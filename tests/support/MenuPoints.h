#pragma once
#include <array>
#include <string_view>

#include "sequences/Menu.h"

namespace zav {

// A point for each menu entry that lies in its own hot zone, inside its own highlight and in no
// other entry's zone or highlight: hovering there lights the entry whatever else is lit, and
// clicking there clicks its highlight.
struct MenuPoint {
    std::string_view highlight;
    int x, y;
};

inline constexpr std::array<MenuPoint, MenuEntryCount> MenuPoints = [] {
    // In the order of the menu: the twelve songs top to bottom, then Credits, Mute and Quit.
    constexpr int at[MenuEntryCount][2] = {{430, 165}, {430, 188}, {430, 205}, {430, 228}, {430, 248},
                                           {430, 268}, {430, 288}, {430, 306}, {430, 328}, {430, 348},
                                           {430, 368}, {430, 390}, {5, 380},   {5, 425},   {5, 465}};
    std::array<MenuPoint, MenuEntryCount> points{};
    for (size_t i = 0; i < MenuEntryCount; ++i) points[i] = {MenuHighlights[i], at[i][0], at[i][1]};
    return points;
}();

}  // namespace zav

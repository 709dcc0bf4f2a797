/*
 * Declares the screen's name and design client size, and the control and timer tables the form
 * builds its tree from.
 */
#pragma once
#include <array>
#include <string_view>

#include "screen/ControlTable.h"

namespace zav {

inline constexpr std::string_view ScreenName = "FormZAV";
inline constexpr int DesignClientWidth = 800;
inline constexpr int DesignClientHeight = 553;

extern const std::array<ControlRow, 56> ScreenControls;  // creation order
extern const std::array<TimerRow, 4> ScreenTimers;       // creation order

}  // namespace zav

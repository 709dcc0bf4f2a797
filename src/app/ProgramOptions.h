#pragma once
#include <optional>
#include <string>
#include <vector>

namespace zav {

enum class ScreenChoice { FullScreen, Window };

// The program's command line: nothing (full screen, as the disk always starts) or "--window".
// Anything else is refused: nothing is returned.
std::optional<ScreenChoice> screenChoiceFrom(const std::vector<std::string>& arguments);

}  // namespace zav

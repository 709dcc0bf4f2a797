/*
 * Turns the command line into a screen choice; an empty list or a single "--window" is accepted,
 * anything else is refused.
 */
#include "app/ProgramOptions.h"

namespace zav {

std::optional<ScreenChoice> screenChoiceFrom(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return ScreenChoice::FullScreen;
    if (arguments.size() == 1 && arguments[0] == "--window") return ScreenChoice::Window;
    return std::nullopt;
}

}  // namespace zav

#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace zav {

// The bytes of a file of the assets folder built into the program, by its path relative to that
// folder ("pictures/Matrix.png"); empty when there is no such asset.
std::span<const uint8_t> embeddedAsset(std::string_view name);

// The bytes from the first asset built into the program to the end of the last: every asset lies
// within, perhaps with other constant data of the program between them.
std::span<const uint8_t> embeddedAssetsSpan();

}  // namespace zav

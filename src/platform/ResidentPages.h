#pragma once
#include <cstdint>
#include <span>

namespace zav {

// Lets the memory pages lying wholly inside `bytes`, read-only data of the program's own file
// (such as a picture it carries), leave the process's resident memory until next read: the system
// reads them again from the file then. Where it cannot, nothing happens.
void releaseResidentPages(std::span<const uint8_t> bytes);

}  // namespace zav

#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace zav {

// Starts `program` (arguments[0] its name) as an ordinary process, not a copy of this one and its
// threads: in a process group of its own, so the terminal's Ctrl+C ends the disk and not what
// cleans up after it, with no signal blocked, holding `keptEnd` as descriptor 3 and the standard
// streams, nothing else of the disk's. Returns its pid, or -1 with `error` set.
pid_t spawnHelper(const std::string& program, std::vector<std::string> arguments, int keptEnd, int& error);

// Where a helper finds the descriptor it was given.
constexpr int kHelperEnd = 3;

}  // namespace zav

#include "music/openmpt/ModuleFileSystem.h"

#include <fcntl.h>

namespace zav {

// Binary, or the C library would turn line ends in the module's bytes into something else.
int openModuleFile(const std::string& path) { return ::open(path.c_str(), O_RDONLY | O_BINARY | O_NOINHERIT); }

const char* otherFileKind(mode_t) { return "a special file"; }

// The system resolves links itself; one to a missing file fails to open as a missing file does.
bool isDanglingLink(const std::string&) { return false; }

}  // namespace zav

#pragma once
#include <sys/types.h>
#include <string>

namespace zav {

// What reading a module file needs of the system where systems differ; posix/ and windows/ each
// hold one implementation, chosen by the build.

// Opens `path` to read its bytes as they are, without waiting on a device or a pipe and without
// handing the descriptor to child processes. A descriptor, or -1 with errno set.
int openModuleFile(const std::string& path);

// What a file of `mode` is, for messages ("a socket"), when it is none of a regular file, a
// directory, a named pipe and a character device.
const char* otherFileKind(mode_t mode);

// Whether `path` is a symbolic link to a missing file, which explains why it cannot be opened.
bool isDanglingLink(const std::string& path);

}  // namespace zav

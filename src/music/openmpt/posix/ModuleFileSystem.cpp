/*
 * POSIX helpers for module files: a read-only open that does not block or pass the descriptor to
 * child processes, a name for special file kinds, and a symbolic-link test.
 */
#include "music/openmpt/ModuleFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace zav {

int openModuleFile(const std::string& path) {
    // O_NONBLOCK keeps the open from waiting, for example when the path names a FIFO that has no
    // writer yet.
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}

const char* otherFileKind(mode_t mode) {
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "a special file";
}

bool isDanglingLink(const std::string& path) {
    struct stat link {};
    // lstat looks at the entry itself without following it, so this is true for any symbolic link,
    // whatever its target.
    return lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
}

}  // namespace zav

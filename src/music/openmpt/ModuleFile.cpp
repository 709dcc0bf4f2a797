/*
 * Reads a whole module file into memory, refusing anything but a regular file within the size
 * limit. The path is checked with stat, opened through the platform's openModuleFile, and checked
 * again with fstat on the descriptor. It is then read in chunks until end of file. Every failure
 * comes back as a ModuleFileContents that carries a LibraryError and a message naming the quoted
 * path.
 */
#include "music/openmpt/ModuleFile.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include "music/openmpt/ModuleFileSystem.h"

namespace zav {

namespace {

// The chunk is 64 KiB: 64 shifted left by 10.
constexpr size_t kReadChunk = size_t(64) << 10;

std::string quoted(const std::string& path) { return "'" + path + "'"; }

// A failure carries no bytes.
ModuleFileContents failure(LibraryError error, std::string reason) { return {{}, error, std::move(reason)}; }

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode)) return "a character device";
    return otherFileKind(mode);
}

ModuleFileContents cannotOpen(const std::string& path, int error) {
    // For a symbolic link to a missing file, this message explains the failure better than the
    // system's plain text for ENOENT.
    if (error == ENOENT && isDanglingLink(path))
        return failure(LibraryError::CannotOpenFile,
                       "cannot open module file " + quoted(path) + ": symbolic link to a missing file");
    return failure(LibraryError::CannotOpenFile,
                   "cannot open module file " + quoted(path) + ": " + std::strerror(error));
}

ModuleFileContents tooLarge(const std::string& path, uint64_t size, size_t limit) {
    return failure(LibraryError::FileTooLarge, "module file " + quoted(path) + " is too large (" +
                                                   std::to_string(size) + " bytes; the limit is " +
                                                   std::to_string(limit) + " bytes)");
}

// The refusal for a file that is not a plausible module file by its type and size, or none. A size
// of 0 proves nothing (files of /proc report it whatever they hold): reading tells.
ModuleFileContents refusal(const std::string& path, const struct stat& info, size_t limit) {
    if (!S_ISREG(info.st_mode))
        return failure(LibraryError::NotARegularFile,
                       "module file " + quoted(path) + " is " + kindOf(info.st_mode) + ", not a regular file");
    // This only catches sizes that are reported as too large; the read loop enforces the limit
    // again on the bytes that actually arrive.
    if (uint64_t(info.st_size) > limit) return tooLarge(path, uint64_t(info.st_size), limit);
    return {};
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    // The descriptor is closed on every return path, including each failure after the open.
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

ModuleFileContents readModuleFile(const std::string& path, size_t limit) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return cannotOpen(path, errno);
    if (auto refused = refusal(path, info, limit); refused.error != LibraryError::None) return refused;

    // Non-blocking, and checked again once open: the path may have been replaced since stat.
    FileDescriptor file(openModuleFile(path));
    if (file.get() < 0) return cannotOpen(path, errno);
    if (fstat(file.get(), &info) != 0) return cannotOpen(path, errno);
    if (auto refused = refusal(path, info, limit); refused.error != LibraryError::None) return refused;

    // Read to the end rather than trust the size: the file may grow or shrink meanwhile.
    ModuleFileContents contents;
    // Reserving the reported size plus one chunk lets a file of the reported size fit the final
    // resize without reallocating.
    contents.bytes.reserve(size_t(info.st_size) + kReadChunk);
    size_t filled = 0;
    for (;;) {
        // The limit is checked before each read, so a file that grows past it is refused with at
        // most one chunk read too many.
        if (filled > limit) return tooLarge(path, filled, limit);
        contents.bytes.resize(filled + kReadChunk);
        ssize_t got = ::read(file.get(), contents.bytes.data() + filled, kReadChunk);
        // An interrupted read is retried without moving the fill position.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0)
            return failure(LibraryError::CannotReadFile,
                           "cannot read module file " + quoted(path) + ": " + std::strerror(errno));
        if (got == 0) break;
        filled += size_t(got);
    }
    // A file that yields no bytes is refused here, whatever size stat reported.
    if (filled == 0) return failure(LibraryError::EmptyFile, "module file " + quoted(path) + " is empty");
    // Trims the unused tail of the last chunk.
    contents.bytes.resize(filled);
    return contents;
}

}  // namespace zav

#include "music/openmpt/ModuleFile.h"

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "music/openmpt/ModuleFileSystem.h"

namespace zav {

namespace {

std::string quoted(const std::string& path) { return "'" + path + "'"; }

OpenedModuleFile failure(LibraryError error, std::string reason) { return {{}, error, std::move(reason)}; }

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode)) return "a character device";
    return otherFileKind(mode);
}

OpenedModuleFile cannotOpen(const std::string& path, int error) {
    if (error == ENOENT && isDanglingLink(path))
        return failure(LibraryError::CannotOpenFile,
                       "cannot open module file " + quoted(path) + ": symbolic link to a missing file");
    return failure(LibraryError::CannotOpenFile,
                   "cannot open module file " + quoted(path) + ": " + std::strerror(error));
}

OpenedModuleFile tooLarge(const std::string& path, uint64_t size, size_t limit) {
    return failure(LibraryError::FileTooLarge, "module file " + quoted(path) + " is too large (" +
                                                   std::to_string(size) + " bytes; the limit is " +
                                                   std::to_string(limit) + " bytes)");
}

// The refusal for a file that is not a plausible module file by its type and size, or none. A size
// of 0 proves nothing (files of /proc report it whatever they hold): reading tells.
OpenedModuleFile refusal(const std::string& path, const struct stat& info, size_t limit) {
    if (!S_ISREG(info.st_mode))
        return failure(LibraryError::NotARegularFile,
                       "module file " + quoted(path) + " is " + kindOf(info.st_mode) + ", not a regular file");
    if (uint64_t(info.st_size) > limit) return tooLarge(path, uint64_t(info.st_size), limit);
    return {};
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

}  // namespace

std::string readFailure(const std::string& path, int error) {
    return "cannot read module file " + quoted(path) + ": " + std::strerror(error);
}

ModuleFileStream::ModuleFileStream(int descriptor, std::streamoff size) : descriptor_(descriptor), size_(size) {
    setg(buffer_, buffer_, buffer_);
}

ModuleFileStream::~ModuleFileStream() { ::close(descriptor_); }

ModuleFileStream::int_type ModuleFileStream::underflow() {
    const std::streamoff at = position();
    if (at >= size_ || readError_ != 0) return traits_type::eof();
    const auto wanted = size_t(std::min<std::streamoff>(sizeof buffer_, size_ - at));
    ssize_t got = -1;
    if (::lseek(descriptor_, off_t(at), SEEK_SET) == off_t(at)) {
        do got = ::read(descriptor_, buffer_, wanted);
        while (got < 0 && errno == EINTR);
    }
    if (got < 0) readError_ = errno;
    if (got <= 0) return traits_type::eof();
    bufferAt_ = at;
    setg(buffer_, buffer_, buffer_ + got);
    return traits_type::to_int_type(buffer_[0]);
}

ModuleFileStream::pos_type ModuleFileStream::seekoff(off_type offset, std::ios_base::seekdir from,
                                                     std::ios_base::openmode which) {
    const std::streamoff base = from == std::ios_base::beg ? 0 : from == std::ios_base::cur ? position() : size_;
    const std::streamoff target = base + offset;
    if (!(which & std::ios_base::in) || target < 0 || target > size_) return pos_type(off_type(-1));
    if (target >= bufferAt_ && target <= bufferAt_ + (egptr() - eback())) {
        setg(eback(), eback() + (target - bufferAt_), egptr());
    } else {
        bufferAt_ = target;
        setg(buffer_, buffer_, buffer_);
    }
    return pos_type(target);
}

ModuleFileStream::pos_type ModuleFileStream::seekpos(pos_type position, std::ios_base::openmode which) {
    return seekoff(off_type(position), std::ios_base::beg, which);
}

OpenedModuleFile openModule(const std::string& path, size_t limit) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return cannotOpen(path, errno);
    if (auto refused = refusal(path, info, limit); refused.error != LibraryError::None) return refused;

    // Non-blocking, and checked again once open: the path may have been replaced since stat.
    FileDescriptor file(openModuleFile(path));
    if (file.get() < 0) return cannotOpen(path, errno);
    if (fstat(file.get(), &info) != 0) return cannotOpen(path, errno);
    if (auto refused = refusal(path, info, limit); refused.error != LibraryError::None) return refused;
    if (info.st_size == 0) {
        char first;
        ssize_t got;
        do got = ::read(file.get(), &first, 1);
        while (got < 0 && errno == EINTR);
        if (got < 0) return failure(LibraryError::CannotReadFile, readFailure(path, errno));
        if (got == 0) return failure(LibraryError::EmptyFile, "module file " + quoted(path) + " is empty");
    }
    return {std::make_unique<ModuleFileStream>(file.release(), std::streamoff(info.st_size)), LibraryError::None, {}};
}

}  // namespace zav

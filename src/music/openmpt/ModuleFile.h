#pragma once
#include <cstddef>
#include <istream>
#include <memory>
#include <streambuf>
#include <string>

#include "music/openmpt/LibraryError.h"

namespace zav {

// Files above this size are refused unread: the largest real modules are a few megabytes.
inline constexpr size_t kModuleFileLimit = size_t(64) << 20;

// An open module file read through a small buffer, at whatever places the reader seeks to, so
// that loading a module never holds the whole file beside what is made of it. It shows the file
// as long as it was when opened: one that shrinks meanwhile ends early, one that grows is cut.
class ModuleFileStream final : public std::streambuf {
public:
    // Takes `descriptor`, which it closes.
    ModuleFileStream(int descriptor, std::streamoff size);
    ~ModuleFileStream() override;
    ModuleFileStream(const ModuleFileStream&) = delete;
    ModuleFileStream& operator=(const ModuleFileStream&) = delete;

    // The system's error number of a read that failed (the stream then ends there), or 0.
    int readError() const { return readError_; }

protected:
    int_type underflow() override;
    pos_type seekoff(off_type offset, std::ios_base::seekdir from, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override;

private:
    std::streamoff position() const { return bufferAt_ + (gptr() - eback()); }

    int descriptor_;
    std::streamoff size_;
    std::streamoff bufferAt_ = 0;  // where in the file the buffer's first byte lies
    int readError_ = 0;
    char buffer_[16 << 10];
};

struct OpenedModuleFile {
    std::unique_ptr<ModuleFileStream> bytes;  // empty when error is set
    LibraryError error = LibraryError::None;
    std::string reason;  // names the path and the cause when error is set
};

// The reason given when reading the module file at `path` failed with the system's `error`.
std::string readFailure(const std::string& path, int error);

// Opens a module file to be read. Only regular files are opened, so a named pipe, a device or a
// directory never blocks or streams without end.
OpenedModuleFile openModule(const std::string& path, size_t limit = kModuleFileLimit);

}  // namespace zav

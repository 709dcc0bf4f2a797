#include "platform/ResidentPages.h"

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace zav {

#if defined(__linux__)

void releaseResidentPages(std::span<const uint8_t> bytes) {
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<uintptr_t>(bytes.data());
    // Only whole pages: a page shared with other data may hold what was written to it.
    const uintptr_t first = (start + page - 1) & ~(page - 1);
    const uintptr_t end = (start + bytes.size()) & ~(page - 1);
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

#else

void releaseResidentPages(std::span<const uint8_t>) {}

#endif

}  // namespace zav

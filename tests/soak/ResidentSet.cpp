/*
 * Reports the process's resident memory in bytes: the working set size on Windows, and elsewhere
 * the second field of /proc/self/statm, which counts pages, multiplied by the page size.
 */
#include "ResidentSet.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// windows.h first: psapi.h builds on it.
#include <psapi.h>
#else
#include <unistd.h>

#include <fstream>
#endif

namespace zav {

#ifdef _WIN32
long residentSetBytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    // A failed query gives 0.
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
    return static_cast<long>(counters.WorkingSetSize);
}
#else
long residentSetBytes() {
    std::ifstream statm("/proc/self/statm");
    long sizePages = 0, residentPages = 0;
    statm >> sizePages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}
#endif

}  // namespace zav

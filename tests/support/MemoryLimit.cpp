#include "support/MemoryLimit.h"

#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

void LimitAddressSpace(std::size_t extra)
{
    std::ifstream statm("/proc/self/statm");  // its first number: the pages mapped
    std::size_t pages = 0;
    statm >> pages;
    const rlim_t cap = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + extra;
    const rlimit limit{cap, cap};
    setrlimit(RLIMIT_AS, &limit);
}

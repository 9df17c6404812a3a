#pragma once
// What the start timing reads in each program it starts: a monotonic clock
// and the peak memory so far. Standard C++ and POSIX only, so the bare window
// stays linked to Qt Widgets alone.
#include <time.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace vorsti::bench {

inline long long NowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// VmHWM in kB, or -1 where the system does not tell.
inline long PeakKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

}  // namespace vorsti::bench

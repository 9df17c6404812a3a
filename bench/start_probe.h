#pragma once
// What the start timing reads in each program it starts: a monotonic clock,
// the peak memory so far and where the resident memory lies. Standard C++,
// POSIX and glibc only, so the bare window stays linked to Qt Widgets alone.
#include <time.h>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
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

// The kind of memory a mapping of /proc/self/smaps holds, by its name:
// "heap" (the malloc heap and nameless anonymous mappings: large
// allocations, other threads' arenas and stacks, libraries' zeroed data),
// "libs" (shared objects and the program `self` itself), "fonts" (font files and font caches),
// "game" (files of the game folder `game`), "shm" (shared memory: window buffers) or "other" (the
// locale archive, the main stack, the kernel's pages).
inline std::string MappingKind(const std::string& name, const std::string& game,
                               const std::string& self) {
    const auto endsWith = [&name](const char* tail) {
        const std::string t(tail);
        return name.size() >= t.size() && name.compare(name.size() - t.size(), t.size(), t) == 0;
    };
    if (name.empty() || name == "[heap]") return "heap";
    if (name.find("/fonts/") != std::string::npos || name.find("fontconfig") != std::string::npos ||
        endsWith(".ttf") || endsWith(".otf") || endsWith(".pfb") || endsWith(".pcf") ||
        endsWith(".pcf.gz") || endsWith(".ttc"))
        return "fonts";
    if (!game.empty() && name.rfind(game, 0) == 0) return "game";
    if (name.find(".so") != std::string::npos || name == self) return "libs";
    if (name.rfind("/memfd:", 0) == 0 || name.rfind("/dev/shm", 0) == 0 ||
        name.rfind("/SYSV", 0) == 0 || name.rfind("/drm", 0) == 0 || name == "[anon_shmem]")
        return "shm";
    return "other";
}

// Resident kB by MappingKind ("rss"), the private anonymous part of each
// kind ("anon": a library's copied data, say) and the resident kB of each
// mapped file ("files"), read from the text of an smaps file.
struct MemoryBreakdown {
    std::map<std::string, long> rss, anon, files;
};

inline MemoryBreakdown ReadSmaps(std::istream& smaps, const std::string& game,
                                 const std::string& self) {
    MemoryBreakdown b;
    std::string line, kind, name;
    while (std::getline(smaps, line)) {
        const auto colon = line.find(':');
        // A mapping's header starts with its address range, "start-end".
        if (colon == std::string::npos || line.find('-') < colon) {
            std::istringstream fields(line);
            std::string range, perms, offset, dev, inode;
            fields >> range >> perms >> offset >> dev >> inode;
            // A nameless mapping has nothing after its inode.
            name.clear();
            std::getline(fields >> std::ws, name);
            kind = MappingKind(name, game, self);
            continue;
        }
        const std::string field = line.substr(0, colon);
        const long kb = std::atol(line.c_str() + colon + 1);
        if (field == "Rss") {
            b.rss[kind] += kb;
            if (!name.empty() && name[0] == '/') b.files[name] += kb;
        } else if (field == "Anonymous") {
            b.anon[kind] += kb;
        }
    }
    return b;
}

// Prints where the resident memory lies now, one "name kB" a line: the
// figures of MemoryBreakdown as "rss_<kind>", "anon_<kind>" and
// "file:<path>", the total (smaps_rollup) and, under glibc, malloc's bytes
// in use and held free.
inline void PrintMemoryBreakdown(std::FILE* out) {
    const char* given = std::getenv("VORSTI_SCRATCH_GAME");
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    self[n > 0 ? n : 0] = '\0';
    std::ifstream smaps("/proc/self/smaps");
    const auto [rss, anon, files] = ReadSmaps(smaps, given ? given : "", self);
    std::string line;
    for (const auto& [k, kb] : rss) std::fprintf(out, "rss_%s %ld\n", k.c_str(), kb);
    for (const auto& [k, kb] : anon) std::fprintf(out, "anon_%s %ld\n", k.c_str(), kb);
    for (const auto& [path, kb] : files)
        if (kb > 0) std::fprintf(out, "file:%s %ld\n", path.c_str(), kb);
    std::ifstream rollup("/proc/self/smaps_rollup");
    while (std::getline(rollup, line))
        if (line.rfind("Rss:", 0) == 0) std::fprintf(out, "rss %ld\n", std::atol(line.c_str() + 4));
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    const struct mallinfo2 m = mallinfo2();
    std::fprintf(out, "malloc_used %zu\nmalloc_free %zu\n", (m.uordblks + m.hblkhd) / 1024,
                 m.fordblks / 1024);
#endif
}

}  // namespace vorsti::bench

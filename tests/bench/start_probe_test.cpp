// Where the memory breakdown of the timing programs puts each mapping.
#include "start_probe.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace vorsti::bench {
namespace {

// Header and the two fields the breakdown reads, as /proc/self/smaps gives them.
std::string Mapping(const std::string& header, long rss, long anonymous) {
    return header + "\nSize:               4096 kB\nRss:" + std::to_string(rss) +
           " kB\nPss:                  12 kB\nAnonymous:" + std::to_string(anonymous) +
           " kB\nVmFlags: rd wr mr mw me ac sd\n";
}

TEST(MemoryBreakdown, PutsEachMappingUnderItsKind) {
    const std::string text =
        Mapping("55d0a0000000-55d0a0100000 r-xp 00000000 08:01 101  /opt/game/bench/start_timing",
                300, 0) +
        Mapping(
            "7f0000000000-7f0000100000 r-xp 00000000 08:01 202  "
            "/usr/lib/x86_64-linux-gnu/libQt6Widgets.so.6.4.2",
            100, 0) +
        Mapping(
            "7f0000100000-7f0000110000 rw-p 00100000 08:01 202  "
            "/usr/lib/x86_64-linux-gnu/libQt6Widgets.so.6.4.2",
            16, 8) +
        // Right after a library: its zeroed data, or a large allocation.
        Mapping("7f0000110000-7f0000200000 rw-p 00000000 00:00 0 ", 50, 50) +
        Mapping("55d0a1000000-55d0a2000000 rw-p 00000000 00:00 0                  [heap]", 20, 20) +
        Mapping(
            "7f0000300000-7f0000400000 r--p 00000000 08:01 303  "
            "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
            40, 0) +
        Mapping(
            "7f0000400000-7f0000410000 r--p 00000000 08:01 304  "
            "/var/cache/fontconfig/abc-le64.cache-7",
            4, 0) +
        Mapping("7f0000500000-7f0000510000 r--p 00000000 08:01 305  /tmp/scratch/game/Kuvat/a.so",
                6, 0) +
        Mapping("7f0000600000-7f0000700000 rw-s 00000000 00:01 306  /memfd:wayland-shm (deleted)",
                30, 0) +
        Mapping("7f0000800000-7f0000900000 r--p 00000000 08:01 307  /usr/lib/locale/locale-archive",
                7, 0) +
        Mapping("7ffc00000000-7ffc00021000 rw-p 00000000 00:00 0                  [stack]", 3, 3);
    std::istringstream smaps(text);
    const auto b = ReadSmaps(smaps, "/tmp/scratch/game", "/opt/game/bench/start_timing");
    const std::map<std::string, long> rss{{"libs", 416}, {"heap", 70}, {"fonts", 44},
                                          {"game", 6},   {"shm", 30},  {"other", 10}};
    EXPECT_EQ(b.rss, rss);
    const std::map<std::string, long> anon{{"libs", 8}, {"heap", 70}, {"other", 3}};
    for (const auto& [kind, kb] : anon) EXPECT_EQ(b.anon.at(kind), kb) << kind;
    // Files by path, a library's mappings summed; nameless and bracketed ones are no files.
    EXPECT_EQ(b.files.at("/usr/lib/x86_64-linux-gnu/libQt6Widgets.so.6.4.2"), 116);
    EXPECT_EQ(b.files.size(), 7u);
    EXPECT_EQ(b.files.count("[heap]"), 0u);
}

TEST(MemoryBreakdown, CountsFreshAnonymousMemoryOfThisProcessAsHeap) {
    const auto heapNow = [] {
        std::ifstream smaps("/proc/self/smaps");
        return ReadSmaps(smaps, "", "").rss["heap"];
    };
    const long before = heapNow();
    constexpr std::size_t kBytes = 32u << 20;
    void* block = mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(block, MAP_FAILED);
    std::memset(block, 1, kBytes);
    const long after = heapNow();
    munmap(block, kBytes);
    EXPECT_GE(after - before, long(kBytes / 1024) - 1024);
}

}  // namespace
}  // namespace vorsti::bench

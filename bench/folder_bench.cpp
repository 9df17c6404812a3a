// Looking a file up in the program folder by a name in any letter case: the
// first lookup lists the folders on the way, later ones run in memory.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "game/core/folder.h"
#include "temp_folder.h"

namespace vorsti {
namespace {

// A folder shaped like the installed game's: 102 car pictures, a few dozen
// sounds and backgrounds, untouched for a day.
struct GameLikeFolder {
    test::TempFolder dir;
    std::vector<std::string> lookups;
    GameLikeFolder() {
        for (int i = 1; i <= 102; ++i)
            dir.write("kuvat/autot/Picture" + std::to_string(i) + ".png", "x");
        for (int i = 1; i <= 40; ++i) dir.write("kuvat/tausta" + std::to_string(i) + ".jpg", "x");
        for (int i = 1; i <= 30; ++i) dir.write("äänet/ääni" + std::to_string(i) + ".wav", "x");
        for (int i = 1; i <= 5; ++i) dir.write("data/Divari" + std::to_string(i) + ".div", "x");
        const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
        for (const char* d : {"", "kuvat", "kuvat/autot", "äänet", "data"})
            std::filesystem::last_write_time(dir.path() / std::filesystem::path(std::u8string(
                                                              reinterpret_cast<const char8_t*>(d))),
                                             old);
        lookups = {"/kuvat/autot/picture57.png", "\\KUVAT\\tausta12.JPG", "/äänet/ÄÄNI7.wav",
                   "/data/divari5.div", "/kuvat/autot/Picture999.png"};
    }
};

void BM_FolderLookup(benchmark::State& state) {
    GameLikeFolder game;
    const Folder folder(game.dir.path());
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(folder.Find(game.lookups[i++ % game.lookups.size()]));
    }
}
BENCHMARK(BM_FolderLookup)->Unit(benchmark::kMicrosecond);

// Every lookup in a fresh folder object lists its folders: what each lookup
// cost when the folders were scanned every time.
void BM_FolderLookupUnindexed(benchmark::State& state) {
    GameLikeFolder game;
    std::size_t i = 0;
    for (auto _ : state) {
        const Folder folder(game.dir.path());
        benchmark::DoNotOptimize(folder.Find(game.lookups[i++ % game.lookups.size()]));
    }
}
BENCHMARK(BM_FolderLookupUnindexed)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorsti

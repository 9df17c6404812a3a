#pragma once
// The game folder a timing program plays in: a scratch copy of the real one,
// made when the program starts and removed when it ends, so that nothing the
// game writes while it is timed (statistics, saved games, time slips,
// settings) ever reaches the folder a player plays in.
//
// The copy is handed down in VORSTI_SCRATCH_GAME: the processes a program
// starts for its measurements play in the same copy, and only the process
// that made it removes it.
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace vorsti::bench {

inline constexpr const char* kScratchGameVariable = "VORSTI_SCRATCH_GAME";

// The game folder beside the folder of the running program (build/bench
// beside build/game); asked of the system, so it holds before Qt starts.
inline std::filesystem::path GameBesideThisProgram() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (ec ? std::filesystem::current_path(ec) : self.parent_path()) / ".." / "game";
}

class ScratchGame {
public:
    // A copy of `game`: by default the game folder beside the bench folder.
    explicit ScratchGame(const std::filesystem::path& game = GameBesideThisProgram()) {
        if (const char* given = std::getenv(kScratchGameVariable); given && *given) {
            path_ = given;
            return;
        }
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vorsti-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("vorsti: no scratch folder for the game");
            return;
        }
        owned_ = pattern;
        // The program folder keeps its name, so the game sees the same paths.
        path_ = owned_ / "game";
        std::error_code ec;
        std::filesystem::copy(
            game, path_,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks,
            ec);
        if (ec) {
            std::fprintf(stderr, "vorsti: copying %s: %s\n", game.string().c_str(),
                         ec.message().c_str());
            path_.clear();
            return;
        }
        setenv(kScratchGameVariable, path_.c_str(), 1);
    }
    ~ScratchGame() {
        if (owned_.empty()) return;
        unsetenv(kScratchGameVariable);
        std::error_code ec;
        std::filesystem::remove_all(owned_, ec);
    }
    ScratchGame(const ScratchGame&) = delete;
    ScratchGame& operator=(const ScratchGame&) = delete;

    // The copy; empty when it could not be made.
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::filesystem::path owned_;
};

// How many whole races a timing program runs: `usual`, or VORSTI_BENCH_RACES
// for a brief run (a check that the program leaves the game folder alone).
inline int RacesToRun(int usual) {
    const char* asked = std::getenv("VORSTI_BENCH_RACES");
    const int n = asked ? std::atoi(asked) : 0;
    return n > 0 ? n : usual;
}

}  // namespace vorsti::bench

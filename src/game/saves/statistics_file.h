#pragma once
// The driver's statistics file, kept over every career played in this game
// folder in `Data/tilasto.txt` beside the saved games: reaction times, false
// starts, wins and losses by kind of race and the best time of each car, one
// figure a line under a header naming the format.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/folder.h"

namespace vorsti {

inline constexpr std::string_view kStatisticsFile = "Data/tilasto.txt";
// The first line of the file: its format and version. Version 1 kept one
// reaction figure for both races; it still reads, without that figure.
inline constexpr std::string_view kStatisticsHeader = "Vorsti tilasto 2";
inline constexpr std::string_view kStatisticsHeaderVersion1 = "Vorsti tilasto 1";

// Where earlier versions left the player's files: read once at start and
// moved to `Data/`.
inline constexpr std::string_view kEarlierStatisticsFile = "data/tilasto.txt";
inline constexpr std::string_view kEarlierSlipFolder = "data/Aikakortit";

// The time slips' pictures.
inline constexpr const char* kSlipFolder = "Data/Aikakortit";

enum class RaceKind { Division, Thousand, ChampionsCup, ClassCompetition, WorldCup };
inline constexpr std::size_t kRaceKinds = 5;

struct WinsAndLosses {
    std::int32_t wins = 0;
    std::int32_t losses = 0;
    bool operator==(const WinsAndLosses&) const = default;
};

// Times in milliseconds.
struct Reactions {
    std::int32_t count = 0;  // launches whose reaction was measured
    std::int64_t sum = 0;
    std::int32_t best = 0;  // meaningful once `count` > 0
    bool operator==(const Reactions&) const = default;
};

// The two races time the start on clocks of their own, and the reactions are
// kept as each race's result shows them: the quarter mile's green light comes
// at 0,80 (a launch from 0,66 on is no false start) and a pre-start tick adds
// 0,02; the 1000 m's green is at 0,00 and a tick adds 0,1. Measured from the
// green they would still not compare, so one best of both would always be a
// 1000 m start.
enum class Start { QuarterMile, Thousand };
inline constexpr std::size_t kStarts = 2;

struct DriverStatistics {
    std::array<Reactions, kStarts> reactions{};  // in the order of `Start`
    std::int32_t falseStarts = 0;
    std::array<WinsAndLosses, kRaceKinds> results{};
    std::map<std::string, std::int32_t> bestQuarterMile;  // car name -> time
    std::map<std::string, std::int32_t> bestThousand;
    bool operator==(const DriverStatistics&) const = default;
};

// How one race ended, as its close sees it.
struct RaceResult {
    RaceKind kind = RaceKind::Division;
    enum class Outcome { Won, Lost, Undecided } outcome = Outcome::Lost;
    bool falseStart = false;
    std::optional<std::int32_t> reaction;  // only when the car launched and ran the race
    std::optional<std::int32_t> time;      // only when the car crossed the line
    std::string car;
};

// Adds one race; every counter stops at its largest value.
void Fold(DriverStatistics& s, const RaceResult& r);

// The file's bytes and back. A file that is not exactly as written here or
// by version 1 (no header, an unknown or broken line, a number out of range)
// reads as empty statistics, with `damaged` set.
std::string EncodeStatistics(const DriverStatistics& s);
DriverStatistics ParseStatistics(std::string_view bytes, bool* damaged = nullptr);

// Reads the file; missing, unreadable or damaged gives empty statistics
// (`damaged` tells the last two apart from a file never written).
DriverStatistics LoadStatistics(const Folder& folder, bool* damaged = nullptr);
bool StoreStatistics(const Folder& folder, const DriverStatistics& s);

// Reads, folds one race in and stores the statistics.
void FoldIntoStatistics(const Folder& folder, const RaceResult& r);

// Runs `op` and lets nothing it throws out: the statistics are the player's
// extra, and nothing that goes wrong with them may touch the race close or
// the start that calls them.
template <typename Op>
void StatisticsQuietly(Op op) {
    try {
        op();
    } catch (...) {
    }
}

// At start: the statistics and time slips an earlier version wrote to
// `data/` move to `Data/`, never over a file already there (which is newer).
void MoveEarlierPlayerFiles(const Folder& folder);

}  // namespace vorsti

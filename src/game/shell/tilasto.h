#pragma once
// The driver's statistics, kept over every game on this computer in
// `Data/tilasto.txt` beside the saved games: reaction times, false starts,
// wins and losses by kind of race and the best time of each car. Every race
// close folds its result in; the garage panel's "Tilastot" shows them.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/context.h"

namespace vorsti {

inline constexpr std::string_view kStatisticsFile = "Data/tilasto.txt";
// The first line of the file: its format and version.
inline constexpr std::string_view kStatisticsHeader = "Vorsti tilasto 1";

// Shown when the panel opens on a file that could not be used.
inline constexpr std::string_view kStatisticsDamaged =
    "Tilastotiedosto Data/tilasto.txt oli vioittunut. Tilastot alkavat alusta.";

enum class RaceKind { Division, Thousand, ChampionsCup, ClassCompetition, WorldCup };
inline constexpr std::size_t kRaceKinds = 5;

struct WinsAndLosses {
    std::int32_t wins = 0;
    std::int32_t losses = 0;
    bool operator==(const WinsAndLosses&) const = default;
};

// Times in milliseconds.
struct DriverStatistics {
    std::int32_t reactions = 0;  // launches whose reaction was measured
    std::int64_t reactionSum = 0;
    std::int32_t bestReaction = 0;  // meaningful once `reactions` > 0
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

// The result on the screens at a close: a quarter mile (a division race or
// a heat of a competition on the bracket, judged as the bracket judges it)
// and the 1000 m. A race given up counts as lost.
RaceResult QuarterMileResult(const GameRecord& g);
RaceResult ThousandResult(const GameRecord& g);
// The car in use by name, as the statistics list it.
std::string CarName(const GameRecord& g);

// The file's bytes and back. A file that is not exactly as written here (no
// header, an unknown or broken line, a number out of range) reads as empty
// statistics, with `damaged` set.
std::string EncodeStatistics(const DriverStatistics& s);
DriverStatistics ParseStatistics(std::string_view bytes, bool* damaged = nullptr);

// Reads the file; missing, unreadable or damaged gives empty statistics
// (`damaged` tells the last two apart from a file never written).
DriverStatistics LoadStatistics(const Folder& folder, bool* damaged = nullptr);
bool StoreStatistics(const Folder& folder, const DriverStatistics& s);

// Called by the race closes while the result is still up: reads, folds and
// stores the statistics. Silent: it never changes the game or shows anything.
void StatisticsAtQuarterMileClose(Context& cx);
void StatisticsAtThousandClose(Context& cx);

// Texts of the panel.
std::string MillisecondsText(std::int64_t ms);
void ShowStatistics(TilastoState& t, const DriverStatistics& s);

// "Tilastot" on the garage panel, and the panel's "Sulje".
void OpenTilasto(Context& cx);
void CloseTilasto(Context& cx);

}  // namespace vorsti

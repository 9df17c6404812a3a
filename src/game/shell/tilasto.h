#pragma once
// The driver's statistics, kept over every career played in this game folder
// in `Data/tilasto.txt` beside the saved games: reaction times, false starts,
// wins and losses by kind of race and the best time of each car. Every race
// close folds its result in; the garage panel's "Tilastot" shows them, and
// the player may reset them there.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/context.h"

namespace vorsti {

inline constexpr std::string_view kStatisticsFile = "Data/tilasto.txt";
// The first line of the file: its format and version. Version 1 kept one
// reaction figure for both races; it still reads, without that figure.
inline constexpr std::string_view kStatisticsHeader = "Vorsti tilasto 2";
inline constexpr std::string_view kStatisticsHeaderVersion1 = "Vorsti tilasto 1";

// Shown when the panel opens on a file that could not be used.
inline constexpr std::string_view kStatisticsDamaged =
    "Tilastotiedosto Data/tilasto.txt oli vioittunut. Tilastot alkavat alusta.";
// The panel's reset.
inline constexpr std::string_view kResetQuestion =
    "Nollataanko kaikkien urien tilastot? Nollausta ei voi perua.";
inline constexpr std::string_view kResetTitle = "Nollaa tilastot";
inline constexpr std::string_view kResetFailed =
    "Tilastoja ei voitu nollata: Data/tilasto.txt ei ole kirjoitettavissa.";

// Where earlier versions left the player's files: read once at start and
// moved to `Data/`.
inline constexpr std::string_view kEarlierStatisticsFile = "data/tilasto.txt";
inline constexpr std::string_view kEarlierSlipFolder = "data/Aikakortit";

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

// The result on the screens at a close: a quarter mile (a division race or
// a heat of a competition on the bracket, judged as the bracket judges it)
// and the 1000 m. Wins and losses are counted as the hub's "Voitot" and
// "Tappiot" count them: a race decided at the line, or won by the opponent's
// false start; a race given up, abandoned with "Keskeytä" (a breakdown, an
// empty tank) or lost by the player's false start is neither.
RaceResult QuarterMileResult(const GameRecord& g);
RaceResult ThousandResult(const GameRecord& g);
// The car in use by name, as the statistics list it.
std::string CarName(const GameRecord& g);

// The file's bytes and back. A file that is not exactly as written here or
// by version 1 (no header, an unknown or broken line, a number out of range)
// reads as empty statistics, with `damaged` set.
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
// The panel's "Nollaa tilastot": after a Yes, empty statistics replace the
// file in one step.
void ResetTilasto(Context& cx);

// At start: the statistics and time slips an earlier version wrote to
// `data/` move to `Data/`, never over a file already there (which is newer).
void MoveEarlierPlayerFiles(const Folder& folder);

}  // namespace vorsti

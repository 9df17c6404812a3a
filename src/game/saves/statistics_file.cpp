// The driver's statistics file: folding a race in, the file's lines, and
// the files earlier versions left elsewhere.
#include "game/saves/statistics_file.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

namespace vorsti {

namespace {

// The ceilings at which the counters and the reaction sum stop, and the largest figures accepted
// from the file.
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
// No file the game writes comes near this; a larger one is not read.
constexpr std::size_t kMaxFileBytes = 1 << 20;

// The words of the kinds of race in the file, in the order of `RaceKind`.
constexpr std::array<std::string_view, kRaceKinds> kKindWords = {"divisioona", "1000m", "cup",
                                                                 "luokat", "maailma"};
// Used for the reaction lines by way of kStartWords and also as the first word of the best-time
// lines, so changing it changes both and makes files already written unreadable.
constexpr std::string_view kQuarterWord = "vartti";
constexpr std::string_view kThousandWord = "1000m";
// The races' words on the reaction lines, in the order of `Start`.
constexpr std::array<std::string_view, kStarts> kStartWords = {kQuarterWord, kThousandWord};

// Stays at the largest value, because signed overflow is undefined and a negative count would not
// read back through Count.
void AddOne(std::int32_t& n) {
    if (n < kMax32) ++n;
}

// Bytes from 0x80 up are let through, so letters such as "ä" and "ö" can stand in a car's name.
bool ControlCharacter(unsigned char c) { return c < 0x20 || c == 0x7F; }

// Splits at single spaces.
std::vector<std::string_view> Words(std::string_view line) {
    // There is always at least one word, which is what lets ReadLine look at w[0] unchecked. Two
    // spaces in a row give an empty word between them, and Count refuses that. The words are views
    // into `line`.
    std::vector<std::string_view> words;
    std::size_t from = 0;
    while (true) {
        const std::size_t space = line.find(' ', from);
        words.push_back(line.substr(from, space == std::string_view::npos ? space : space - from));
        if (space == std::string_view::npos) return words;
        from = space + 1;
    }
}

// A count or time: plain digits, within [0, max].
std::optional<std::int64_t> Count(std::string_view word, std::int64_t max) {
    if (word.empty()) return std::nullopt;
    // The digits are checked first because from_chars alone would accept a minus sign.
    for (char c : word)
        if (c < '0' || c > '9') return std::nullopt;
    std::int64_t n = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), n);
    // Digits too many for 64 bits come back as an error in `ec`; smaller figures are then held to
    // the caller's `max`.
    if (ec != std::errc() || end != word.data() + word.size() || n > max) return std::nullopt;
    return n;
}

// "<word> <ms> <car name>": the name runs to the end of the line.
bool ReadTime(std::string_view rest, std::map<std::string, std::int32_t>& times) {
    // Only the first space separates, so the name may contain spaces: "12500 Musta auto" is 12500
    // ms for "Musta auto".
    const std::size_t space = rest.find(' ');
    if (space == std::string_view::npos) return false;
    const auto ms = Count(rest.substr(0, space), kMax32);
    const std::string_view name = rest.substr(space + 1);
    if (!ms || name.empty()) return false;
    for (char c : name)
        if (ControlCharacter(static_cast<unsigned char>(c))) return false;
    const auto [it, added] = times.emplace(std::string(name), static_cast<std::int32_t>(*ms));
    // A car listed twice keeps its lower time: 12500 and then 12100 gives 12100, in either order.
    if (!added && *ms < it->second) it->second = static_cast<std::int32_t>(*ms);
    return true;
}

bool ReadReactions(std::string_view count, std::string_view sum, std::string_view best,
                   Reactions* into) {
    // All three figures are read before anything is stored, so a broken one leaves the target as
    // it was. With no target the line is only checked.
    const auto n = Count(count, kMax32), total = Count(sum, kMax64), least = Count(best, kMax32);
    if (!n || !total || !least) return false;
    if (into) *into = {static_cast<std::int32_t>(*n), *total, static_cast<std::int32_t>(*least)};
    return true;
}

// Returns false for anything it does not know, and ParseStatistics then gives up the whole file.
// The number of words is part of each test, so a line with a word too many is refused as well.
bool ReadLine(std::string_view line, int version, DriverStatistics& s) {
    const std::vector<std::string_view> w = Words(line);
    if (w[0] == "reaktiot" && version == 1 && w.size() == 4) {
        // Both races' reactions in one figure: it cannot be parted, and goes.
        return ReadReactions(w[1], w[2], w[3], nullptr);
    }
    // Version 2 has the race's word before the figures: "reaktiot vartti 3 900 250" is three
    // launches, 900 ms in all and 250 ms at best.
    if (w[0] == "reaktiot" && version >= 2 && w.size() == 5) {
        for (std::size_t k = 0; k < kStarts; ++k)
            if (w[1] == kStartWords[k]) return ReadReactions(w[2], w[3], w[4], &s.reactions[k]);
        return false;
    }
    if (w[0] == "varaslähdöt" && w.size() == 2) {
        const auto n = Count(w[1], kMax32);
        if (!n) return false;
        s.falseStarts = static_cast<std::int32_t>(*n);
        return true;
    }
    if (w[0] == "kisa" && w.size() == 4) {
        for (std::size_t k = 0; k < kRaceKinds; ++k) {
            if (w[1] != kKindWords[k]) continue;
            const auto wins = Count(w[2], kMax32), losses = Count(w[3], kMax32);
            if (!wins || !losses) return false;
            s.results[k] = {static_cast<std::int32_t>(*wins), static_cast<std::int32_t>(*losses)};
            return true;
        }
        return false;
    }
    // The time lines are cut from `line` and not from the split words, as the car's name can be
    // several words.
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return false;
    const std::string_view word = line.substr(0, space);
    if (word == kQuarterWord) return ReadTime(line.substr(space + 1), s.bestQuarterMile);
    if (word == kThousandWord) return ReadTime(line.substr(space + 1), s.bestThousand);
    return false;
}

}  // namespace

// The parts of a result are counted independently, so a race can add to the false starts and the
// losses without a reaction or a time.
void Fold(DriverStatistics& s, const RaceResult& r) {
    if (r.falseStart) AddOne(s.falseStarts);
    if (r.reaction) {
        // A negative reaction counts as 0, which also keeps the sum from falling and the overflow
        // test below valid.
        const std::int32_t ms = std::max<std::int32_t>(*r.reaction, 0);
        // Only the 1000 m race has its own reactions and times; the other four kinds share those
        // of the quarter mile.
        Reactions& re = s.reactions[static_cast<std::size_t>(
            r.kind == RaceKind::Thousand ? Start::Thousand : Start::QuarterMile)];
        // Must come before the count goes up: `best` starts at 0, and without the test for the
        // first launch no later reaction could beat it.
        if (re.count == 0 || ms < re.best) re.best = ms;
        AddOne(re.count);
        // The room left is compared before adding, so the sum itself never overflows.
        re.sum = re.sum > kMax64 - ms ? kMax64 : re.sum + ms;
    }
    WinsAndLosses& wl = s.results[static_cast<std::size_t>(r.kind)];
    if (r.outcome == RaceResult::Outcome::Won) AddOne(wl.wins);
    // An undecided race adds to neither figure.
    if (r.outcome == RaceResult::Outcome::Lost) AddOne(wl.losses);
    // A time of zero or less, or one without a car's name, is left out; ReadTime would refuse an
    // empty name and with it the whole file.
    if (r.time && *r.time > 0 && !r.car.empty()) {
        auto& times = r.kind == RaceKind::Thousand ? s.bestThousand : s.bestQuarterMile;
        const auto [it, added] = times.emplace(r.car, *r.time);
        if (!added && *r.time < it->second) it->second = *r.time;
    }
}

std::string EncodeStatistics(const DriverStatistics& s) {
    std::string out(kStatisticsHeader);
    out += '\n';
    // Both reaction lines and all five race lines are written even when they are zero. The order
    // of the words must match what ReadLine tests.
    for (std::size_t k = 0; k < kStarts; ++k)
        out += "reaktiot " + std::string(kStartWords[k]) + ' ' +
               std::to_string(s.reactions[k].count) + ' ' + std::to_string(s.reactions[k].sum) +
               ' ' + std::to_string(s.reactions[k].best) + '\n';
    out += "varaslähdöt " + std::to_string(s.falseStarts) + '\n';
    for (std::size_t k = 0; k < kRaceKinds; ++k)
        out += "kisa " + std::string(kKindWords[k]) + ' ' + std::to_string(s.results[k].wins) +
               ' ' + std::to_string(s.results[k].losses) + '\n';
    // The maps are sorted by name, so equal statistics give the same bytes. The name goes last
    // because it may contain spaces.
    for (const auto& [car, ms] : s.bestQuarterMile)
        out += std::string(kQuarterWord) + ' ' + std::to_string(ms) + ' ' + car + '\n';
    for (const auto& [car, ms] : s.bestThousand)
        out += std::string(kThousandWord) + ' ' + std::to_string(ms) + ' ' + car + '\n';
    return out;
}

DriverStatistics ParseStatistics(std::string_view bytes, bool* damaged) {
    DriverStatistics s;
    bool ok = true;
    bool first = true;
    int version = 0;
    while (ok && !bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        // For a last line without a line end, `end` is npos and substr takes all that is left.
        std::string_view line = bytes.substr(0, end);
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
        // The game writes plain line feeds, but a file with CRLF line ends reads too.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (first) {
            version = line == kStatisticsHeader ? 2 : line == kStatisticsHeaderVersion1 ? 1 : 0;
            ok = version != 0;
            first = false;
        } else {
            // The first bad line ends the loop. An empty line is bad too, since it matches no
            // known word.
            ok = ReadLine(line, version, s);
        }
    }
    if (first) ok = false;  // an empty file has no header
    if (damaged) *damaged = !ok;
    // What was read before a bad line is thrown away, so a caller never gets half the figures.
    return ok ? s : DriverStatistics{};
}

DriverStatistics LoadStatistics(const Folder& folder, bool* damaged) {
    // Cleared first, so a file that does not exist returns empty statistics without counting as
    // damaged.
    if (damaged) *damaged = false;
    const std::optional<std::filesystem::path> path = folder.Find(kStatisticsFile);
    if (!path) return {};
    std::error_code ec;
    std::ifstream in;
    // Opened only when it is a regular file; a folder of that name leaves the stream closed and
    // ends up as damaged below.
    if (std::filesystem::is_regular_file(*path, ec)) in.open(*path, std::ios::binary);
    if (!in.is_open() || !in) {
        if (damaged) *damaged = true;
        return {};
    }
    // One byte more than the limit, so that a file over it can be told from one of exactly that
    // size.
    std::string bytes(kMaxFileBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer sets the end and fail bits, which is the normal case here;
    // only the bad bit means a read error.
    if (in.bad()) {
        if (damaged) *damaged = true;
        return {};
    }
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > kMaxFileBytes) {
        if (damaged) *damaged = true;
        return {};
    }
    return ParseStatistics(bytes, damaged);
}

bool StoreStatistics(const Folder& folder, const DriverStatistics& s) {
    return folder.WriteBytes(kStatisticsFile, EncodeStatistics(s));
}

// The first race needs no file: a missing one loads as empty statistics, and storing them writes
// it.
void FoldIntoStatistics(const Folder& folder, const RaceResult& r) {
    DriverStatistics s = LoadStatistics(folder);
    Fold(s, r);
    StoreStatistics(folder, s);
}

void MoveEarlierPlayerFiles(const Folder& folder) {
    // All the moves share one guard, so an exception in one ends those after it but never reaches
    // the start.
    StatisticsQuietly([&] {
        folder.MoveUnlessTaken(kEarlierStatisticsFile, kStatisticsFile);
        const std::string from(kEarlierSlipFolder);
        const std::string to(kSlipFolder);
        // Each slip is moved by itself, so one whose name is taken in the new folder does not hold
        // back the others.
        for (const std::string& name : folder.List(from, ""))
            folder.MoveUnlessTaken(from + "/" + name, to + "/" + name);
    });
}

}  // namespace vorsti

/*
 * Two constant tables tie keys and actions to a name for the keys file and a label for the player,
 * and the lookups here scan or index them. Reading goes from a trimmed line to an action and a
 * key, and a table is handed back only once the whole file has passed. Assigning a key and parsing
 * both refuse to put one key on two actions. Writing uses the same names as parsing, so a full
 * table survives the round trip.
 */
#include "game/core/race_key_table.h"

#include <array>
#include <utility>

namespace vorsti {
namespace {

// `file` must be unique, since KeyNamed returns the first match; no lookup here goes by `label`.
// The views point at string literals, so they stay valid for the whole run.
struct KeyNames {
    KeyCode code;
    std::string_view file;
    std::string_view label;
};

// Every key but None, with its file name and what the player reads. The
// file names are part of the file format: never rename one.
constexpr KeyNames kKeys[] = {
    {KeyCode::Space, "Space", "Välilyönti"},
    {KeyCode::Enter, "Enter", "Enter"},
    {KeyCode::Esc, "Esc", "Esc"},
    {KeyCode::Backspace, "Backspace", "Askelpalautin"},
    {KeyCode::Up, "Up", "Nuoli ylös"},
    {KeyCode::Down, "Down", "Nuoli alas"},
    {KeyCode::Left, "Left", "Nuoli vasemmalle"},
    {KeyCode::Right, "Right", "Nuoli oikealle"},
    {KeyCode::Ctrl, "Ctrl", "Ctrl"},
    {KeyCode::Shift, "Shift", "Vaihtonäppäin"},
    {KeyCode::Alt, "Alt", "Alt"},
    {KeyCode::Insert, "Insert", "Insert"},
    {KeyCode::Delete, "Delete", "Delete"},
    {KeyCode::Home, "Home", "Home"},
    {KeyCode::End, "End", "End"},
    {KeyCode::PageUp, "PageUp", "Page Up"},
    {KeyCode::PageDown, "PageDown", "Page Down"},
    {KeyCode::F1, "F1", "F1"},
    {KeyCode::F2, "F2", "F2"},
    {KeyCode::F3, "F3", "F3"},
    {KeyCode::F4, "F4", "F4"},
    {KeyCode::F5, "F5", "F5"},
    {KeyCode::F6, "F6", "F6"},
    {KeyCode::F7, "F7", "F7"},
    {KeyCode::F8, "F8", "F8"},
    {KeyCode::F9, "F9", "F9"},
    {KeyCode::F10, "F10", "F10"},
    {KeyCode::F11, "F11", "F11"},
    {KeyCode::F12, "F12", "F12"},
    {KeyCode::A, "A", "A"},
    {KeyCode::B, "B", "B"},
    {KeyCode::C, "C", "C"},
    {KeyCode::D, "D", "D"},
    {KeyCode::E, "E", "E"},
    {KeyCode::F, "F", "F"},
    {KeyCode::G, "G", "G"},
    {KeyCode::H, "H", "H"},
    {KeyCode::I, "I", "I"},
    {KeyCode::J, "J", "J"},
    {KeyCode::K, "K", "K"},
    {KeyCode::L, "L", "L"},
    {KeyCode::M, "M", "M"},
    {KeyCode::N, "N", "N"},
    {KeyCode::O, "O", "O"},
    {KeyCode::P, "P", "P"},
    {KeyCode::Q, "Q", "Q"},
    {KeyCode::R, "R", "R"},
    {KeyCode::S, "S", "S"},
    {KeyCode::T, "T", "T"},
    {KeyCode::U, "U", "U"},
    {KeyCode::V, "V", "V"},
    {KeyCode::W, "W", "W"},
    {KeyCode::X, "X", "X"},
    {KeyCode::Y, "Y", "Y"},
    {KeyCode::Z, "Z", "Z"},
    {KeyCode::Digit0, "0", "0"},
    {KeyCode::Digit1, "1", "1"},
    {KeyCode::Digit2, "2", "2"},
    {KeyCode::Digit3, "3", "3"},
    {KeyCode::Digit4, "4", "4"},
    {KeyCode::Digit5, "5", "5"},
    {KeyCode::Digit6, "6", "6"},
    {KeyCode::Digit7, "7", "7"},
    {KeyCode::Digit8, "8", "8"},
    {KeyCode::Digit9, "9", "9"},
};

struct ActionNames {
    std::string_view file;
    std::string_view label;
};

// In the order of `RaceAction`; the file names are part of the format.
constexpr std::array<ActionNames, kRaceActionCount> kActions = {{
    {"launch", "Lähtö"},
    {"revs", "Kierrokset ennen lähtöä (varttimaili)"},
    {"left", "Ohjaus vasemmalle (1000 m)"},
    {"right", "Ohjaus oikealle (1000 m)"},
    {"nitrous", "Ilokaasu"},
    {"pause", "Tauko"},
    {"giveup", "Keskeytys"},
}};

// Null for None, which has no row: KeyName and KeyLabel turn that into an empty view, AssignKey
// into NotAKey.
const KeyNames* Find(KeyCode k) {
    for (const KeyNames& n : kKeys)
        if (n.code == k) return &n;
    return nullptr;
}

// The result views the caller's bytes, so it must not outlive them. Counting '\r' as blank lets a
// line that kept its CR still parse.
std::string_view Trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

std::optional<RaceAction> ActionNamed(std::string_view name) {
    for (std::size_t i = 0; i < kActions.size(); ++i)
        if (kActions[i].file == name) return static_cast<RaceAction>(i);
    return std::nullopt;
}

}  // namespace

std::string_view KeyName(KeyCode k) {
    const KeyNames* n = Find(k);
    return n ? n->file : std::string_view{};
}

// The match is exact, case included: "space" gives None, which ParseRaceKeys takes as a damaged
// line.
KeyCode KeyNamed(std::string_view name) {
    for (const KeyNames& n : kKeys)
        if (n.file == name) return n.code;
    return KeyCode::None;
}

std::string_view KeyLabel(KeyCode k) {
    const KeyNames* n = Find(k);
    return n ? n->label : std::string_view{};
}

// The enum value is the row index and is not checked, so the order of kActions must follow the
// enum.
std::string_view ActionName(RaceAction a) { return kActions[static_cast<std::size_t>(a)].file; }
std::string_view ActionLabel(RaceAction a) { return kActions[static_cast<std::size_t>(a)].label; }

std::optional<RaceAction> ActionOfKey(const RaceKeys& t, KeyCode k) {
    // Without this, a slot holding None would make None look like a key in use.
    if (k == KeyCode::None) return std::nullopt;
    for (std::size_t i = 0; i < t.keys.size(); ++i)
        if (t.keys[i] == k) return static_cast<RaceAction>(i);
    return std::nullopt;
}

Assignment AssignKey(RaceKeys& t, RaceAction a, KeyCode k) {
    if (!Find(k)) return {Assigned::NotAKey, a};
    const auto holder = ActionOfKey(t, k);
    // An action may be given the key it already has. With Space on launch, asking for it on pause
    // returns Taken with launch as holder, before anything is written.
    if (holder && *holder != a) return {Assigned::Taken, *holder};
    t.keys[static_cast<std::size_t>(a)] = k;
    return {Assigned::Done, a};
}

std::optional<RaceKeys> ParseRaceKeys(const std::vector<std::string>& lines) {
    std::size_t used = lines.size();
    while (used > 0 && Trimmed(lines[used - 1]).empty()) --used;
    // Only blank lines at the end are dropped: seven lines and two blank ones give 9, then 7. A
    // blank line in between still counts and fails below for want of a gap.
    if (used != kRaceActionCount) return std::nullopt;

    RaceKeys t;
    std::array<bool, kRaceActionCount> seen{};
    for (std::size_t i = 0; i < used; ++i) {
        const std::string_view line = Trimmed(lines[i]);
        const std::size_t gap = line.find_first_of(" \t");
        if (gap == std::string_view::npos) return std::nullopt;
        const auto action = ActionNamed(line.substr(0, gap));
        // For "launch Space" the gap is at 6, and the rest, " Space", is trimmed to "Space".
        // Several blanks between are fine, but "launch Space x" looks up "Space x" and fails.
        const KeyCode key = KeyNamed(Trimmed(line.substr(gap)));
        if (!action || key == KeyCode::None) return std::nullopt;
        const auto slot = static_cast<std::size_t>(*action);
        if (seen[slot]) return std::nullopt;
        seen[slot] = true;
        t.keys[slot] = key;
    }
    // Every action is there once (seven lines, none twice); no key twice.
    for (std::size_t i = 0; i < t.keys.size(); ++i)
        for (std::size_t j = i + 1; j < t.keys.size(); ++j)
            if (t.keys[i] == t.keys[j]) return std::nullopt;
    return t;
}

// Lines come out in enum order, whatever order a file that was read had. Each slot needs a real
// key, as None has an empty name and ParseRaceKeys would refuse the line.
std::vector<std::string> WriteRaceKeys(const RaceKeys& t) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < kRaceActionCount; ++i) {
        const auto a = static_cast<RaceAction>(i);
        lines.push_back(std::string(ActionName(a)) + " " + std::string(KeyName(t.of(a))));
    }
    return lines;
}

}  // namespace vorsti

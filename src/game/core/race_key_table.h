#pragma once
// The race keys as a table: the names of keys and actions, assigning a key
// to an action, and the keys file "/data/nappaimet.dat".
//
// The file holds one line per action, "<action> <key>", every action once,
// in any order, e.g. "launch Space". The key is the game's own name of the
// key (see KeyName), never a toolkit's number, so the file stays valid from
// version to version.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/record/keys_state.h"

namespace vorsti {

inline constexpr const char* kRaceKeysFile = "/data/nappaimet.dat";

// The name a key has in the file ("Space", "A", "F5"); empty for None.
std::string_view KeyName(KeyCode k);
// The key of a name in the file, or None.
KeyCode KeyNamed(std::string_view name);
// How the player sees a key ("Välilyönti", "Nuoli ylös", "A").
std::string_view KeyLabel(KeyCode k);

// The name an action has in the file ("launch").
std::string_view ActionName(RaceAction a);
// How the player sees an action ("Lähtö").
std::string_view ActionLabel(RaceAction a);

// The action a key does, if any.
std::optional<RaceAction> ActionOfKey(const RaceKeys& t, KeyCode k);

// Putting key `k` on action `a`: a key another action has is refused, and
// then nothing changes.
enum class Assigned { Done, Taken, NotAKey };
struct Assignment {
    Assigned result;
    RaceAction holder;  // the action that has the key, when Taken
};
Assignment AssignKey(RaceKeys& t, RaceAction a, KeyCode k);

// The keys of a file's lines, or nothing when the file is damaged: a line
// that is not an action and a key, an action missing or twice, a key twice
// or the wrong number of lines. Blank lines at the end do not count.
std::optional<RaceKeys> ParseRaceKeys(const std::vector<std::string>& lines);
std::vector<std::string> WriteRaceKeys(const RaceKeys& t);

}  // namespace vorsti

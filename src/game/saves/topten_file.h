#pragma once
// The top-ten file `Topten.dat` in the program folder: the ten names, then
// the ten scores, one a line, scrambled by the character-code shift.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "game/core/context.h"

namespace vorsti {

inline constexpr std::string_view kToptenFile = "/Topten.dat";

// A name longer than this in the file is cut: no name the game writes comes
// near it.
inline constexpr std::size_t kToptenNameLimit = 60;

// What a `Topten.dat` holds, and whether it was as the game writes it.
struct ToptenFile {
    std::array<std::string, 10> n;
    std::array<std::string, 10> p;
    // Short, long, a score that is no number, a name with control
    // characters: whatever could be read is kept, the rest is empty.
    bool damaged = false;
};

// The file's bytes into the table. Never fails: every line that is missing
// or cannot be used leaves its place empty.
ToptenFile ParseTopten(std::string_view bytes);
// The table as the file's bytes; any name comes back as it was.
std::string EncodeTopten(const ToptenState& t);

// What reading `Topten.dat` found.
enum class ToptenRead {
    Read,        // the table as the file holds it
    Missing,     // never stored yet: the table stays as it stands
    Unreadable,  // there but could not be read: the table stays as it stands
    Damaged,     // the table shows what could be read
};
// Reads `Topten.dat` into the table (`topten.n`, `topten.p`) without a word
// to the player: the screen says what went wrong its own way.
ToptenRead LoadTopten(Context& cx);
// The table into `Topten.dat`; whether it was written.
bool StoreTopten(const Folder& folder, const ToptenState& t);
// A name without control characters (which no name box lets in and the
// file cannot hold); true when something was taken out.
bool DropControls(std::string& name);

}  // namespace vorsti

#pragma once
// The two small settings files of the program folder.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vorsti {

inline constexpr const char* kMusicSettingsFile = "/data/musiikki.dat";
inline constexpr const char* kSpeedClassFile = "/data/mhz.dat";

// "/data/musiikki.dat": music on, sound effects on, switch to 800 x 600, one
// 0 or 1 per line (blanks around the digit allowed).
struct MusicSettings {
    // The values read, line by line; a line that is missing or holds no
    // 0 or 1 stays empty.
    std::array<std::optional<int>, 3> values;
    bool complete() const { return values[0] && values[1] && values[2]; }
};
MusicSettings ParseMusicSettings(const std::vector<std::string>& lines);
std::vector<std::string> WriteMusicSettings(int musiikit, int tehosteet, int reso);

// "/data/mhz.dat": the speed class 0 to 7 on its first line.
std::optional<int> ParseSpeedClass(const std::vector<std::string>& lines);
std::vector<std::string> WriteSpeedClass(int nopeus);

}  // namespace vorsti

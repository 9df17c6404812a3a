#pragma once
// The top-ten table as a file: the starting table and the bytes the game
// writes for a table.
#include <array>
#include <string>
#include <vector>

#include "game/core/merkkisiirto.h"
#include "game/record/game_record.h"

namespace vorsti::test {

using Ten = std::array<std::string, 10>;

inline const Ten kStartNames = ToptenState{}.n;
inline const Ten kStartScores = ToptenState{}.p;

// The file's bytes as the game writes them.
inline std::string FileOf(const Ten& names, const Ten& scores) {
    std::vector<std::string> lines(names.begin(), names.end());
    lines.insert(lines.end(), scores.begin(), scores.end());
    return ShiftUpLines(lines);
}

}  // namespace vorsti::test

#pragma once
// The top-ten table as a file: the starting table, the bytes the game
// writes for a table and the lines of a table of one name and one score.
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

// The first `count` lines of a file: ten of `name`, then `score`.
inline std::string Lines(int count, const std::string& name, const std::string& score) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back(i < 10 ? name : score);
    return ShiftUpLines(lines);
}

inline const Ten kAllA = {"A", "A", "A", "A", "A", "A", "A", "A", "A", "A"};
inline const Ten kAll7 = {"7", "7", "7", "7", "7", "7", "7", "7", "7", "7"};

}  // namespace vorsti::test

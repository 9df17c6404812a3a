#pragma once
// The saved game as its lines. A saved game is 144 fixed lines followed by
// seven counted lists, single-byte Western European text with CRLF line
// ends, scrambled by the character-code shift of game/core/merkkisiirto.h,
// which keeps any text exactly.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/record/game_record.h"
#include "game/saves/codes.h"

namespace vorsti {

inline constexpr int kFixedLines = 144;
inline constexpr int kSavedLists = 7;

// The items of the own car's list (see kOwnCarCode), in order.
enum OwnCarItem {
    kOwnCarPicture,  // the car's picture: "/<name>.bmp", "Picture35" or "Oma"
    kOwnCarEdited,   // "True" when it is the edited car on sale in `Oma`
    kOwnCarValue,    // `Oma`'s Tag, the value the car was put on sale at
    kOwnCarWeight,   // the editor's `Paino`
    kOwnCarDrive,    // the editor's `Veto`
    kOwnCarRatings,  // the editor's six ratings, `Moottori` to `Cooler`
    kOwnCarItems = kOwnCarRatings + 6,
    // What the car is beyond its picture, as the dealership knows it: its
    // vehicle key ("Picture38", "Oma") and the edited car's bought value.
    // A list without them leaves the car known by its picture alone.
    kOwnCarModel = kOwnCarItems,
    kOwnCarModelValue,
    kOwnCarItemsWithModel
};

// A saved game as its lines: the 144 fixed lines and the seven lists (`osat`,
// then the offer lists Combo1, 2, 4, 5, 7, 8), then, with the own-car code
// only, the own car's list.
// A short file holds only the first `linesRead` fixed lines and the first
// `listsRead` lists; opening leaves the values of the rest as they are.
struct SavedGame {
    std::vector<std::string> lines;
    std::array<std::vector<std::string>, kSavedLists> lists;
    std::vector<std::string> ownCar;
    int linesRead = kFixedLines;
    int listsRead = kSavedLists;
};
SavedGame SavedGameOf(const GameRecord& g);
// The file's bytes, and back. Reading takes what is there: missing lines read
// as empty, a list count that is no number or runs past the end takes the
// items there are. `damaged` tells whether anything was amiss.
std::string EncodeSavedGame(const SavedGame& s);
SavedGame DecodeSavedGame(std::string_view bytes, bool* damaged = nullptr);
// Only the first n lines (the preview).
std::vector<std::string> DecodeFirstLines(std::string_view bytes, std::size_t n);

// Where each fixed line comes from in the record and how its text reads
// back, for the saving here and the opening of the saves screen.
namespace saved_game {

// What a fixed line holds and how it is read back.
enum class Kind { Number, Text, Truth, WriteOnly };

struct Slot {
    int line;
    Kind kind;
    std::string* text = nullptr;
    bool* truth = nullptr;
    std::int32_t* i32 = nullptr;
    std::int16_t* i16 = nullptr;
    int* integer = nullptr;
    std::int64_t lo = 0, hi = 0;
};

// Every fixed line that is restored as it is, in line order. The car, the
// team name, the sticker, the six smaller trophies, the world-cup map and the
// difficulty have rules of their own.
std::vector<Slot> PlainSlots(GameRecord& g);
std::array<TaggedPicture*, 6> SmallTrophies(VorstiState& h);
std::array<TaggedPicture*, 6> WorldMap(MaailmaState& m);

// The texts of the lines.
std::string TruthText(bool b);
std::string Trim(std::string_view t);
std::optional<bool> ReadTruth(std::string_view t);
// A whole number, clamped into [lo, hi]; nothing when the text is none.
std::optional<std::int64_t> ReadWhole(std::string_view t, std::int64_t lo, std::int64_t hi);
// A number line: empty is "no value", anything else must be a code in range.
std::optional<int> ReadCode(std::string_view t, bool& bad);

}  // namespace saved_game

}  // namespace vorsti

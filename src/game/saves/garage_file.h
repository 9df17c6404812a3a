#pragma once
// The garage files: every car kept in the garage is a `.tal` file of its own
// in the garage folder, named after the car's garage name, one value a line.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/record/controls.h"

namespace vorsti {

inline constexpr std::string_view kGarageFolder = "\\Data\\Talli\\";
inline constexpr std::string_view kGarageExtension = ".tal";

// A vehicle's garage name (its file name) and the code its file holds.
struct GarageEntry {
    std::string_view key;  // the dealership picture ("Picture12", "Mopo", "Oma")
    std::string_view name;
    int code;
};

std::span<const GarageEntry> GarageEntries();
const GarageEntry* GarageEntryForKey(std::string_view key);
// The vehicle a code read from a file stands for; besides the codes of the
// table, 1 stands for `Mopo` and 68 for `Picture66`. Nothing for a code of
// no vehicle.
std::optional<std::string_view> VehicleForCode(std::int64_t code);

// A vehicle the dealership sells: every garage row but the edited car's.
bool IsVehicleKey(std::string_view key);
// Where the garage file of this name is, in the program folder.
std::string GaragePath(std::string_view fileName);

// Everything a garage file holds about one car, in the file's terms.
struct GarageCar {
    std::int32_t Hevosvoimat = 0;
    int code = 0;
    std::string Paino = "0";
    std::string Pytty = "0";
    // Moottori, Kansi, Nokka, Kaasari, Loota, Perä, Turbo, Cooler, Imusarja,
    // Pakosarja, Putkisto, Vanteet, Kumet, Alusta: the file's order.
    std::array<std::string, 14> fitted;
    std::int32_t Rengaskunto = 0;
    // tasapaino, venttiilit, avarrettu, laskettu, vauhtipyörä, kartaani,
    // sips, lukko, kori, kytkin, ahto: value and availability.
    CheckBox tasapaino, venttiilit, avarrettu, laskettu, vauhtipyörä, kartaani, sips, lukko, kori,
        kytkin, ahto;
    // Kept by their value alone.
    int rajoitin = 0, putsari = 0, männät = 0;
    bool Combo6Enabled = true;
    std::string maavara1 = "20";
    std::string maavara2 = "20";
    std::string bar = "0";
    int Bensa = 0;  // the fuel gauge's empty part, 0 (full) to the empty tank
    std::vector<std::string> osat;
    // Combo1, Combo2, Combo4, Combo5, Combo7, Combo8.
    std::array<std::vector<std::string>, 6> offers;
    // Kept in lines of their own after the lists, under the line
    // kGarageMoreLine, when there is something to keep; files without them
    // read as before:
    // the car's picture when it is not its model's own: a .bmp file of the
    // program folder ("/oma.bmp"), the edited car's body or one the player
    // loaded; empty = the model's own picture.
    std::string picture;
    // the edited car's value (`Oma`'s Tag when it was bought); empty = the
    // Tag of the edited car on sale when it is driven out.
    std::string OmaTag;
};

// The line that opens the lines a garage file holds beyond the lists.
inline constexpr std::string_view kGarageMoreLine = "Kuva ja arvo";

// The parts screen's offer lists the file keeps, in its order.
inline constexpr std::array<int, 6> kGarageOfferCombos = {1, 2, 4, 5, 7, 8};

// The lines of a car's garage file.
std::vector<std::string> GarageFileLines(const GarageCar& car);

struct GarageRead {
    GarageCar car;
    // False when the file was cut short or a value could not be read or was
    // out of what the game itself can write: what was missing keeps its
    // empty value, a value out of range is brought into it.
    bool whole = true;
};
// Reads a garage file's lines as far as they go. Nothing when line 2 names
// no vehicle: such a file holds no car that could be driven.
std::optional<GarageRead> ReadGarageFile(const std::vector<std::string>& lines);

}  // namespace vorsti

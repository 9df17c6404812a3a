/*
 * Translates between the numbers a saved game stores and the vehicle keys and logo pictures the
 * running game uses. Two constant tables hold the pairs, and the lookups in both directions walk
 * them from the top. The car table is not one to one, so going from code to key and back keeps the
 * vehicle but may change the number. `OwnCarPicture` answers a different question: whether a
 * picture can go under the own-car code instead of a dealership one.
 */
#include "game/saves/codes.h"

#include <array>
#include <cctype>

#include "game/saves/garage_file.h"
#include "game/saves/picture_names.h"

namespace vorsti {

namespace {

// Both tables use this row. In the sticker table `key` names a logo, not a vehicle, so "Picture39"
// is a car in one and a sticker in the other.
struct CodedCar {
    int code;
    std::string_view key;
};

// Car codes in code order; `Mopo` and `Picture66` have two codes each. The
// last is our own: the edited car and every other car without a code.
constexpr std::array<CodedCar, 108> kCarCodes = {{
    {1, "Mopo"},        {2, "Picture38"},    {3, "Picture39"},   {4, "Picture71"},
    {5, "Picture46"},   {6, "Picture47"},    {7, "Picture52"},   {8, "Picture61"},
    {9, "Picture94"},   {10, "Picture87"},   {11, "Picture91"},  {12, "Picture89"},
    {13, "Picture86"},  {14, "Picture1"},    {15, "Picture2"},   {16, "Picture3"},
    {17, "Picture4"},   {18, "Picture5"},    {19, "Picture6"},   {20, "Picture7"},
    {21, "Picture8"},   {22, "Picture9"},    {23, "Picture10"},  {24, "Picture11"},
    {25, "Picture12"},  {26, "Picture13"},   {27, "Picture14"},  {28, "Picture15"},
    {29, "Picture16"},  {30, "Picture17"},   {31, "Picture18"},  {32, "Picture19"},
    {33, "Picture20"},  {34, "Picture21"},   {35, "Picture22"},  {36, "Picture23"},
    {37, "Picture24"},  {38, "Picture25"},   {39, "Picture26"},  {40, "Picture27"},
    {41, "Picture28"},  {42, "Picture29"},   {43, "Picture30"},  {44, "Picture31"},
    {45, "Picture79"},  {46, "Picture33"},   {47, "Picture70"},  {48, "Picture36"},
    {49, "Picture68"},  {50, "Picture69"},   {51, "Picture76"},  {52, "Picture77"},
    {53, "Picture80"},  {54, "Picture66"},   {55, "Picture82"},  {56, "Picture90"},
    {57, "Picture92"},  {58, "Picture93"},   {59, "Picture64"},  {60, "Picture63"},
    {61, "Picture83"},  {62, "Picture84"},   {63, "Picture85"},  {64, "Picture32"},
    {65, "Picture34"},  {66, "Picture62"},   {67, "Picture65"},  {68, "Picture66"},
    {69, "Picture67"},  {70, "Picture72"},   {71, "Picture73"},  {72, "Picture74"},
    {73, "Picture75"},  {74, "Picture88"},   {75, "Picture40"},  {76, "Picture41"},
    {77, "Picture44"},  {78, "Picture45"},   {79, "Picture37"},  {80, "Picture43"},
    {81, "Picture60"},  {82, "Picture42"},   {83, "Picture50"},  {84, "Picture54"},
    {85, "Picture48"},  {86, "Picture53"},   {87, "Picture49"},  {88, "Picture55"},
    {89, "Picture78"},  {90, "Picture56"},   {91, "Picture51"},  {92, "Picture81"},
    {93, "Picture95"},  {94, "Picture57"},   {95, "Picture58"},  {96, "Picture59"},
    {97, "Murre"},      {98, "Traktori"},    {99, "Mopo"},       {100, "Mopoauto"},
    {103, "Picture96"}, {104, "Picture102"}, {105, "Picture99"}, {106, "Picture100"},
    {107, "Picture98"}, {108, "Picture101"}, {109, "Picture97"}, {kOwnCarCode, "Oma"},
}};
constexpr std::array<CodedCar, 26> kStickerCodes = {{
    {1, "Picture39"},  {2, "Picture40"},  {3, "Picture57"},  {4, "Picture44"},  {5, "Picture1"},
    {6, "Picture43"},  {7, "Picture60"},  {8, "Picture45"},  {9, "Picture42"},  {10, "Picture5"},
    {11, "Picture41"}, {12, "Picture37"}, {13, "Picture50"}, {14, "Picture51"}, {15, "Picture4"},
    {16, "Picture53"}, {17, "Picture54"}, {18, "Picture55"}, {19, "Picture59"}, {20, "Picture2"},
    {21, "Picture58"}, {22, "Picture56"}, {23, "Picture49"}, {24, "Picture48"}, {25, "Picture3"},
    {26, "yksi"},
}};

}  // namespace

bool OwnCarPicture(std::string_view picture) {
    if (picture == "Oma") return true;  // the edited car driven out of the garage with no body
    // A dealership vehicle qualifies only when the table has no code for it: `Picture35` gives
    // true, while `Picture1` has code 14 and gives false.
    if (IsVehicleKey(picture)) return !CarCode(picture);
    if (picture.size() < 2 || picture.front() != '/') return false;
    const std::string_view name = picture.substr(1);
    // Five characters is the shortest name with something before the ending, as in "a.bmp"; the
    // test also keeps `size() - 4` below from wrapping round.
    if (!SafePictureName(name) || name.size() < 5) return false;
    std::string ending(name.substr(name.size() - 4));
    // `tolower` is undefined for negative values, which a plain `char` can hold for bytes of
    // letters such as ä, hence the cast to unsigned first.
    for (char& c : ending) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ending == ".bmp";
}

std::optional<int> CarCode(std::string_view vehicleKey) {
    // The walk goes on after a match so that the highest code wins: `Mopo` is saved as 99, not 1,
    // and `Picture66` as 68, not 54.
    std::optional<int> last;
    for (const CodedCar& c : kCarCodes)
        if (c.key == vehicleKey) last = c.code;
    return last;
}

// Old and new codes of one vehicle both lead to it, so 54 and 68 give `Picture66`. The numbers 101
// and 102 have no row and give nothing.
std::optional<std::string_view> CarOfCode(int code) {
    for (const CodedCar& c : kCarCodes)
        if (c.code == code) return c.key;
    return std::nullopt;
}

std::optional<int> StickerCode(const Picture& tarra) {
    // The table holds no paths, so each row's path is built and compared whole:
    // "/kuvat/sponsorit/yksi.png" gives 26.
    if (tarra.empty()) return std::nullopt;
    for (const CodedCar& c : kStickerCodes)
        if (SponsorLogoPath(c.key) == tarra) return c.code;
    return std::nullopt;
}

std::optional<Picture> StickerOfCode(int code) {
    for (const CodedCar& c : kStickerCodes)
        if (c.code == code) return SponsorLogoPath(c.key);
    return std::nullopt;
}

std::string SponsorLogoPath(std::string_view control) {
    return "/kuvat/sponsorit/" + std::string(control) + ".png";
}

}  // namespace vorsti

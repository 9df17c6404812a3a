#pragma once
// The division opponents: for each class, the nine cars the named drivers
// race, with their base horsepower and gearing. The cups race them too.
#include <array>
#include <string_view>

namespace vorsti {

struct Opponent {
    std::string_view picture;  // dealership vehicle key
    int horsepower;
    int gearingTenths;  // 3.4 is 34
};

struct OpponentRow {
    std::string_view division;  // "5" ... "1", "Funny", "TopFuel"
    std::array<Opponent, 9> opponents;
};

// From the bottom class "5" up to "TopFuel".
const std::array<OpponentRow, 7>& OpponentTable();
// The row of a class, or nothing when the class is not one of the seven.
const OpponentRow* FindOpponentRow(std::string_view division);

}  // namespace vorsti

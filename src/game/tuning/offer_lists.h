#pragma once
// The parts a dealership vehicle can later be given: its six offer lists.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorsti {

struct VehicleOfferLists {
    std::vector<std::string> engines;       // Combo1
    std::vector<std::string> heads;         // Combo2
    std::vector<std::string> carburettors;  // Combo4
    std::vector<std::string> gearboxes;     // Combo5
    std::vector<std::string> turbos;        // Combo7
    std::vector<std::string> coolers;       // Combo8
};

// The six lists of a dealership vehicle by its key ("Picture42", "Mopo"...);
// nothing for a key the dealership does not have.
std::optional<VehicleOfferLists> OfferListsFor(std::string_view vehicleKey);

}  // namespace vorsti

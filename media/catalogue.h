// The game's names that the pack must draw: vehicles, hub menu buttons, sponsors, trophies.
#pragma once

namespace media {

enum class VehicleKind {
    Compact,
    Saloon,
    Estate,
    Coupe,
    Pickup,
    Van,
    Lorry,
    Sports,
    Funny,
    TopFuel,
    Motorbike,
    MopedCar,
    Mower,
    Tractor
};

// Holds bare pointers and frees nothing, so the texts in a row must live as long as the program,
// as string literals do.
struct Vehicle {
    const char* key;
    const char* name;
    int price;
    const char* shortName;
    VehicleKind kind;
};

// The length comes from the included rows. A row's position is the index that vehicleImage takes,
// so inserting or moving rows changes which vehicle an index means.
inline constexpr Vehicle kVehicles[] = {
#include "vehicle_table.inc"
};

struct MenuButton {
    const char* control;
    const char* normal;
    const char* lit;
};

inline constexpr MenuButton kMenu[] = {
#include "menu_table.inc"
};

struct Sponsor {
    int code;
    const char* control;
    const char* name;
};

inline constexpr Sponsor kSponsors[] = {
#include "sponsor_table.inc"
};

struct Trophy {
    const char* control;
    const char* tooltip;
};

inline constexpr Trophy kTrophies[] = {
#include "trophy_table.inc"
};

}  // namespace media

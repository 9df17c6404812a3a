#pragma once
// The dealership's vehicles: what each costs, weighs and comes with, when it
// is on offer and what the dealership pays for it back.
#include <span>
#include <string_view>

namespace vorsti {

// When a vehicle is on the dealership's floor.
enum class Offered {
    always,   // every year
    year,     // from `year` on
    SM,       // once the SM trophy is held at an opening
    TF,       // once the player races in the Top Fuel class at an opening
    MM,       // once the world-cup trophy is held at an opening
    L,        // once the game has been gone on with after completion
    SM_L,     // SM or L, whichever comes first
    PP_done,  // the small-car class trophy, or the completed game
    done,     // the completed game
    code,     // only through a hidden phrase
};

// The rear-axle kit: `kartaani` and `lukko` machining and the rear-axle list.
enum class RearKit {
    none,        // no rear-axle list, no rear-axle machining
    full,        // list and machining
    combo6Only,  // the list without the machining
};

struct Vehicle {
    std::string_view key;  // the picture's name on the dealership screen
    std::string_view name;
    int price;   // mk
    int weight;  // kg
    Offered offered;
    int year;  // for Offered::year
    // Parts fitted at purchase; empty = nothing in that slot.
    std::string_view Moottori, Kaasari, Loota, Kansi, Perä, Turbo, Pakosarja, Putkisto, Imusarja,
        Vanteet;
    RearKit rear;
    bool ahto;  // the wastegate job can be bought
    // What the dealership calls it and pays as a base when buying it back;
    // no entry (the motorbike) when `resaleName` is null.
    const char* resaleName;
    int resalePrice;

    bool hasResale() const { return resaleName != nullptr; }
};

// All 106 vehicles in catalogue order.
std::span<const Vehicle> Vehicles();
// The vehicle with this key, or null.
const Vehicle* FindVehicle(std::string_view key);

}  // namespace vorsti

// Turbochargers.
#include "game/tuning/part_catalogue.h"

namespace vorsti {

// BoostMaximum() matches these names as exact text, so a name changed only here would fall back to
// a boost maximum of 1.
std::span<const PlainPart> Turbos() {
    static constexpr PlainPart kTable[] = {
        {"Japanilainen pikkuturbo", 800, 400},
        {"Saksalainen turbo", 1000, 700},
        {"Katepillarin turbo", 1500, 1000},
        {"GM:n remmiahto", 2000, 1500},
        {"Garret 1", 3000, 2000},
        {"Twinturbo", 5000, 3500},
        {"Garretin twinturbo", 7000, 5000},
        {"Kisa TwinTurbo", 9000, 7000},
    };
    return kTable;
}

}  // namespace vorsti

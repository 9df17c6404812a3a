// Exhaust pipes.
#include "game/tuning/part_catalogue.h"

namespace vorsti {

// The double pipes follow the single ones, so prices dip between rows: "4.5´ Remus putkisto" costs
// 500 and "2.5´x2 Walker", at position 6, costs 450.
std::span<const PlainPart> ExhaustPipes() {
    static constexpr PlainPart kTable[] = {
        {"vakio putkisto", 100, 10},
        {"3´ Walker putkisto", 200, 50},
        {"3.5´ Martelius putkisto", 300, 100},
        {"4´ Simons putkisto", 400, 200},
        {"4.5´ Remus putkisto", 500, 300},
        {"2.5´x2 Walker", 450, 350},
        {"3´x2 Martelius", 550, 450},
        {"3.5´x2 Simons", 700, 500},
        {"4´x2 Remus", 900, 600},
    };
    return kTable;
}

}  // namespace vorsti

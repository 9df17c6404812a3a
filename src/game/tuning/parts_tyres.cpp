// Tyres with their life in races and the width of their marks.
#include "game/tuning/part_catalogue.h"

namespace vorsti {

// The standard tyre is at position 2, because "Elokuva Renkaat" comes first; that row is the only
// flat sale, and with base 0 it brings in nothing.
std::span<const TyrePart> Tyres() {
    // Up to the 255 width, a slick lasts one race less than the normal tyre of its size, such as
    // 15 against 16 for 145. Mark width goes in steps: 60 up to 145, 75 up to 205, 90 up to 255,
    // then 100.
    static constexpr TyrePart kTable[] = {
        {"Elokuva Renkaat", 10, 0, true, 8, 60},
        {"vakio kumet", 100, 5, false, 14, 60},
        {"145 Normaalikumet", 150, 20, false, 16, 60},
        {"145 Slicksikumet", 200, 50, false, 15, 60},
        {"165 Normaalikumet", 250, 80, false, 17, 75},
        {"165 Slicksikumet", 300, 100, false, 16, 75},
        {"185 Normaalikumet", 350, 150, false, 18, 75},
        {"185 Slicksikumet", 400, 200, false, 17, 75},
        {"205 Normaalikumet", 500, 300, false, 19, 75},
        {"205 Slicksikumet", 600, 400, false, 18, 75},
        {"225 Normaalikumet", 700, 500, false, 20, 90},
        {"225 Slicksikumet", 800, 600, false, 19, 90},
        {"255 Normaalikumet", 900, 700, false, 21, 90},
        {"255 Slicksikumet", 1000, 800, false, 20, 90},
        {"285 Slicksikumet", 1100, 900, false, 20, 100},
        {"285 Pehmeäseos", 1200, 1000, false, 19, 100},
        {"305 Slicksikumet", 1350, 1100, false, 21, 100},
        {"305 Pehmeäseos", 1500, 1200, false, 19, 100},
    };
    return kTable;
}

}  // namespace vorsti

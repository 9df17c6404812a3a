// Rims; the carbon rims are priced after the steel and alloy ones.
#include "game/tuning/part_catalogue.h"

namespace vorsti {

std::span<const PlainPart> Rims() {
    static constexpr PlainPart kTable[] = {
        {"12´-Peltivanteet", 100, 80},  {"13´-Peltivanteet", 200, 100},
        {"13´-Aluvanteet", 1000, 800},  {"14´-Peltivanteet", 300, 150},
        {"14´-Aluvanteet", 1100, 1000}, {"15´-Peltivanteet", 400, 200},
        {"15´-Aluvanteet", 1200, 1100}, {"16´-Aluvanteet", 1500, 1400},
        {"17´-Aluvanteet", 1800, 1700}, {"13´-Hiilikuitu", 2000, 1900},
        {"14´-Hiilikuitu", 2250, 2150}, {"15´-Hiilikuitu", 2500, 2400},
        {"16´-Hiilikuitu", 3000, 2900}, {"12´-Hiilikuitu", 4000, 3800},
    };
    return kTable;
}

}  // namespace vorsti

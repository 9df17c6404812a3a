// The fourteen part categories as the parts screen shows them.
#include "game/tuning/part_catalogue.h"

namespace vorsti {

// Rows must stay in category-number order with none missing, because CategoryInfo() takes row
// number - 1 without checking the category field.
std::span<const PartCategoryInfo> PartCategories() {
    // The combo number isn't always the category number: Pakosarja is category 9 but combo 11,
    // Putkisto 10 but combo 9, and Vanteet 11 but combo 10. Fitted labels can't be derived from
    // the slot name either, as Putkisto uses "putkip" and the capitals vary. The final flag is
    // true for engine, head, carburettor, gearbox, turbo and cooler.
    static constexpr PartCategoryInfo kTable[] = {
        {PartCategory::Moottori, "Moottori", 1, "Moottorit", "Moottorit", "Moottorip",
         "\\kuvat\\pikkumoottori.jpg", true},
        {PartCategory::Kansi, "Kansi", 2, "Kannet", "Kannet", "kansip", "\\kuvat\\pikkukansi.jpg",
         true},
        {PartCategory::Nokka, "Nokka", 3, "Nokka-akselit", "Nokka-akselit", "nokkap",
         "\\kuvat\\pikkunokka.jpg", false},
        {PartCategory::Kaasari, "Kaasari", 4, "Kaasuttimet", "Kaasuttimet", "kaasarip",
         "\\kuvat\\pikkukaasari.jpg", true},
        {PartCategory::Loota, "Loota", 5, "Vaihteistot", "Vaihdelaatikot", "lootap",
         "\\kuvat\\pikkuloota.jpg", true},
        {PartCategory::Perä, "Perä", 6, "Perät", "Perät", "Peräp", "\\kuvat\\pikkuperä.jpg", false},
        {PartCategory::Turbo, "Turbo", 7, "Turbot", "Turbot", "Turbop", "\\kuvat\\pikkuahdin.jpg",
         true},
        {PartCategory::Cooler, "Cooler", 8, "Coolerit", "Coolerit", "Coolerp",
         "\\kuvat\\pikkucooler.jpg", true},
        {PartCategory::Pakosarja, "Pakosarja", 11, "Pakosarjat", "Pakosarjat", "pakosarjap",
         "\\kuvat\\pikkupako.jpg", false},
        {PartCategory::Putkisto, "Putkisto", 9, "Putkistot", "Putkistot", "putkip",
         "\\kuvat\\pikkuputki.jpg", false},
        {PartCategory::Vanteet, "Vanteet", 10, "Vanteet", "Vanteet", "vanteetp",
         "\\kuvat\\pikkuvanne.jpg", false},
        {PartCategory::Kumet, "Kumet", 12, "Renkaat", "Renkaat", "kumetp", "\\kuvat\\pikkukumi.jpg",
         false},
        {PartCategory::Imusarja, "Imusarja", 13, "Imusarjat", "Imusarjat", "Imusarjap",
         "\\kuvat\\pikkuimu.jpg", false},
        {PartCategory::Alusta, "Alusta", 14, "Alustat", "Alusta", "Alustap",
         "\\kuvat\\pikkualusta.jpg", false},
    };
    // The span covers static storage, so references returned by CategoryInfo() remain valid.
    return kTable;
}

}  // namespace vorsti

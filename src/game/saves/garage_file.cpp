/*
 * Turns a car into the lines of its garage file and back, and looks vehicles up by key or by code
 * in one constant table. The format has no labels: a value is known only by its place, so
 * `GarageFileLines` and `ReadGarageFile` must go through the fields in exactly the same order.
 * Reading goes through a `LineReader`, which steps over the lines, replaces what it cannot use and
 * remembers in `whole` that it did so. Damage therefore does not stop a read, except for a vehicle
 * code that names nothing.
 */
#include "game/saves/garage_file.h"

#include <algorithm>
#include <limits>

#include "game/core/codepage.h"
#include "game/core/fuel_gauge.h"
#include "game/core/numbers.h"
#include "game/saves/picture_names.h"

namespace vorsti {

namespace {

// Every vehicle the dealership sells and the edited car.
constexpr GarageEntry kEntries[] = {
    {"Picture1", "Fiat Uno", 14},
    {"Picture2", "Mosse", 15},
    {"Picture3", "Kupla", 16},
    {"Picture4", "Saab", 17},
    {"Picture5", "Datsun", 18},
    {"Picture6", "Kadett", 19},
    {"Picture7", "Lada", 20},
    {"Picture8", "Mazda 323", 21},
    {"Picture9", "Mazda 626", 22},
    {"Picture10", "Golf", 23},
    {"Picture11", "Orion", 24},
    {"Picture12", "Volvo", 25},
    {"Picture13", "ChevyVan", 26},
    {"Picture14", "Escort", 27},
    {"Picture15", "Mersu", 28},
    {"Picture16", "HotRod", 29},
    {"Picture17", "Mercury", 30},
    {"Picture18", "Honda", 31},
    {"Picture19", "Manta", 32},
    {"Picture20", "Gsi Kadett", 33},
    {"Picture21", "Chevrolet", 34},
    {"Picture22", "Scania", 35},
    {"Picture23", "BMW", 36},
    {"Picture24", "Pontiac", 37},
    {"Picture25", "Mustang", 38},
    {"Picture26", "Peugeot", 39},
    {"Picture27", "BMW", 40},
    {"Picture28", "Porche", 41},
    {"Picture29", "Ferrari", 42},
    {"Picture30", "Audi", 43},
    {"Picture31", "Viper", 44},
    {"Picture32", "FunnyCar1", 64},
    {"Picture33", "Security", 46},
    {"Picture34", "FunnyCar2", 65},
    {"Picture35", "Rc Edition", 72},
    {"Picture36", "TopFuel2", 48},
    {"Picture37", "Ascona", 81},
    {"Picture38", "Mercedes Kompressor", 2},
    {"Picture39", "Celica Rally edition", 3},
    {"Picture40", "Fiat 127", 77},
    {"Picture41", "Pontiac Firebird", 78},
    {"Picture42", "Suzuki", 84},
    {"Picture43", "Caddy", 82},
    {"Picture44", "Escort MK1", 79},
    {"Picture45", "Chevy Coupe", 80},
    {"Picture46", "BMW 500 mallinen", 5},
    {"Picture47", "Mercedes A", 6},
    {"Picture48", "Rover", 87},
    {"Picture49", "MercuryCoupe", 89},
    {"Picture50", "Jeep", 85},
    {"Picture51", "MacLaren", 93},
    {"Picture52", "Porche avo", 7},
    {"Picture53", "StarChief", 88},
    {"Picture54", "Chevelle", 86},
    {"Picture55", "ElCamino", 90},
    {"Picture56", "PontiacGTO", 92},
    {"Picture57", "RCMitsu", 96},
    {"Picture58", "RCPeugeot", 97},
    {"Picture59", "RCSubaru", 98},
    {"Picture60", "Marina", 83},
    {"Picture61", "WV Bora", 8},
    {"Picture62", "FunnyCar3", 66},
    {"Picture63", "Volvo", 60},
    {"Picture64", "Mersu Sport", 59},
    {"Picture65", "FunnyCar4", 67},
    {"Picture66", "Dodge", 54},
    {"Picture67", "FunnyCar6", 69},
    {"Picture68", "TopFuel3", 49},
    {"Picture69", "TopFuel4", 50},
    {"Picture70", "TopFuel1", 47},
    {"Picture71", "Tippa Rellu", 4},
    {"Picture72", "FunnyCar7", 70},
    {"Picture73", "FunnyCar8", 71},
    {"Picture74", "Special Edition1", 73},
    {"Picture75", "Special Edition2", 74},
    {"Picture76", "Toyota Lava-auto", 51},
    {"Picture77", "Saab 9000", 52},
    {"Picture78", "PTCruiser", 91},
    {"Picture79", "Lamborghini", 45},
    {"Picture80", "Toyota Celica", 53},
    {"Picture81", "PeugeotLava", 94},
    {"Picture82", "Jetta", 55},
    {"Picture83", "Talbot", 61},
    {"Picture84", "Nismo", 62},
    {"Picture85", "Jaguar", 63},
    {"Picture86", "Alfa Romeo", 13},
    {"Picture87", "Ford Fiesta", 10},
    {"Picture88", "Special Edition3", 75},
    {"Picture89", "Mini", 12},
    {"Picture90", "Volvo Amazon", 56},
    {"Picture91", "Shelby GT-500", 11},
    {"Picture92", "Golf III", 57},
    {"Picture93", "Clio", 58},
    {"Picture94", "Skoda Octavia", 9},
    {"Picture95", "BmwE30", 95},
    {"Picture96", "Fiat600", 103},
    {"Picture97", "Peugeot205", 109},
    {"Picture98", "CorollaCamry", 107},
    {"Picture99", "Saab900", 105},
    {"Picture100", "Audi1800", 106},
    {"Picture101", "Camaro", 108},
    {"Picture102", "CorollaDX", 104},
    {"Mopo", "Moottoripyörä", 101},
    {"Mopoauto", "Mopoauto", 102},
    {"Murre", "Murray", 99},
    {"Traktori", "Traktori", 100},
    {"Oma", "Editoitu", 76},
};

std::string Text(std::string_view s) { return std::string(s); }

std::string Whole(std::int64_t v) { return FormatNumber(v); }
// These are the words `LineReader::flag` looks for, so the two must change together.
std::string Flag(bool b) { return b ? "True" : "False"; }

// Reads the lines of a file one after another; a line past the end reads
// as empty and marks the read as not whole.
class LineReader {
public:
    explicit LineReader(const std::vector<std::string>& lines) : lines_(lines) {}

    // Starts true and is only ever cleared, so one bad line anywhere marks the entire read.
    bool whole = true;

    // The other readers get their line here, so running out of lines is noticed in one place; an
    // empty line that does exist is fine.
    std::string text() {
        if (next_ >= lines_.size()) {
            whole = false;
            return {};
        }
        return lines_[next_++];
    }
    // A whole number within [lo, hi]; an unreadable one reads as `fallback`.
    std::int64_t number(std::int64_t lo, std::int64_t hi, std::int64_t fallback = 0) {
        // The line is used up even when it cannot be read, so the values after it stay in their
        // places.
        const std::string line = text();
        const auto v = ParseWhole(line);
        if (!v) {
            whole = false;
            return fallback;
        }
        if (*v < lo || *v > hi) {
            whole = false;
            // A value out of range goes to the nearer end, not to `fallback`: with the range 0 to
            // 1, a 7 reads as 1 and a -3 as 0.
            return std::clamp(*v, lo, hi);
        }
        return *v;
    }
    // A whole number within [lo, hi]; an empty line reads as nothing.
    std::optional<std::int64_t> optionalNumber(std::int64_t lo, std::int64_t hi) {
        const std::string line = text();
        // An empty line is a proper answer here and leaves `whole` alone, but a line past the end
        // has already cleared it in `text`.
        if (Trimmed(line).empty()) return std::nullopt;
        const auto v = ParseWhole(line);
        if (!v) {
            whole = false;
            return std::nullopt;
        }
        if (*v < lo || *v > hi) whole = false;
        return std::clamp(*v, lo, hi);
    }
    // Whether the next line is `line`; it is taken only when it is.
    bool take(std::string_view line) {
        // Only looks at the next line until it matches, and a miss does not clear `whole`. That is
        // what lets a file end without the optional part.
        if (next_ >= lines_.size() || lines_[next_] != line) return false;
        ++next_;
        return true;
    }
    // The range is that of the type, so the cast cannot change the value.
    std::int32_t number32() {
        return static_cast<std::int32_t>(number(std::numeric_limits<std::int32_t>::min(),
                                                std::numeric_limits<std::int32_t>::max()));
    }
    // A figure kept as the text of a display (a weight, a ride height, a
    // boost), shown the game's way. No figure of a car comes near a
    // thousand million; one beyond it is brought back to it.
    std::string figure() {
        constexpr double kLimit = 1e9;
        const std::string line = text();
        // The number is parsed and formatted again, so what reaches the car is text the game
        // itself would produce, not the raw line. An unreadable figure becomes "0".
        const auto v = ParseNumber(line);
        if (!v) {
            whole = false;
            return "0";
        }
        if (*v < -kLimit || *v > kLimit) {
            whole = false;
            return FormatNumber(std::clamp(*v, -kLimit, kLimit));
        }
        return FormatNumber(*v);
    }
    int value() { return static_cast<int>(number(0, 1)); }
    bool flag() {
        const std::string line = text();
        // Folding makes "TRUE" and "true" count as "True"; any other word reads as false and
        // clears `whole`.
        const auto folded = FoldedName(Trimmed(line));
        if (folded == U"true") return true;
        if (folded == U"false") return false;
        whole = false;
        return false;
    }
    // Two lines, value before availability, as the `box` helper in `GarageFileLines` writes them.
    CheckBox box() {
        CheckBox b;
        b.value = value();
        b.enabled = flag();
        return b;
    }
    // A count line and that many items; a count past the end of the file
    // takes what is there.
    std::vector<std::string> list() {
        // `left` still includes the count line, so at most `left - 1` items can follow. With 5
        // lines left, a count of 9 is cut to 4 and `whole` is cleared; a negative count reads as
        // 0.
        const std::size_t left = lines_.size() - std::min(next_, lines_.size());
        const auto n =
            static_cast<std::size_t>(number(0, static_cast<std::int64_t>(left > 0 ? left - 1 : 0)));
        std::vector<std::string> items;
        // `n` is already bounded by the lines at hand, so a huge count in a damaged file cannot
        // ask for huge memory.
        items.reserve(n);
        for (std::size_t i = 0; i < n; ++i) items.push_back(text());
        return items;
    }

private:
    static std::string_view Trimmed(std::string_view s) {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
        return s;
    }

    // Held by reference: the lines must outlive the reader.
    const std::vector<std::string>& lines_;
    // The next line to read. It stops at the end of `lines_` and never moves back.
    std::size_t next_ = 0;
};

}  // namespace

std::span<const GarageEntry> GarageEntries() { return kEntries; }

// The pointer leads into the constant table, so it stays valid for the whole run and nobody frees
// it. A key not in the table gives null.
const GarageEntry* GarageEntryForKey(std::string_view key) {
    for (const GarageEntry& e : kEntries)
        if (e.key == key) return &e;
    return nullptr;
}

bool IsVehicleKey(std::string_view key) { return key != "Oma" && GarageEntryForKey(key); }

// These are the garage files' own codes and do not match `CarCode` throughout: 99 is `Murre` here
// but `Mopo` in a saved game, and the edited car is 76 here but `kOwnCarCode` there.
std::optional<std::string_view> VehicleForCode(std::int64_t code) {
    // The table lists `Mopo` under 101 and `Picture66` under 54 and has no row for 1 or 68, so
    // these two are answered before the search.
    if (code == 1) return "Mopo";
    if (code == 68) return "Picture66";
    for (const GarageEntry& e : kEntries)
        if (e.code == code) return e.key;
    return std::nullopt;
}

std::string GaragePath(std::string_view fileName) { return Text(kGarageFolder) + Text(fileName); }

std::vector<std::string> GarageFileLines(const GarageCar& car) {
    std::vector<std::string> out;
    out.push_back(Whole(car.Hevosvoimat));
    out.push_back(Whole(car.code));
    out.push_back(car.Paino);
    out.push_back(car.Pytty);
    for (const std::string& slot : car.fitted) out.push_back(slot);
    out.push_back(Whole(car.Rengaskunto));
    const auto box = [&](const CheckBox& b) {
        out.push_back(Whole(b.value));
        out.push_back(Flag(b.enabled));
    };
    box(car.tasapaino);
    box(car.venttiilit);
    box(car.avarrettu);
    box(car.laskettu);
    box(car.vauhtipyörä);
    box(car.kartaani);
    box(car.sips);
    out.push_back(Whole(car.rajoitin));
    box(car.lukko);
    box(car.kori);
    box(car.kytkin);
    out.push_back(Whole(car.putsari));
    out.push_back(Whole(car.männät));
    box(car.ahto);
    out.push_back(Flag(car.Combo6Enabled));
    out.push_back(car.maavara1);
    out.push_back(car.maavara2);
    out.push_back(car.bar);
    out.push_back(Whole(car.Bensa));
    // The count goes first because an item may be any text, even an empty line, so no end mark
    // could be told from an item.
    const auto list = [&](const std::vector<std::string>& items) {
        out.push_back(Whole(static_cast<std::int64_t>(items.size())));
        out.insert(out.end(), items.begin(), items.end());
    };
    list(car.osat);
    for (const auto& offers : car.offers) list(offers);
    // Only a car with something more to keep gets the lines: any other file
    // stays as the game has always written it.
    if (!car.picture.empty() || !car.OmaTag.empty()) {
        // Both lines follow the marker even when one is empty, since the reader tells them apart
        // by order alone.
        out.emplace_back(kGarageMoreLine);
        out.push_back(car.picture);
        out.push_back(car.OmaTag);
    }
    return out;
}

// Works on `r.car` directly, so values already read are kept however the rest turns out.
std::optional<GarageRead> ReadGarageFile(const std::vector<std::string>& lines) {
    LineReader in(lines);
    GarageRead r;
    GarageCar& car = r.car;
    car.Hevosvoimat = in.number32();
    // Taken as plain text because `number` would pull a bad code into range and so turn the car
    // into another vehicle.
    const std::string codeLine = in.text();
    const auto code = ParseWhole(codeLine);
    if (!code || !VehicleForCode(*code)) return std::nullopt;
    // The code is kept as the file had it: a file with 68 gives a car with 68, not 54, and writing
    // it again keeps the 68.
    car.code = static_cast<int>(*code);
    car.Paino = in.figure();
    car.Pytty = in.figure();
    for (std::string& slot : car.fitted) slot = in.text();
    car.Rengaskunto = in.number32();
    car.tasapaino = in.box();
    car.venttiilit = in.box();
    car.avarrettu = in.box();
    car.laskettu = in.box();
    car.vauhtipyörä = in.box();
    car.kartaani = in.box();
    car.sips = in.box();
    car.rajoitin = in.value();
    car.lukko = in.box();
    car.kori = in.box();
    car.kytkin = in.box();
    car.putsari = in.value();
    car.männät = in.value();
    car.ahto = in.box();
    car.Combo6Enabled = in.flag();
    car.maavara1 = in.figure();
    car.maavara2 = in.figure();
    car.bar = in.figure();
    // A race's last tick leaves the gauge past the empty mark: that is the
    // game's own value, kept as it is (the refill is priced from it). A gauge
    // no race could leave is an empty tank, never a bill for a sea of fuel.
    car.Bensa = static_cast<int>(in.number(std::numeric_limits<std::int32_t>::min(),
                                           std::numeric_limits<std::int32_t>::max(), kEmptyTank));
    // The reading above limits the value only to what an `int` holds. A negative gauge would mean
    // more than a full tank, as 0 is full, so it becomes an empty tank like one past the limit.
    if (car.Bensa < 0 || car.Bensa > kGaugeLimit) {
        in.whole = false;
        car.Bensa = kEmptyTank;
    }
    // Each list starts where the one before it ended, so a wrong count that still fits the file
    // shifts the later lists too.
    car.osat = in.list();
    for (auto& offers : car.offers) offers = in.list();
    // A file that ends after the lists is complete: `picture` and `OmaTag` stay empty and `whole`
    // is untouched.
    if (in.take(kGarageMoreLine)) {
        car.picture = in.text();
        // An empty line means the model's own picture and is no error. A name that fails the check
        // is dropped, and the car goes on with its model's picture.
        if (!car.picture.empty() && !PlayersPicture(car.picture)) {
            in.whole = false;
            car.picture.clear();
        }
        // An empty line leaves `OmaTag` empty, which means not known, and is different from a
        // value of 0. A negative value is brought up to "0".
        if (const auto value = in.optionalNumber(0, std::numeric_limits<std::int32_t>::max()))
            car.OmaTag = Whole(*value);
    }
    // Copied last, since any of the reads above may still clear it.
    r.whole = in.whole;
    return r;
}

}  // namespace vorsti

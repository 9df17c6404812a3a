// A garage file, read as driving a car out reads it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "game/core/codepage.h"
#include "game/core/folder.h"
#include "game/core/fuel_gauge.h"
#include "game/saves/garage_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    auto lines = vorsti::SplitLines(bytes);
    for (auto& l : lines) l = vorsti::Cp1252ToUtf8(l);
    const auto read = vorsti::ReadGarageFile(lines);
    if (!read) return 0;
    const vorsti::GarageCar& car = read->car;
    FUZZ_CHECK(vorsti::VehicleForCode(car.code).has_value());
    FUZZ_CHECK(car.Bensa >= 0 && car.Bensa <= vorsti::kGaugeLimit);
    // A picture kept with the car never leads out of the program folder.
    FUZZ_CHECK(car.picture.empty() ||
               (car.picture[0] == '/' && vorsti::IsPlainFileName(car.picture.substr(1))));
    for (int v : {car.rajoitin, car.putsari, car.männät, car.tasapaino.value, car.ahto.value})
        FUZZ_CHECK(v == 0 || v == 1);
    std::size_t items = car.osat.size();
    for (const auto& offers : car.offers) items += offers.size();
    FUZZ_CHECK(items <= lines.size());
    // What was read writes a whole file that reads back the same.
    const auto written = vorsti::GarageFileLines(car);
    const auto again = vorsti::ReadGarageFile(written);
    FUZZ_CHECK(again && again->whole);
    FUZZ_CHECK(vorsti::GarageFileLines(again->car) == written);
    return 0;
}

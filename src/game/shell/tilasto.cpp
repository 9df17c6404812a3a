// The driver's statistics panel.
#include "game/shell/tilasto.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "game/saves/statistics_file.h"

namespace vorsti {

// Negative times count as 0, and the clamp comes before the rounding. Adding 5 before dividing by
// 10 rounds halves up to hundredths: 12345 becomes 1235 and then "12,35", while 9995 carries over
// to "10,00".
std::string MillisecondsText(std::int64_t ms) {
    const std::int64_t hundredths = (std::max<std::int64_t>(ms, 0) + 5) / 10;
    char text[32];
    std::snprintf(text, sizeof text, "%lld,%02lld", static_cast<long long>(hundredths / 100),
                  static_cast<long long>(hundredths % 100));
    return text;
}

// Rewrites the panel's texts from `s` alone and leaves `visible` untouched, so opening and
// resetting can share it.
void ShowStatistics(TilastoState& t, const DriverStatistics& s) {
    // "quarter mile / 1000 m", a race without a measured start as "-".
    t.parasReaktio.clear();
    t.keskiReaktio.clear();
    for (std::size_t k = 0; k < kStarts; ++k) {
        const Reactions& re = s.reactions[k];
        const std::string between = k == 0 ? "" : " / ";
        // A count of 0 has to leave the loop here, because the average below divides by it.
        if (re.count <= 0) {
            t.parasReaktio += between + "-";
            t.keskiReaktio += between + "-";
            continue;
        }
        // Rounded to the nearest without adding to a sum that may be at the top.
        std::int64_t average = re.sum / re.count;
        // A sum of 7 over 2 starts gives 3 with remainder 1, and 2 * 1 >= 2 lifts it to 4.
        if (2 * (re.sum % re.count) >= re.count) ++average;
        t.parasReaktio += between + MillisecondsText(re.best) + " s";
        t.keskiReaktio += between + MillisecondsText(average) + " s";
    }
    t.varaslähdöt = std::to_string(s.falseStarts);
    for (std::size_t k = 0; k < kRaceKinds; ++k)
        t.tulokset[k] =
            std::to_string(s.results[k].wins) + " / " + std::to_string(s.results[k].losses);
    t.ajat.clear();
    auto time = [](const std::map<std::string, std::int32_t>& m, const std::string& car) {
        const auto it = m.find(car);
        return it == m.end() ? std::string("-") : MillisecondsText(it->second) + " s";
    };
    // The map serves as a sorted set: a car found in both tables gets one line, and a car with
    // only a quarter-mile time reads like "X: 12,35 s / -".
    std::map<std::string, bool> cars;
    for (const auto& entry : s.bestQuarterMile) cars[entry.first] = true;
    for (const auto& entry : s.bestThousand) cars[entry.first] = true;
    for (const auto& entry : cars)
        t.ajat.push_back(entry.first + ": " + time(s.bestQuarterMile, entry.first) + " / " +
                         time(s.bestThousand, entry.first));
}

void OpenTilasto(Context& cx) {
    bool damaged = false;
    // The file is read afresh on each opening, and the panel is filled and shown before any
    // message about damage.
    const DriverStatistics s = LoadStatistics(cx.folder, &damaged);
    ShowStatistics(cx.g.Tilasto, s);
    cx.g.Tilasto.visible = true;
    if (damaged) cx.host.message(std::string(kStatisticsDamaged));
}

void CloseTilasto(Context& cx) { cx.g.Tilasto.visible = false; }

void ResetTilasto(Context& cx) {
    if (!cx.g.Tilasto.visible) return;
    if (cx.host.message(std::string(kResetQuestion), std::string(kResetTitle), Buttons::YesNo,
                        Icon::Question) != Answer::Yes)
        return;
    // The file is replaced before the panel is redrawn, so after a failed write the old figures
    // stay on show.
    if (!StoreStatistics(cx.folder, DriverStatistics{})) {
        cx.host.message(std::string(kResetFailed));
        return;
    }
    ShowStatistics(cx.g.Tilasto, DriverStatistics{});
}

}  // namespace vorsti

// Closing a 1000 m race: the series bookkeeping over its levels and the next
// opponent.
#include <algorithm>
#include <array>
#include <string>

#include "game/core/numbers.h"
#include "game/core/sound.h"
#include "game/money/money.h"
#include "game/racing/pitka.h"
#include "game/racing/pitka_texts.h"
#include "game/racing/race_statistics.h"
#include "game/racing/race_support.h"
#include "game/racing/season.h"
#include "game/racing/veikkaus.h"
#include "game/saves/autosave.h"

namespace vorsti {

using namespace thousand_texts;

namespace {

constexpr int kSeasonRaces = 10;

// How many points each opponent can draw per race: Int(c·Rnd) for opponent
// k = 1 to 9.
constexpr std::array<double, 9> kPointScale = {1.8, 1.9, 1.95, 2, 2, 2.02, 2.06, 2.1, 2.15};

// The series levels run from "5" at the bottom to "0" at the top; a level
// the game does not know counts as the bottom.
int LevelNumber(const std::string& level) {
    for (int n = 0; n <= 5; ++n)
        if (level == std::to_string(n)) return n;
    return 5;
}

bool Top(const GameRecord& g) {
    for (int k = 1; k <= 9; ++k)
        if (g.Tuhatpisteet[0] <= g.Tuhatpisteet[k]) return false;
    return true;
}

bool Bottom(const GameRecord& g) {
    for (int k = 1; k <= 9; ++k)
        if (g.Tuhatpisteet[0] >= g.Tuhatpisteet[k]) return false;
    return true;
}

void SeasonEnd(Context& cx) {
    GameRecord& g = cx.g;
    const int level = LevelNumber(g.Tuhatsarja);
    auto say = [&](std::string_view text) { cx.host.message(std::string(text)); };
    if (level == 0 && Top(g)) {
        say(kChampion);
        Earn(g, 5000);
        g.Pisteet += 10;
        g.Vorsti.kirja.emplace_back(kLogChampion);
        g.Vorsti.tpokaali.set(true, "1");
    } else if (Top(g)) {
        say(kPromoted);
        Earn(g, 2000);
        g.Pisteet += 10;
        g.Tuhatsarja = std::to_string(level - 1);
    } else if (level == 5 && Bottom(g)) {
        say(kLastInFive);
        g.Pisteet -= 30;
    } else if (Bottom(g)) {
        say(kRelegated);
        g.Pisteet -= 12;
        // The sponsor and the fuel contract are lost with the place.
        // assign(1, '0'): GCC 12 misreads the inlined copy of a literal here
        // as an overlapping one (-Wrestrict).
        g.Vorsti.Sponsori.assign(1, '0');
        g.Vorsti.tarra.clear();
        g.spon.Bensasopimus = true;
        g.Tuhatsarja = std::to_string(level + 1);
    } else {
        say(kStayed);
        Earn(g, 500);
        g.Pisteet -= 1;
    }
    g.Vorsti.kirja.push_back(std::string(kLogLevel) + g.Tuhatsarja);
    g.Tuhatpisteet.fill(0);
    const LevelNames* set = &kLevelNames.back();
    for (const LevelNames& n : kLevelNames)
        if (n.level == g.Tuhatsarja) set = &n;
    for (std::size_t k = 0; k < g.Tuhatvastustajat.size(); ++k)
        g.Tuhatvastustajat[k] = std::string(set->names[k]);
}

}  // namespace

void CloseThousand(Context& cx) {
    GameRecord& g = cx.g;
    // The driver's statistics take the result while it is still up.
    StatisticsAtThousandClose(cx);
    PitkäState& p = g.pitkä;
    race::Click(cx);
    p.Timer1.stop();
    p.Timer2.stop();
    p.Tulos = false;

    // A handed-in coupon is settled now, as after a quarter mile.
    CouponAtRaceClose(cx);

    g.Vorsti.visible = true;
    p.visible = false;

    // The game is saved silently under "AutoSave" after every race.
    AutoSave(cx);

    ThousandSeriesStep(cx);
    ChooseNextThousandOpponent(cx);
}

void ThousandSeriesStep(Context& cx) {
    GameRecord& g = cx.g;
    const int run = kSeasonRaces - g.Tuhatajoja;
    for (int k = 1; k <= 9; ++k) {
        auto& points = g.Tuhatpisteet[k];
        points = static_cast<std::int16_t>(points + Int(kPointScale[k - 1] * cx.random.rnd()));
        if (points > run) points = static_cast<std::int16_t>(run);
    }
    if (g.Tuhatajoja <= 0) {
        g.Tuhatajoja = kSeasonRaces;
        SeasonEnd(cx);
    }
}

void ChooseNextThousandOpponent(Context& cx) {
    GameRecord& g = cx.g;
    PitkäState& p = g.pitkä;
    const int k = std::clamp(static_cast<int>(Int(9 * cx.random.rnd())) + 1, 1, 9);
    // Level "5" (and a level the game does not know) races the cars of "4".
    const ThousandRow* row = &kOpponentRows.front();
    for (const ThousandRow& r : kOpponentRows)
        if (r.level == g.Tuhatsarja) row = &r;
    const ThousandOpponent& o = row->opponents[k - 1];
    const int taso = OpponentLevel(g);
    p.vastus = Picture(o.picture);
    p.hp2 = FormatNumber(static_cast<std::int64_t>(o.horsepower) + g.Sarjapisteet[k] + 5 * taso);
    p.hp2Tag = race::Text(o.gearing + taso);
}

}  // namespace vorsti

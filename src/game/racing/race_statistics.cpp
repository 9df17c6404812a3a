// The race closes' part in the driver's statistics: the result read off the
// race screens, folded into the file.
#include "game/racing/race_statistics.h"

#include <cmath>
#include <limits>

#include "game/cars/car_model.h"
#include "game/racing/cup.h"
#include "game/racing/osa.h"
#include "game/racing/pitka_texts.h"
#include "game/racing/quarter_mile.h"
#include "game/racing/race_support.h"
#include "game/saves/statistics_file.h"

namespace vorsti {

namespace {

constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
// Longer car names are cut (at a whole character).
constexpr std::size_t kMaxCarName = 60;

// Seconds shown on a race screen to whole milliseconds, within range.
std::int32_t Milliseconds(double seconds) {
    if (!(seconds > 0)) return 0;
    const double ms = std::round(seconds * 1000);
    return ms >= kMax32 ? kMax32 : static_cast<std::int32_t>(ms);
}

bool ControlCharacter(unsigned char c) { return c < 0x20 || c == 0x7F; }

RaceKind KindOfCup(const std::string& caption) {
    if (caption == kChampionsCupCaption) return RaceKind::ChampionsCup;
    if (ClassOfCaption(caption) != 0) return RaceKind::ClassCompetition;
    return RaceKind::WorldCup;
}

}  // namespace

std::string CarName(const GameRecord& g) {
    std::string name = CarNameOfPicture(g.Vorsti.Auto);
    for (char& c : name)
        if (ControlCharacter(static_cast<unsigned char>(c))) c = ' ';
    if (name.size() > kMaxCarName) {
        std::size_t cut = kMaxCarName;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
        name.resize(cut);
    }
    return name.empty() ? "?" : name;
}

RaceResult QuarterMileResult(const GameRecord& g) {
    const TieState& t = g.tie;
    RaceResult r;
    r.car = CarName(g);
    if (g.cup.visible) {
        // As the bracket judges a heat: ahead goes on, behind drops out, level
        // races the heat again.
        r.kind = KindOfCup(g.cup.Caption);
        r.outcome = t.sinäBox.Top > t.vastusBox.Top   ? RaceResult::Outcome::Won
                    : t.sinäBox.Top < t.vastusBox.Top ? RaceResult::Outcome::Lost
                                                      : RaceResult::Outcome::Undecided;
    } else {
        // As the hub counts it: at the line the positions decide (a tie is a
        // loss), and the opponent's false start is a win; every other end is
        // neither.
        r.kind = RaceKind::Division;
        if (t.sinäBox.Top > kFinishLine)
            r.outcome = t.sinäBox.Top > t.vastusBox.Top ? RaceResult::Outcome::Won
                                                        : RaceResult::Outcome::Lost;
        else if (t.Voittaja == "Vastustaja otti varaslähdön")
            r.outcome = RaceResult::Outcome::Won;
        else
            r.outcome = RaceResult::Outcome::Undecided;
    }
    r.falseStart = t.Voittaja == "Varaslähtö";
    // Past the line the car launched in this race and ran it through.
    if (t.sinäBox.Top > kFinishLine) {
        r.reaction = Milliseconds(race::Num(t.Reaktio));
        if (t.Loppuaika != "?" && race::Num(t.Loppuaika) > 0)
            r.time = Milliseconds(race::Num(t.Loppuaika));
    }
    return r;
}

RaceResult ThousandResult(const GameRecord& g) {
    const PitkäState& p = g.pitkä;
    RaceResult r;
    r.car = CarName(g);
    r.kind = RaceKind::Thousand;
    r.falseStart = p.Voittaja == thousand_texts::kFalseStart;
    // Given up ("Keskeytys!"), abandoned or a false start: neither.
    const bool atTheLine = p.VoittajaGreen || p.Voittaja == "Hävisit kilpailun!";
    r.outcome = p.VoittajaGreen ? RaceResult::Outcome::Won
                : atTheLine     ? RaceResult::Outcome::Lost
                                : RaceResult::Outcome::Undecided;
    if (atTheLine) {
        r.reaction = Milliseconds(race::Num(p.Reaktio));
        if (p.Loppuaika != "?" && race::Num(p.Loppuaika) > 0)
            r.time = Milliseconds(race::Num(p.Loppuaika));
    }
    return r;
}

void StatisticsAtQuarterMileClose(Context& cx) {
    if (!cx.g.tie.Tulos) return;
    StatisticsQuietly([&] { FoldIntoStatistics(cx.folder, QuarterMileResult(cx.g)); });
}

void StatisticsAtThousandClose(Context& cx) {
    if (!cx.g.pitkä.Tulos) return;
    StatisticsQuietly([&] { FoldIntoStatistics(cx.folder, ThousandResult(cx.g)); });
}

}  // namespace vorsti

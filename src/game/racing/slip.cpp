// The time slip: the trace the ticks fill, and the slip read off it.
#include "game/racing/slip.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/core/numbers.h"
#include "game/racing/race_support.h"

namespace vorsti {

using race::CupRace;
using race::Num;

namespace {

// The quarter mile's finish: `sinä` passing this Top.
constexpr double kFinishTop = 8500;

// A figure with a decimal comma, as the game writes figures.
std::string Decimal(double x, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
    std::string s = buf;
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

std::string Seconds(std::optional<double> s) { return s ? Decimal(*s, 3) + " s" : "-"; }
std::string Kmh(std::optional<double> v) { return v ? Decimal(*v, 1) + " km/h" : "-"; }

// The first tick at or past `distance`, with the one before it; the line
// itself counts as reached only for distance 0.
std::optional<std::pair<const SlipPoint*, const SlipPoint*>> Around(const SlipLane& lane,
                                                                    double distance) {
    if (!lane.started || lane.points.empty()) return std::nullopt;
    const std::vector<SlipPoint>& p = lane.points;
    if (p.front().distance >= distance) return std::make_pair(&p.front(), &p.front());
    for (std::size_t i = 1; i < p.size(); ++i)
        if (p[i].distance >= distance) return std::make_pair(&p[i - 1], &p[i]);
    return std::nullopt;
}

// Where between the two points the mark lies, 0 to 1. The earlier point is
// short of the mark and the later one at or past it, so their distances
// differ whenever they are two points.
double Share(const SlipPoint& a, const SlipPoint& b, double distance) {
    if (&a == &b || b.distance <= a.distance) return 0;
    return std::clamp((distance - a.distance) / (b.distance - a.distance), 0.0, 1.0);
}

struct Mark {
    const char* caption;
    double distance;
    bool speed;
};

constexpr Mark kQuarterMileMarks[] = {
    {"60 ft", 60, false},
    {"330 ft", 330, false},
    {"1/8 mailin aika", 660, false},
    {"1/8 mailin nopeus", 660, true},
    {"1000 ft", 1000, false},
    {"1/4 mailin aika", 1320, false},
    {"1/4 mailin nopeus", 1320, true},
};
constexpr Mark kThousandMarks[] = {
    {"100 m", 100, false},       {"200 m", 200, false},        {"500 m aika", 500, false},
    {"500 m nopeus", 500, true}, {"1000 m aika", 1000, false}, {"1000 m nopeus", 1000, true},
};

std::string Reaction(const SlipLane& lane) {
    if (lane.falseStart) return "Punainen valo";
    if (!lane.started) return "-";
    return Decimal(lane.reaction, 3) + " s";
}

// The lane's speed over distance, cut at the finish.
std::vector<std::pair<double, double>> Curve(const SlipLane& lane, double finish) {
    std::vector<std::pair<double, double>> out;
    if (!lane.started) return out;
    for (std::size_t i = 0; i < lane.points.size(); ++i) {
        const SlipPoint& p = lane.points[i];
        if (p.distance >= finish && i > 0) {
            const SlipPoint& a = lane.points[i - 1];
            const double k = Share(a, p, finish);
            out.emplace_back(finish, a.kmh + k * (p.kmh - a.kmh));
            break;
        }
        out.emplace_back(std::max(p.distance, 0.0), p.kmh);
    }
    return out;
}

// The player's opponent in the running heat of the bracket: the player sits
// first in the heat's column, the opponent right after.
std::string BracketOpponent(const GameRecord& g) {
    constexpr int kPlayerSlot[5] = {0, 1, 17, 25, 29};
    const std::int64_t heat = Int(Num(g.cup.ajo));
    if (heat < 1 || heat > 4) return {};
    return g.cup.Label[static_cast<std::size_t>(kPlayerSlot[heat])];
}

std::string OrDefault(std::string name, const char* fallback) {
    return name.empty() ? std::string(fallback) : name;
}

}  // namespace

void StartLane(SlipLane& lane, double reaction) {
    lane.started = true;
    lane.reaction = reaction;
    lane.points.assign(1, SlipPoint{});
}

void AddTick(SlipLane& lane, double distance, double kmh) {
    if (!lane.started) return;
    const double last = lane.points.empty() ? 0 : lane.points.back().seconds;
    lane.points.push_back({last + kSlipSecondsPerTick, distance, kmh});
}

double ReactionAfterLaunch(const SlipLane& player) {
    const std::size_t ticks = player.points.empty() ? 0 : player.points.size() - 1;
    const double before = ticks > 0 ? static_cast<double>(ticks - 1) : 0.0;
    return player.reaction + kSlipSecondsPerTick * before;
}

double QuarterMileFeet(double top) { return top * kQuarterMileFeet / kFinishTop; }

double QuarterMileKmh(int speed) {
    // The same steps as the race's top speed: the faster, the less each
    // twip counts.
    double factor = 0.2;
    if (speed <= 100)
        factor = 1.0;
    else if (speed <= 200)
        factor = 0.8;
    else if (speed <= 300)
        factor = 0.6;
    else if (speed <= 400)
        factor = 0.4;
    else if (speed <= 500)
        factor = 0.3;
    return static_cast<double>(Int(speed * factor));
}

void SlipQuarterMileLaunch(TieState& t, int lähtölaskuri) {
    StartLane(t.slip.player, 0.01 * lähtölaskuri);
}

void SlipQuarterMileOpponentEarly(TieState& t, int lähtölaskuri, int vastusvauhti) {
    SlipLane& o = t.slip.opponent;
    if (!o.started) StartLane(o, 0.01 * lähtölaskuri);
    AddTick(o, QuarterMileFeet(t.vastusBox.Top), QuarterMileKmh(vastusvauhti));
}

void SlipQuarterMileTick(TieState& t, int omavauhti, int vastusvauhti, bool opponentMoved) {
    SlipState& s = t.slip;
    AddTick(s.player, QuarterMileFeet(t.sinäBox.Top), QuarterMileKmh(omavauhti));
    if (!opponentMoved) return;
    if (!s.opponent.started) StartLane(s.opponent, ReactionAfterLaunch(s.player));
    AddTick(s.opponent, QuarterMileFeet(t.vastusBox.Top), QuarterMileKmh(vastusvauhti));
}

double ThousandKmh(double v) {
    // The same steps as the race's top speed.
    double factor = 0.7;
    if (v > 1000)
        factor = 0.3;
    else if (v > 600)
        factor = 0.4;
    else if (v > 400)
        factor = 0.5;
    else if (v > 250)
        factor = 0.6;
    return static_cast<double>(Int(factor * v));
}

double ThousandOpponentMetres(const PitkäState& p) {
    const double run = kThousandMetres - static_cast<double>(p.matka);
    return run + (p.vastusBox.Top - p.sinäBox.Top) / kThousandTwipsPerMetre;
}

void SlipThousandLaunch(PitkäState& p) { StartLane(p.slip.player, 0.1 * Num(p.Loppuaika)); }

void SlipThousandOpponentEarly(PitkäState& p) {
    SlipLane& o = p.slip.opponent;
    // The tick that moved it was counted already: it left when that tick began.
    if (!o.started) StartLane(o, std::max(0.0, 0.1 * (Num(p.Loppuaika) - 1)));
    AddTick(o, ThousandOpponentMetres(p), ThousandKmh(p.vauhti2));
}

void SlipThousandTick(PitkäState& p) {
    SlipState& s = p.slip;
    AddTick(s.player, kThousandMetres - static_cast<double>(p.matka), ThousandKmh(p.vauhti1));
    if (!s.opponent.started) StartLane(s.opponent, ReactionAfterLaunch(s.player));
    AddTick(s.opponent, ThousandOpponentMetres(p), ThousandKmh(p.vauhti2));
}

std::optional<double> TimeAt(const SlipLane& lane, double distance) {
    const auto around = Around(lane, distance);
    if (!around) return std::nullopt;
    const auto [a, b] = *around;
    return a->seconds + Share(*a, *b, distance) * (b->seconds - a->seconds);
}

std::optional<double> SpeedAt(const SlipLane& lane, double distance) {
    const auto around = Around(lane, distance);
    if (!around) return std::nullopt;
    const auto [a, b] = *around;
    return a->kmh + Share(*a, *b, distance) * (b->kmh - a->kmh);
}

SlipSheet MakeSlip(const SlipState& slip, SlipRace race, std::string playerName,
                   std::string opponentName) {
    SlipSheet sheet;
    const bool quarter = race == SlipRace::QuarterMile;
    sheet.title = quarter ? "Aikakortti - varttimaili" : "Aikakortti - 1000 m";
    sheet.playerName = std::move(playerName);
    sheet.opponentName = std::move(opponentName);
    sheet.unit = quarter ? "ft" : "m";
    sheet.finish = quarter ? kQuarterMileFeet : kThousandMetres;

    SlipRow reaction{"Reaktioaika", Reaction(slip.player), Reaction(slip.opponent),
                     slip.player.falseStart, slip.opponent.falseStart};
    sheet.rows.push_back(std::move(reaction));
    const auto add = [&](const Mark& m) {
        if (m.speed)
            sheet.rows.push_back({m.caption, Kmh(SpeedAt(slip.player, m.distance)),
                                  Kmh(SpeedAt(slip.opponent, m.distance))});
        else
            sheet.rows.push_back({m.caption, Seconds(TimeAt(slip.player, m.distance)),
                                  Seconds(TimeAt(slip.opponent, m.distance))});
    };
    if (quarter)
        for (const Mark& m : kQuarterMileMarks) add(m);
    else
        for (const Mark& m : kThousandMarks) add(m);

    sheet.playerCurve = Curve(slip.player, sheet.finish);
    sheet.opponentCurve = Curve(slip.opponent, sheet.finish);
    return sheet;
}

SlipSheet QuarterMileSlip(const GameRecord& g) {
    const std::string opponent = CupRace(g) ? BracketOpponent(g) : std::string();
    return MakeSlip(g.tie.slip, SlipRace::QuarterMile, OrDefault(g.Vorsti.Kuski, "Sinä"),
                    OrDefault(opponent, "Vastustaja"));
}

SlipSheet ThousandSlip(const GameRecord& g) {
    return MakeSlip(g.pitkä.slip, SlipRace::Thousand, OrDefault(g.Vorsti.Kuski, "Sinä"),
                    "Vastustaja");
}

void OpenQuarterMileSlip(Context& cx) {
    TieState& t = cx.g.tie;
    if (t.visible && t.Tulos) t.slip.open = true;
}
void CloseQuarterMileSlip(Context& cx) { cx.g.tie.slip.open = false; }

void OpenThousandSlip(Context& cx) {
    PitkäState& p = cx.g.pitkä;
    if (p.visible && p.Tulos) p.slip.open = true;
}
void CloseThousandSlip(Context& cx) { cx.g.pitkä.slip.open = false; }

std::string SlipFileName(const SlipStamp& w, int copy) {
    const auto two = [](int x) { return std::clamp(x, 0, 99); };
    char buf[96];
    std::snprintf(buf, sizeof buf, "Aikakortti %04d-%02d-%02d %02d.%02d.%02d",
                  std::clamp(w.year, 0, 9999), two(w.month), two(w.day), two(w.hour), two(w.minute),
                  two(w.second));
    std::string name = buf;
    if (copy > 1) name += " (" + std::to_string(copy) + ")";
    return name + ".png";
}

void SaveSlipPicture(Context& cx, const std::string& png, const SlipStamp& when) {
    const std::string folder = kSlipFolder;
    std::string name;
    for (int copy = 1; copy <= 100; ++copy) {
        name = SlipFileName(when, copy);
        if (!cx.folder.Exists(folder + "/" + name)) break;
        name.clear();
    }
    if (png.empty() || name.empty() || !cx.folder.WriteBytes(folder + "/" + name, png)) {
        cx.host.message("Aikakorttia ei voitu tallentaa kansioon " + folder + ".");
        return;
    }
    cx.host.message("Aikakortti tallennettiin: " + folder + "/" + name);
}

}  // namespace vorsti

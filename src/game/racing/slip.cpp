// The time slip: the trace the ticks fill, and the slip read off it.
#include "game/racing/slip.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/cars/car_model.h"
#include "game/cars/vehicle_catalogue.h"
#include "game/core/numbers.h"
#include "game/racing/quarter_mile.h"
#include "game/racing/race_support.h"
#include "game/saves/statistics_file.h"

namespace vorsti {

using race::CupRace;
using race::Num;

namespace {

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

// The race's clock: the ticks `Loppuaika` has counted so far.
double Clock(const std::string& loppuaika) { return kSlipSecondsPerTick * Num(loppuaika); }

// The first point at or past `distance` after the line; the line itself for
// a distance of 0 or less.
std::optional<std::size_t> Reached(const SlipLane& lane, double distance) {
    if (!lane.started || lane.points.empty()) return std::nullopt;
    const std::vector<SlipPoint>& p = lane.points;
    if (p.front().distance >= distance) return 0;
    for (std::size_t i = 1; i < p.size(); ++i)
        if (p[i].distance >= distance) return i;
    return std::nullopt;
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

double Fastest(const SlipLane& lane) {
    double top = 0;
    for (const SlipPoint& p : lane.points) top = std::max(top, p.kmh);
    return top;
}

// The 1000 m's top speed steps, against its unbanded rate.
double ThousandBand(double v) {
    if (v > 1000) return 0.3 / kThousandKmhPerUnit;
    if (v > 600) return 0.4 / kThousandKmhPerUnit;
    if (v > 400) return 0.5 / kThousandKmhPerUnit;
    if (v > 250) return 0.6 / kThousandKmhPerUnit;
    return 1.0;
}

// The one scale that turns traced speeds into the slip's km/h for both
// lanes. The race turns the player's speed into one top-speed figure by its
// steps; the slip keeps that ratio for every speed of the race, so a car
// that gains speed rises on the chart and the player's figure is the race's.
double SpeedScale(const SlipState& slip, SlipRace race, const SlipResult& result) {
    const bool quarter = race == SlipRace::QuarterMile;
    const SlipLane& player = slip.player;
    if (result.reached && player.points.size() > 1) {
        // The quarter mile's figure is its speed at the line, the 1000 m's
        // the highest it showed.
        const double traced = quarter ? player.points.back().kmh : Fastest(player);
        if (traced > 0) return std::max(result.topSpeed, 0.0) / traced;
    }
    // No figure from the race: its steps for the fastest speed seen.
    const double top = std::max(Fastest(player), Fastest(slip.opponent));
    return quarter ? race::SpeedFactor(top / kQuarterMileKmhPerUnit)
                   : ThousandBand(top / kThousandKmhPerUnit);
}

// How far the lane runs in a tick at the traced speed, in the slip's unit.
double DistancePerTick(SlipRace race, double kmh) {
    if (race == SlipRace::QuarterMile) return QuarterMileFeet(kmh / kQuarterMileKmhPerUnit);
    return 2 + static_cast<double>(Int(0.003 * (kmh / kThousandKmhPerUnit)));
}

struct Arrival {
    std::optional<double> time;
    std::optional<double> speed;  // traced
};

// The opponent at the line. The race ends when the player crosses it and
// gives the win to the car further down the road then; the opponent that won
// has its own crossing, which came first, and the one that lost reaches the
// line after the player, later by the road it was behind at its last speed.
Arrival OpponentAtLine(const SlipState& slip, SlipRace race, const SlipResult& result,
                       double clockBase, double finish) {
    const SlipLane& o = slip.opponent;
    const auto own = [&]() -> Arrival {
        const auto i = Reached(o, finish);
        if (!i) return {};
        return {TimeAt(o, finish, clockBase), o.points[*i].kmh};
    };
    if (!result.reached || slip.player.points.empty()) return own();
    if (!o.started || o.points.size() < 2) return {};
    const double player = slip.player.points.back().distance;
    const double opponent = o.points.back().distance;
    const bool playerWon = race == SlipRace::QuarterMile ? player > opponent : player >= opponent;
    if (!playerWon) return own();
    const double speed = o.points.back().kmh;
    if (speed <= 0) return {};
    return {result.time + kSlipSecondsPerTick * (player - opponent) / DistancePerTick(race, speed),
            speed};
}

// The lane's speed over distance in the slip's km/h, cut at the finish;
// `atLine` is its speed there when the lane reached it.
std::vector<std::pair<double, double>> Curve(const SlipLane& lane, double finish, double scale,
                                             std::optional<double> atLine) {
    std::vector<std::pair<double, double>> out;
    if (!lane.started) return out;
    for (std::size_t i = 0; i < lane.points.size(); ++i) {
        const SlipPoint& p = lane.points[i];
        if (p.distance >= finish && i > 0) {
            out.emplace_back(finish, atLine ? *atLine : scale * p.kmh);
            break;
        }
        out.emplace_back(std::max(p.distance, 0.0), scale * p.kmh);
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

// A car by its picture: the catalogue's name, or the file's own name for a
// picture of the player's own.
std::string CarName(const Picture& car) {
    const std::string name = CarNameOfPicture(car);
    return name.empty() ? "?" : name;
}

// The game's calendar on the card.
void Dated(SlipSheet& sheet, const GameRecord& g) {
    sheet.year = g.Vuosi;
    sheet.month = g.Kuukausi;
    sheet.week = g.Viikko;
    sheet.date = "viikko " + std::to_string(g.Viikko) + ", " + std::to_string(g.Kuukausi) + "/" +
                 std::to_string(g.Vuosi);
}

// Part of a file name from a text a player may have typed: no separators,
// no characters a file system refuses, no leading or trailing dots or
// blanks, at most `limit` bytes of whole characters.
std::string FileNamePart(const std::string& text, std::size_t limit) {
    std::string out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        const bool refused = c < 0x20 || c == 0x7F ||
                             std::string_view("/\\:*?\"<>|").find(ch) != std::string_view::npos;
        const char keep = refused ? '_' : ch;
        if (keep == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += keep;
    }
    if (out.size() > limit) {
        std::size_t cut = limit;
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
        out.resize(cut);
    }
    while (!out.empty() && (out.back() == ' ' || out.back() == '.')) out.pop_back();
    std::size_t from = 0;
    while (from < out.size() && (out[from] == ' ' || out[from] == '.')) ++from;
    out.erase(0, from);
    return out.empty() ? "_" : out;
}

}  // namespace

void StartLane(SlipLane& lane, double reaction, double clock) {
    lane.started = true;
    lane.reaction = reaction;
    lane.points.assign(1, SlipPoint{clock, 0, 0});
}

void AddTick(SlipLane& lane, double clock, double distance, double kmh) {
    if (!lane.started) return;
    lane.points.push_back({clock, distance, kmh});
}

double ReactionAfterLaunch(const SlipLane& player) {
    const std::size_t ticks = player.points.empty() ? 0 : player.points.size() - 1;
    const double before = ticks > 0 ? static_cast<double>(ticks - 1) : 0.0;
    return player.reaction + kSlipSecondsPerTick * before;
}

double QuarterMileFeet(double top) { return top * kQuarterMileFeet / kFinishLine; }

namespace {

// The replay's part of a point: the wall-clock seconds and where the car
// stood on the road drawing.
struct Spot {
    double real = 0;
    double left = 0;
    double top = 0;
    int frame = 0;
    double board = 0;
};

void Place(SlipPoint& p, const Spot& at) {
    p.board = at.board;
    p.real = at.real;
    p.left = at.left;
    p.top = at.top;
    p.frame = at.frame;
}

void StartAt(SlipLane& lane, double reaction, double clock, const Spot& at) {
    StartLane(lane, reaction, clock);
    Place(lane.points.back(), at);
}

void Tick(SlipLane& lane, double clock, double distance, double kmh, const Spot& at) {
    if (!lane.started) return;
    AddTick(lane, clock, distance, kmh);
    Place(lane.points.back(), at);
}

double Wait(const RaceTimer& timer) { return 0.001 * std::max(timer.interval, 0); }

}  // namespace

void SlipQuarterMileLine(TieState& t) {
    t.slip.player.left = t.sinäBox.Left;
    t.slip.player.top = t.sinäBox.Top;
    t.slip.opponent.left = t.vastusBox.Left;
    t.slip.opponent.top = t.vastusBox.Top;
}

void SlipQuarterMileLaunch(TieState& t, int lähtölaskuri) {
    StartAt(t.slip.player, 0.01 * lähtölaskuri, Clock(t.Loppuaika),
            {t.slip.real, double(t.sinäBox.Left), double(t.sinäBox.Top)});
}

void SlipQuarterMileOpponentEarly(TieState& t, int lähtölaskuri, int vastusvauhti) {
    SlipLane& o = t.slip.opponent;
    const double clock = Clock(t.Loppuaika);
    const double wait = Wait(t.Timer2);
    t.slip.real += wait;
    // The tick that moved it was counted already: it left when that tick began.
    if (!o.started)
        StartAt(
            o, 0.01 * lähtölaskuri, clock - kSlipSecondsPerTick,
            {t.slip.real - wait, double(t.vastusBox.Left), t.vastusBox.Top - double(vastusvauhti)});
    Tick(o, clock, QuarterMileFeet(t.vastusBox.Top), kQuarterMileKmhPerUnit * vastusvauhti,
         {t.slip.real, double(t.vastusBox.Left), double(t.vastusBox.Top)});
}

void SlipQuarterMileTick(TieState& t, double sinäBefore, double vastusBefore, bool opponentMoved) {
    SlipState& s = t.slip;
    const double clock = Clock(t.Loppuaika);
    const double wait = Wait(t.Timer1);
    s.real += wait;
    // The speed is what the car moved this tick, nitrous and all.
    Tick(s.player, clock, QuarterMileFeet(t.sinäBox.Top),
         kQuarterMileKmhPerUnit * (t.sinäBox.Top - sinäBefore),
         {s.real, double(t.sinäBox.Left), double(t.sinäBox.Top)});
    if (!opponentMoved) return;
    if (!s.opponent.started)
        StartAt(s.opponent, ReactionAfterLaunch(s.player), clock - kSlipSecondsPerTick,
                {s.real - wait, double(t.vastusBox.Left), vastusBefore});
    Tick(s.opponent, clock, QuarterMileFeet(t.vastusBox.Top),
         kQuarterMileKmhPerUnit * (t.vastusBox.Top - vastusBefore),
         {s.real, double(t.vastusBox.Left), double(t.vastusBox.Top)});
}

double ThousandOpponentMetres(const PitkäState& p) {
    const double run = kThousandMetres - static_cast<double>(p.matka);
    return run + (p.vastusBox.Top - p.sinäBox.Top) / kThousandTwipsPerMetre;
}

// The board's text once it has changed: a board passed and a new one put up.
void TraceBoard(PitkäState& p) {
    std::vector<SlipBoard>& boards = p.slip.boards;
    const bool same = boards.empty()
                          ? p.text.empty()
                          : boards.back().text == p.text && boards.back().colour == p.textColour &&
                                boards.back().back == p.textBack;
    if (!same) boards.push_back({p.slip.real, p.text, p.textColour, p.textBack});
}

void SlipThousandLine(PitkäState& p) {
    p.slip.player.left = p.sinäBox.Left;
    p.slip.player.top = p.sinäBox.Top;
    p.slip.opponent.left = p.vastusBox.Left;
    p.slip.opponent.top = p.vastusBox.Top;
}

void SlipThousandLaunch(PitkäState& p) {
    StartAt(p.slip.player, 0.1 * Num(p.Loppuaika), Clock(p.Loppuaika),
            {p.slip.real, p.sinäBox.Left, p.sinäBox.Top, p.Kuva, p.mainosTop});
    // The first race tick comes after the launch's own interval.
    p.slip.wait = Wait(p.Timer1);
}

void SlipThousandOpponentEarly(PitkäState& p) {
    SlipLane& o = p.slip.opponent;
    const double clock = Clock(p.Loppuaika);
    const double wait = Wait(p.Timer2);
    p.slip.real += wait;
    // The tick that moved it was counted already: it left when that tick began.
    if (!o.started)
        StartAt(o, std::max(0.0, 0.1 * (Num(p.Loppuaika) - 1)), clock - kSlipSecondsPerTick,
                {p.slip.real - wait, p.vastusBox.Left, p.vastusBox.Top - p.vauhti2, p.Kuva,
                 p.mainosTop});
    Tick(o, clock, ThousandOpponentMetres(p), kThousandKmhPerUnit * p.vauhti2,
         {p.slip.real, p.vastusBox.Left, p.vastusBox.Top, p.Kuva, p.mainosTop});
}

void SlipThousandTick(PitkäState& p, double v) {
    SlipState& s = p.slip;
    const double clock = Clock(p.Loppuaika);
    // This tick came after the wait the last one set; the tick has set the
    // wait of the next one already.
    const double wait = s.wait;
    s.real += wait;
    s.wait = Wait(p.Timer1);
    TraceBoard(p);
    Tick(s.player, clock, kThousandMetres - static_cast<double>(p.matka), kThousandKmhPerUnit * v,
         {s.real, p.sinäBox.Left, p.sinäBox.Top, p.Kuva, p.mainosTop});
    if (!s.opponent.started)
        StartAt(s.opponent, ReactionAfterLaunch(s.player), clock - kSlipSecondsPerTick,
                {s.real - wait, s.opponent.left, s.opponent.top, p.Kuva, p.mainosTop});
    Tick(s.opponent, clock, ThousandOpponentMetres(p), kThousandKmhPerUnit * p.vauhti2,
         {s.real, p.vastusBox.Left, p.vastusBox.Top, p.Kuva, p.mainosTop});
}

std::optional<double> TimeAt(const SlipLane& lane, double distance, double clockBase) {
    const auto i = Reached(lane, distance);
    if (!i) return std::nullopt;
    const SlipPoint& b = lane.points[*i];
    if (*i == 0) return clockBase + b.seconds;
    // Between the tick short of the mark and the one at or past it.
    const SlipPoint& a = lane.points[*i - 1];
    const double share =
        b.distance > a.distance
            ? std::clamp((distance - a.distance) / (b.distance - a.distance), 0.0, 1.0)
            : 1.0;
    return clockBase + a.seconds + share * (b.seconds - a.seconds);
}

std::optional<double> SpeedAt(const SlipLane& lane, double distance) {
    const auto i = Reached(lane, distance);
    if (!i) return std::nullopt;
    return lane.points[*i].kmh;
}

SlipSheet MakeSlip(const SlipState& slip, SlipRace race, const SlipResult& result) {
    SlipSheet sheet;
    const bool quarter = race == SlipRace::QuarterMile;
    sheet.title = quarter ? "Aikakortti - varttimaili" : "Aikakortti - 1000 m";
    sheet.race = quarter ? "Varttimaili" : "1000 m";
    sheet.unit = quarter ? "ft" : "m";
    sheet.finish = quarter ? kQuarterMileFeet : kThousandMetres;

    // The quarter mile's time at the line has the reaction on top of its
    // ticks, the 1000 m's has not.
    const double base = quarter && slip.player.started ? slip.player.reaction : 0;
    const double scale = SpeedScale(slip, race, result);
    const auto scaled = [scale](std::optional<double> v) -> std::optional<double> {
        if (!v) return std::nullopt;
        return scale * *v;
    };

    // The player at the line is the race's own figures; the opponent there
    // follows the race's verdict.
    Arrival player{TimeAt(slip.player, sheet.finish, base), SpeedAt(slip.player, sheet.finish)};
    std::optional<double> playerKmh = scaled(player.speed);
    if (result.reached) {
        player.time = result.time;
        playerKmh = result.topSpeed;
        if (!quarter) playerKmh = scaled(SpeedAt(slip.player, sheet.finish));
    } else {
        player = {};
        playerKmh.reset();
    }
    const Arrival opponent = OpponentAtLine(slip, race, result, base, sheet.finish);

    sheet.rows.push_back({"Reaktioaika", Reaction(slip.player), Reaction(slip.opponent),
                          slip.player.falseStart, slip.opponent.falseStart});
    const auto add = [&](const Mark& m) {
        const bool line = m.distance >= sheet.finish;
        if (m.speed) {
            sheet.rows.push_back(
                {m.caption, Kmh(line ? playerKmh : scaled(SpeedAt(slip.player, m.distance))),
                 Kmh(scaled(line ? opponent.speed : SpeedAt(slip.opponent, m.distance)))});
        } else {
            sheet.rows.push_back(
                {m.caption, Seconds(line ? player.time : TimeAt(slip.player, m.distance, base)),
                 Seconds(line ? opponent.time : TimeAt(slip.opponent, m.distance, base))});
        }
    };
    if (quarter)
        for (const Mark& m : kQuarterMileMarks) add(m);
    else
        for (const Mark& m : kThousandMarks) add(m);

    sheet.playerCurve = Curve(slip.player, sheet.finish, scale, playerKmh);
    sheet.opponentCurve = Curve(slip.opponent, sheet.finish, scale, scaled(opponent.speed));
    return sheet;
}

SlipResult QuarterMileSlipResult(const GameRecord& g) {
    const TieState& t = g.tie;
    SlipResult r;
    // The race ends at the line only when the player passes it.
    r.reached =
        t.Tulos && t.slip.player.started && t.Loppuaika != "?" && t.sinäBox.Top > kFinishLine;
    if (!r.reached) return r;
    r.time = Num(t.Loppuaika);
    r.topSpeed = t.Huippu;
    return r;
}

SlipResult ThousandSlipResult(const GameRecord& g) {
    const PitkäState& p = g.pitkä;
    SlipResult r;
    const SlipLane& player = p.slip.player;
    r.reached = p.Tulos && player.started && p.Loppuaika != "?" && player.points.size() > 1 &&
                player.points.back().distance >= kThousandMetres;
    if (!r.reached) return r;
    // The panel shows the whole seconds of this clock.
    r.time = player.points.back().seconds;
    r.topSpeed = Num(p.Huippunopeus);
    return r;
}

SlipSheet QuarterMileSlip(const GameRecord& g) {
    SlipSheet sheet = MakeSlip(g.tie.slip, SlipRace::QuarterMile, QuarterMileSlipResult(g));
    const std::string opponent = CupRace(g) ? BracketOpponent(g) : std::string();
    sheet.playerName = OrDefault(g.Vorsti.Kuski, "Sinä");
    sheet.opponentName = OrDefault(opponent, "Vastustaja");
    Dated(sheet, g);
    sheet.playerCar = CarName(g.Vorsti.Auto);
    sheet.opponentCar = CarName(g.tie.vastus);
    return sheet;
}

SlipSheet ThousandSlip(const GameRecord& g) {
    SlipSheet sheet = MakeSlip(g.pitkä.slip, SlipRace::Thousand, ThousandSlipResult(g));
    sheet.playerName = OrDefault(g.Vorsti.Kuski, "Sinä");
    sheet.opponentName = "Vastustaja";
    Dated(sheet, g);
    sheet.playerCar = CarName(g.Vorsti.Auto);
    sheet.opponentCar = CarName(g.pitkä.vastus);
    return sheet;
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

double SlipSpeedScale(const GameRecord& g, SlipRace race) {
    return race == SlipRace::QuarterMile ? SpeedScale(g.tie.slip, race, QuarterMileSlipResult(g))
                                         : SpeedScale(g.pitkä.slip, race, ThousandSlipResult(g));
}

std::string SlipStampText(const SlipStamp& w) {
    const auto two = [](int x) { return std::clamp(x, 0, 99); };
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d klo %02d.%02d", two(w.day), two(w.month),
                  std::clamp(w.year, 0, 9999), two(w.hour), two(w.minute));
    return buf;
}

std::string SlipFileName(const SlipStamp& w, const SlipSheet& sheet, int copy) {
    const auto two = [](int x) { return std::clamp(x, 0, 99); };
    char buf[96];
    std::snprintf(buf, sizeof buf, "Aikakortti %04d-%02d-%02d %02d.%02d.%02d",
                  std::clamp(w.year, 0, 9999), two(w.month), two(w.day), two(w.hour), two(w.minute),
                  two(w.second));
    std::string name = buf;
    name += " " + FileNamePart(sheet.race, 20);
    // The game's calendar as year, month and week.
    std::snprintf(buf, sizeof buf, " peli %04d-%02d vk %d", std::clamp(sheet.year, 0, 9999),
                  two(sheet.month), std::clamp(sheet.week, 0, 9));
    name += buf;
    name += " " + FileNamePart(sheet.playerCar, 40) + " vs " + FileNamePart(sheet.opponentCar, 40);
    if (copy > 1) name += " (" + std::to_string(copy) + ")";
    return name + ".png";
}

void SaveSlipPicture(Context& cx, SlipRace race, const std::string& png, const SlipStamp& when) {
    const SlipSheet sheet =
        race == SlipRace::QuarterMile ? QuarterMileSlip(cx.g) : ThousandSlip(cx.g);
    const std::string folder = kSlipFolder;
    std::string name;
    for (int copy = 1; copy <= 100; ++copy) {
        name = SlipFileName(when, sheet, copy);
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

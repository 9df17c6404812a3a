// The replay: frames read off the slip's trace, and its own clock.
#include "game/racing/replay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

namespace vorsti {
namespace {

// The wall-clock moment the replay's 0 stands for: the first lane to leave.
double Origin(const SlipState& slip) {
    double first = std::numeric_limits<double>::infinity();
    for (const SlipLane* lane : {&slip.player, &slip.opponent})
        if (!lane->points.empty()) first = std::min(first, lane->points.front().real);
    return std::isfinite(first) ? first : 0.0;
}

// The two traced points of a lane around wall-clock `real` and the share of
// the way from the first to the second; both the same one before the first
// and after the last.
struct Between {
    const SlipPoint* a;
    const SlipPoint* b;
    double share;
};

Between Around(const std::vector<SlipPoint>& p, double real) {
    if (real <= p.front().real) return {&p.front(), &p.front(), 0};
    const auto after = std::upper_bound(p.begin(), p.end(), real,
                                        [](double r, const SlipPoint& q) { return r < q.real; });
    if (after == p.end()) return {&p.back(), &p.back(), 0};
    const SlipPoint& a = *(after - 1);
    const SlipPoint& b = *after;
    const double span = b.real - a.real;
    return {&a, &b, span > 0 ? std::clamp((real - a.real) / span, 0.0, 1.0) : 1.0};
}

// The lane at wall-clock `real`: on the line before it left, on its last
// tick after it, in between a steady run from one tick to the next.
ReplayCar CarAt(const SlipLane& lane, double real) {
    const std::vector<SlipPoint>& p = lane.points;
    if (p.empty()) return {false, 0, 0, lane.left, lane.top};
    const Between at = Around(p, real);
    const auto mix = [&at](double SlipPoint::*field) {
        return at.a->*field + at.share * (at.b->*field - at.a->*field);
    };
    const bool started = real >= p.front().real;
    return {started, mix(&SlipPoint::distance), started ? mix(&SlipPoint::kmh) : 0.0,
            mix(&SlipPoint::left), mix(&SlipPoint::top)};
}

// The road under a lane at wall-clock `real`: the frame of the tick before,
// and the board run on steadily, but not back up the road where a passed
// board was put up anew far ahead.
void RoadAt(const SlipLane& lane, double real, ReplayFrame& f) {
    if (lane.points.empty()) return;
    const Between at = Around(lane.points, real);
    f.frame = at.a->frame;
    f.board = at.b->board <= at.a->board ? at.a->board + at.share * (at.b->board - at.a->board)
                                         : at.a->board;
}

SlipState& SlipOf(GameRecord& g, SlipRace race) {
    return race == SlipRace::QuarterMile ? g.tie.slip : g.pitkä.slip;
}
const SlipState& SlipOf(const GameRecord& g, SlipRace race) {
    return race == SlipRace::QuarterMile ? g.tie.slip : g.pitkä.slip;
}

void Open(GameRecord& g, SlipRace race) {
    const bool quarter = race == SlipRace::QuarterMile;
    const ScreenState& screen = quarter ? static_cast<const ScreenState&>(g.tie) : g.pitkä;
    const bool result = quarter ? g.tie.Tulos : g.pitkä.Tulos;
    SlipState& slip = SlipOf(g, race);
    // Only over a result, and not under the time slip.
    if (!screen.visible || !result || slip.open) return;
    slip.replay = {true, ReplayLength(slip) > 0, 0};
}

void Toggle(GameRecord& g, SlipRace race) {
    SlipState& slip = SlipOf(g, race);
    ReplayState& r = slip.replay;
    if (!r.open) return;
    if (r.playing) {
        r.playing = false;
        return;
    }
    const double length = ReplayLength(slip);
    if (r.clock >= length) r.clock = 0;
    r.playing = length > 0;
}

void Advance(GameRecord& g, SlipRace race, double seconds) {
    SlipState& slip = SlipOf(g, race);
    ReplayState& r = slip.replay;
    if (!r.open || !r.playing || !(seconds > 0)) return;
    const double length = ReplayLength(slip);
    r.clock = std::min(r.clock + seconds, length);
    if (r.clock >= length) r.playing = false;
}

void Close(GameRecord& g, SlipRace race) { SlipOf(g, race).replay = {}; }

std::string Figure(double x, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
    std::string s = buf;
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

}  // namespace

double ReplayLength(const SlipState& slip) {
    double last = -std::numeric_limits<double>::infinity();
    for (const SlipLane* lane : {&slip.player, &slip.opponent})
        if (!lane->points.empty()) last = std::max(last, lane->points.back().real);
    return std::isfinite(last) ? std::max(0.0, last - Origin(slip)) : 0.0;
}

ReplayFrame ReplayFrameAt(const SlipState& slip, double seconds) {
    const double length = ReplayLength(slip);
    ReplayFrame f;
    f.seconds = std::clamp(seconds, 0.0, length);
    const double real = Origin(slip) + f.seconds;
    f.player = CarAt(slip.player, real);
    f.opponent = CarAt(slip.opponent, real);
    RoadAt(slip.player.points.empty() ? slip.opponent : slip.player, real, f);
    // The board says what it said then.
    for (const SlipBoard& b : slip.boards) {
        if (b.real > real) break;
        f.boardText = b.text;
        f.boardColour = b.colour;
        f.boardBack = b.back;
    }
    return f;
}

ReplayFrame ShownReplayFrame(const GameRecord& g, SlipRace race) {
    const SlipState& slip = SlipOf(g, race);
    ReplayFrame f = ReplayFrameAt(slip, slip.replay.clock);
    const double scale = SlipSpeedScale(g, race);
    f.player.kmh *= scale;
    f.opponent.kmh *= scale;
    return f;
}

std::string ReplayText(const GameRecord& g, SlipRace race) {
    const ReplayFrame f = ShownReplayFrame(g, race);
    const bool quarter = race == SlipRace::QuarterMile;
    const char* unit = quarter ? " ft" : " m";
    const auto car = [unit](const char* who, const ReplayCar& c) {
        return std::string(who) + " " + Figure(c.distance, 0) + unit + ", " + Figure(c.kmh, 0) +
               " km/h";
    };
    std::string text =
        "Aika " + Figure(f.seconds, 1) + " / " + Figure(ReplayLength(SlipOf(g, race)), 1) + " s\n";
    text += car("Sinä:", f.player) + "\n" + car("Vastus:", f.opponent);
    return text;
}

bool ReplayOpen(const GameRecord& g, SlipRace race) {
    const bool result = race == SlipRace::QuarterMile ? g.tie.Tulos : g.pitkä.Tulos;
    return result && SlipOf(g, race).replay.open;
}

void OpenQuarterMileReplay(Context& cx) { Open(cx.g, SlipRace::QuarterMile); }
void OpenThousandReplay(Context& cx) { Open(cx.g, SlipRace::Thousand); }
void ToggleQuarterMileReplay(Context& cx) { Toggle(cx.g, SlipRace::QuarterMile); }
void ToggleThousandReplay(Context& cx) { Toggle(cx.g, SlipRace::Thousand); }
void AdvanceQuarterMileReplay(Context& cx, double seconds) {
    Advance(cx.g, SlipRace::QuarterMile, seconds);
}
void AdvanceThousandReplay(Context& cx, double seconds) {
    Advance(cx.g, SlipRace::Thousand, seconds);
}
void CloseQuarterMileReplay(Context& cx) { Close(cx.g, SlipRace::QuarterMile); }
void CloseThousandReplay(Context& cx) { Close(cx.g, SlipRace::Thousand); }

}  // namespace vorsti

#pragma once
// The time slip of a race: what each lane did, tick by tick, kept while the
// race runs so that the slip can be read off after it.
#include <cstdint>
#include <string>
#include <vector>

namespace vorsti {

// One moment of a lane: the race's clock then (0.65 s a tick it counted),
// the distance run (feet on the quarter mile, metres on the 1000 m) and the
// speed that moved it that tick, in km/h at the race's unbanded rate.
struct SlipPoint {
    double seconds = 0;
    double distance = 0;
    double kmh = 0;
    // For the replay: the seconds the race's timers had waited by then, and
    // where the car stood on the road drawing (twips, as its box) and the
    // road frame then (the 1000 m's `Kuva`; 0 on the quarter mile).
    double real = 0;
    double left = 0;
    double top = 0;
    int frame = 0;
    double board = 0;  // the 1000 m's roadside board `mainos`, its Top
    bool operator==(const SlipPoint&) const = default;
};

struct SlipLane {
    bool started = false;     // the car has left the line
    bool falseStart = false;  // it left before its time: a red light
    double reaction = 0;      // seconds, as the race measures reaction
    // From the start on: the line itself first, then one point a tick.
    std::vector<SlipPoint> points;
    // Where the car stood at the line on the road drawing, for a replay of a
    // lane that never left it.
    double left = 0;
    double top = 0;
    bool operator==(const SlipLane&) const = default;
};

// A text the 1000 m's roadside board took on, from that moment of the trace.
struct SlipBoard {
    double real = 0;
    std::string text;
    std::uint32_t colour = 0;
    std::uint32_t back = 0;
    bool operator==(const SlipBoard&) const = default;
};

// The replay "Uusinta" of the race just run, played off the trace.
struct ReplayState {
    bool open = false;     // the replay is up over the result
    bool playing = false;  // its clock runs ("Tauko" stops it)
    double clock = 0;      // seconds into the replay, at the race's own pace
    bool operator==(const ReplayState&) const = default;
};

struct SlipState {
    SlipLane player;
    SlipLane opponent;
    bool open = false;  // the slip is up over the result
    // The seconds the race's timers have waited for the ticks traced so far,
    // and the wait of the next race tick (the 1000 m sets it tick by tick).
    double real = 0;
    double wait = 0;
    std::vector<SlipBoard> boards;  // the 1000 m's board texts in turn
    ReplayState replay;
    bool operator==(const SlipState&) const = default;
};

}  // namespace vorsti

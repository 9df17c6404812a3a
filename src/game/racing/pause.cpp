// Holding a race still with P and letting it go on.
#include "game/racing/pause.h"

namespace vorsti {

namespace {

// The race on a screen is under way while its result is not up and one of
// its timers runs; a pause is real only while the screen shows that race
// with both timers held.
template <typename State>
bool UnderWay(const State& s) {
    return s.visible && !s.Tulos && (s.Timer1.running() || s.Timer2.running());
}

template <typename State>
bool Held(const RacePause& p, const State& s) {
    return p.on && s.visible && !s.Tulos && !s.Timer1.running() && !s.Timer2.running();
}

template <typename State>
void Resume(RacePause& p, State& s) {
    if (Held(p, s)) {
        s.Timer1 = p.Timer1;
        s.Timer2 = p.Timer2;
    }
    p = RacePause{};
}

template <typename State>
void Toggle(RacePause& p, State& s) {
    if (Held(p, s)) {
        Resume(p, s);
        return;
    }
    // A pause the race has left behind (it ended, or a new one began) is
    // forgotten.
    p = RacePause{};
    if (!UnderWay(s)) return;
    p.on = true;
    p.Timer1 = s.Timer1;
    p.Timer2 = s.Timer2;
    s.Timer1.stop();
    s.Timer2.stop();
}

}  // namespace

bool QuarterMilePaused(const GameRecord& g) { return Held(g.tauko.tie, g.tie); }
bool ThousandPaused(const GameRecord& g) { return Held(g.tauko.pitkä, g.pitkä); }

void ToggleQuarterMilePause(Context& cx) { Toggle(cx.g.tauko.tie, cx.g.tie); }
void ToggleThousandPause(Context& cx) { Toggle(cx.g.tauko.pitkä, cx.g.pitkä); }

void QuarterMileKey(Context& cx, RaceKey key) {
    GameRecord& g = cx.g;
    if (QuarterMilePaused(g)) {
        if (key != RaceKey::Esc) return;
        Resume(g.tauko.tie, g.tie);
    } else {
        g.tauko.tie = RacePause{};
    }
    RaceKeyDown(cx, key);
}

void ThousandKey(Context& cx, PitkäKey key) {
    GameRecord& g = cx.g;
    if (ThousandPaused(g)) {
        if (key != PitkäKey::Esc) return;
        Resume(g.tauko.pitkä, g.pitkä);
    } else {
        g.tauko.pitkä = RacePause{};
    }
    ThousandKeyDown(cx, key);
}

void AbortQuarterMileFromPause(Context& cx) {
    Resume(cx.g.tauko.tie, cx.g.tie);
    AbortRace(cx);
}

void AbortThousandFromPause(Context& cx) {
    Resume(cx.g.tauko.pitkä, cx.g.pitkä);
    AbortThousand(cx);
}

}  // namespace vorsti

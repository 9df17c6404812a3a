#pragma once
// The quarter mile brought to its launch, the same way in every benchmark
// that times race ticks.
#include "game/racing/quarter_mile.h"
#include "recording_host.h"
#include "stock_car.h"

namespace vorsti::bench {

// A complete stock car again (breakdowns take parts away) against a 120 hp
// opponent, a fresh race from the hub's button to the green light, and a
// launch at revs 20.
inline void LaunchStockMosse(Context& cx, test::RecordingHost& host) {
    GameRecord& g = cx.g;
    test::FitStockMosse(g);
    g.tie.Timer1.stop();
    g.tie.Timer2.stop();
    g.tie.Tulos = false;
    g.tie.Hp2 = "120";
    g.tie.Väli2 = "4,2";
    g.Rengaskunto = 10;
    g.spon.Bensa = 0;
    g.Ajoja = 10;
    host.messages.clear();
    host.calls.clear();
    LaunchQuarterMile(cx);
    while (g.race.Lähtölaskuri < 80 && g.tie.Timer2.running()) PreStartTick(cx);
    g.tie.Kierrokset = 20;
    RaceKeyDown(cx, RaceKey::Space);
}

}  // namespace vorsti::bench

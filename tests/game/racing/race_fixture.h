#pragma once
// A player with a complete stock Mosse, a full tank and sound off, ready for
// the hub's "Varttimailin kilpailu"; helpers to run the race's timers.
#include "game/racing/quarter_mile.h"
#include "game_fixture.h"
#include "stock_car.h"

namespace vorsti::test {

class RaceTest : public GameTest {
protected:
    void SetUp() override {
        g.Vorsti.visible = true;
        g.Alku.visible = false;
        g.Alku.Tehosteet = 0;
        g.Alku.Musiikit = 0;
        g.Alku.Taso = 1;
        g.Vorsti.TasoTag = "1";
        g.Raha = 5000;
        g.Divisioona = "5";
        g.Ajoja = 10;
        g.Rengaskunto = 10;
        FitStockMosse(g);
        g.tie.vastus = "Picture2";
        g.tie.Hp2 = "48";
        g.tie.Väli2 = "4";
        g.tie.raita1Width = g.tie.raita2Width = 60;
        g.Säädöt.Ilovarmuus = false;
    }

    // Launches from the hub with draws that show no hare, no sticker and
    // every tick d = 1 (the opponent reacts at the green) and e = 16.
    void Launch() {
        random.fallback = 0.5;
        LaunchQuarterMile(cx);
        ASSERT_TRUE(g.tie.visible);
    }

    // Pre-start ticks until the counter reads `count`.
    void TicksTo(int count) {
        while (g.race.Lähtölaskuri < count && g.tie.Timer2.running()) PreStartTick(cx);
    }

    // Holds the revs at 20 and launches: a stock car only gets going with
    // the engine well up.
    void RevAndGo() {
        for (int i = 0; i < 20; ++i) RaceKeyDown(cx, RaceKey::Up);
        RaceKeyDown(cx, RaceKey::Space);
    }

    // Race ticks until the result panel is up (or a safety limit).
    int RaceToEnd() {
        int ticks = 0;
        while (!g.tie.Tulos && g.tie.Timer1.running() && ticks < 5000) {
            RaceTick(cx);
            ++ticks;
        }
        return ticks;
    }
};

}  // namespace vorsti::test

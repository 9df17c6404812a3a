// A car driven into the garage straight after a race comes back with the
// fuel the race left it.
#include <gtest/gtest.h>

#include <string>

#include "../cars/round_trip.h"
#include "game/cars/talli.h"
#include "game/money/spon.h"
#include "game/racing/quarter_mile.h"
#include "stock_car.h"

namespace vorsti {
namespace {

using test::RoundTrip;

TEST_F(RoundTrip, AGaugeARaceLeftPastEmptyComesBackAsItWas) {
    // The last tick of a race takes the gauge past the empty mark by what
    // it burnt: the game's own value, not a damaged file.
    test::ReadyForAQuarterMile(g);
    // The stock Mosse burns one unit a tick and stops on the mark; a
    // Mustang burns more.
    g.Vorsti.Auto.clear();
    g.Raha = 50000;
    buy("Picture25");
    g.Vorsti.visible = true;
    g.spon.Bensa = 2200;
    random.fallback = 0.5;
    LaunchQuarterMile(cx);
    while (g.tie.Timer2.running() && g.race.Lähtölaskuri < 82) PreStartTick(cx);
    for (int i = 0; i < 20; ++i) RaceKeyDown(cx, RaceKey::Up);
    RaceKeyDown(cx, RaceKey::Space);
    for (int i = 0; i < 500 && g.spon.Bensa <= kEmptyTank; ++i) RaceTick(cx);
    const int gauge = g.spon.Bensa;
    ASSERT_GT(gauge, kEmptyTank);
    OpenSpon(cx);
    const std::string refill = g.spon.Tankkaa;

    host.messages.clear();
    DriveIn(cx);
    GarageFileClicked(cx, "Mustang.tal");
    DriveOut(cx);
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[1].text, "Auto ajettu tallista");
    EXPECT_EQ(g.spon.Bensa, gauge);
    OpenSpon(cx);
    EXPECT_EQ(g.spon.Tankkaa, refill);  // the refill costs what it did
}

}  // namespace
}  // namespace vorsti

/*
 * Drives the machining shop through its panel, from opening it to paying for a job. Opening checks
 * car, engine and money, then sets the captions, the jobs shown for the year and whether nitrous
 * is offered. A job is then bought by pressing or by ticking, depending on its kind, and both
 * routes change the same money and boxes in the game record. Scripted answers in the host stand
 * for the player's reply when the money falls short.
 */
#include "game/tuning/machining.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "game/core/recalculation.h"
#include "game_fixture.h"
#include "stock_car.h"

namespace vorsti {
namespace {

using test::GameTest;

const std::string kCreditQuestion =
    std::string("Olet ostamassa kyseistä työstöä, mutta rahatilanteesi ei ole riittävä.") + "\n" +
    "Paikallinen liike, kuitenkin antaa sinun ostaa luotolla." + "\n\n" +
    "Ostatko työstön velaksi?";

// A player on the hub with a stock four-cylinder car in 1990.
class MachiningTest : public GameTest {
protected:
    // The car is fitted before Recalculate so that the derived values belong to it. One test calls
    // this again between its cases to restore the record; it does not clear the host's messages.
    void SetUp() override {
        g.Alku.Tehosteet = 0;
        g.Vorsti.visible = true;
        g.Vuosi = 1990;
        g.Raha = 20000;
        test::FitStockMosse(g);
        Recalculate(g);
    }
    std::string Money() const { return std::to_string(g.Raha); }
};

TEST_F(MachiningTest, OpeningPricesThePerCylinderJobsForTheEngineFitted) {
    struct Case {
        const char* engine;
        const char* tasapaino;
        const char* avarrettu;
        const char* venttiilit;
        const char* männät;
    };
    // These jobs are priced per cylinder at 400, 250, 150 and 500 mk, so balancing costs 4 x 400 =
    // 1600 for a four and 6 x 400 = 2400 for a six. Only the engine name changes between the
    // cases, so opening has to bring the captions up to date.
    for (const Case& c : {Case{"1.0s-4", "Moottorin tasapainotus 1600",
                               "Avarruta imu ja pako aukot 1000", "Muotoile venttiilit 600",
                               "Asenna Takomännät 2000"},
                          Case{"3.0s-6", "Moottorin tasapainotus 2400",
                               "Avarruta imu ja pako aukot 1500", "Muotoile venttiilit 900",
                               "Asenna Takomännät 3000"}}) {
        SCOPED_TRACE(c.engine);
        g.Moottori = c.engine;
        OpenMachining(cx);
        ASSERT_TRUE(g.Vorsti.työstö);
        EXPECT_EQ(g.Vorsti.tasapainoCaption, c.tasapaino);
        EXPECT_EQ(g.Vorsti.avarrettuCaption, c.avarrettu);
        EXPECT_EQ(g.Vorsti.venttiilitCaption, c.venttiilit);
        EXPECT_EQ(g.Vorsti.männätCaption, c.männät);
    }
    // Balancing a six costs what its caption says.
    g.Raha = 5000;
    // The last case left the six fitted, so 5000 - 2400 = 2600.
    MachiningPressed(cx, MachiningJob::tasapaino);
    EXPECT_EQ(g.Raha, 2600);
    EXPECT_EQ(g.Vorsti.tasapaino.value, 1);
    EXPECT_FALSE(g.Vorsti.tasapaino.enabled);
}

TEST_F(MachiningTest, OpeningRefusesWithoutCarEngineOrMoney) {
    struct Case {
        const char* what;
        void (*prepare)(GameRecord&);
        const char* message;
    };
    const Case cases[] = {
        {"no car", [](GameRecord& g) { g.Vorsti.Auto.clear(); }, "Sinulla ei ole autoa..."},
        {"no engine", [](GameRecord& g) { g.Moottori.clear(); },
         "Sinulle ei ole moottoria, ei ole mitään järkeä lähteä ostamaan työstöjä"},
        {"49 mk", [](GameRecord& g) { g.Raha = 49; }, "Ei ole varaa.."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case spoils the record in one way, so it is restored first; otherwise the missing
        // car of the first case would still be there in the next.
        SetUp();
        host.messages.clear();
        c.prepare(g);
        OpenMachining(cx);
        EXPECT_FALSE(g.Vorsti.työstö);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, c.message);
    }
    // With 50 mk it opens.
    SetUp();
    host.messages.clear();
    g.Raha = 50;
    g.Vorsti.talli2 = true;
    OpenMachining(cx);
    EXPECT_TRUE(g.Vorsti.työstö);
    EXPECT_FALSE(g.Vorsti.talli2);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(MachiningTest, LaterJobsShowOnlyFromTheirYear) {
    struct Case {
        int year;
        bool ahto, sips, ilokaasu;
    };
    // The years sit on both sides of each limit: ahto appears in 1978, sips in 1980 and ilokaasu
    // in 1985.
    for (const Case& c : {Case{1977, false, false, false}, Case{1978, true, false, false},
                          Case{1979, true, false, false}, Case{1980, true, true, false},
                          Case{1984, true, true, false}, Case{1985, true, true, true}}) {
        SCOPED_TRACE(c.year);
        g.Vuosi = c.year;
        OpenMachining(cx);
        EXPECT_EQ(g.Vorsti.ahtoVisible, c.ahto);
        EXPECT_EQ(g.Vorsti.sipsVisible, c.sips);
        EXPECT_EQ(g.Vorsti.ilokaasuVisible, c.ilokaasu);
    }
}

TEST_F(MachiningTest, CreditAtTheBoundary) {
    // Exactly enough: no question, nothing left.
    g.Raha = 300;
    // The stock car has front drive and cannot take this job, so the box is enabled by hand.
    g.Vorsti.lukko.enabled = true;
    OpenMachining(cx);
    MachiningPressed(cx, MachiningJob::lukko);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(g.Raha, 0);
    EXPECT_EQ(g.Vorsti.lukko.value, 1);
    EXPECT_TRUE(g.Vorsti.työstö);

    // One short: the question; No changes nothing.
    g.Raha = 299;
    host.answers = {Answer::No};
    MachiningPressed(cx, MachiningJob::kartaani);  // 500
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].title, "Työstä velaksi");
    EXPECT_EQ(host.messages[0].text, kCreditQuestion);
    EXPECT_EQ(host.messages[0].buttons, Buttons::YesNo);
    EXPECT_EQ(g.Raha, 299);
    EXPECT_EQ(g.Vorsti.kartaani.value, 0);
    EXPECT_TRUE(g.Vorsti.kartaani.enabled);
    EXPECT_TRUE(g.Vorsti.työstö);

    // Yes: bought on credit, money negative, the panel closes.
    host.answers = {Answer::Yes};
    // The same press is refused or carried out by the answer alone: 299 - 500 = -201. Buying on
    // credit closes the panel, while the job paid in full above left it open.
    MachiningPressed(cx, MachiningJob::kartaani);
    EXPECT_EQ(g.Raha, -201);
    EXPECT_EQ(g.Vorsti.kartaani.value, 1);
    EXPECT_FALSE(g.Vorsti.kartaani.enabled);
    EXPECT_FALSE(g.Vorsti.työstö);
}

TEST_F(MachiningTest, WhileTheSavedGamesScreenShowsThePriceIsChargedWithoutAsking) {
    g.Raha = 100;
    g.Asetukset.visible = true;
    // The job costs 900, so 100 becomes -800. The machining panel was never opened here; a press
    // does not depend on it.
    MachiningPressed(cx, MachiningJob::kytkin);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(g.Raha, -800);
    EXPECT_EQ(g.Vorsti.kytkin.value, 1);
}

TEST_F(MachiningTest, FilterAndLimiterToggleAndChargeEachPress) {
    // Unlike the other jobs pressed here, these two stay enabled after buying and can be taken off
    // again, and taking off costs the full price too.
    for (MachiningJob job : {MachiningJob::rajoitin, MachiningJob::putsari}) {
        const int price = JobInfo(job).price;
        g.Raha = 5000;
        MachiningPressed(cx, job);
        EXPECT_EQ(JobBox(g, job).value, 1);
        EXPECT_TRUE(JobBox(g, job).enabled);
        MachiningPressed(cx, job);
        EXPECT_EQ(JobBox(g, job).value, 0);
        EXPECT_TRUE(JobBox(g, job).enabled);
        EXPECT_EQ(g.Raha, 5000 - 2 * price);
    }
}

TEST_F(MachiningTest, ExtraEffectsOfTheBodyAndTheWastegate) {
    g.Vorsti.Paino = "800";
    MachiningPressed(cx, MachiningJob::kori);
    EXPECT_EQ(g.Vorsti.Paino, "600");
    EXPECT_FALSE(g.Vorsti.kori.enabled);
    // Owned: a second press (a stale event) buys nothing.
    const int raha = g.Raha;
    MachiningPressed(cx, MachiningJob::kori);
    EXPECT_EQ(g.Vorsti.Paino, "600");
    EXPECT_EQ(g.Raha, raha);

    g.Säädöt.bar = "1,5";
    MachiningPressed(cx, MachiningJob::ahto);
    EXPECT_EQ(g.Säädöt.bar, "0,7");
    // The refused second press left the money at raha, so the 900 is the price of ahto alone.
    EXPECT_EQ(g.Raha, raha - 900);
}

TEST_F(MachiningTest, ABoxTheCarCannotTakeBuysNothing) {
    // A front-wheel-drive car has no locking rear axle to buy.
    ASSERT_FALSE(g.Vorsti.lukko.enabled);
    MachiningPressed(cx, MachiningJob::lukko);
    EXPECT_EQ(g.Raha, 20000);
    EXPECT_EQ(g.Vorsti.lukko.value, 0);
}

TEST_F(MachiningTest, GearboxAdjustmentIsBoughtByTicking) {
    g.Raha = 1999;
    host.answers = {Answer::No};
    MachiningTicked(cx, MachiningJob::Välitys);
    EXPECT_EQ(g.Vorsti.Välitys.value, 0);
    EXPECT_EQ(g.Raha, 1999);
    host.answers = {Answer::Yes};
    // The price is 2000, one more than the player has, so the question comes up and Yes leaves -1.
    MachiningTicked(cx, MachiningJob::Välitys);
    EXPECT_EQ(g.Vorsti.Välitys.value, 1);
    EXPECT_FALSE(g.Vorsti.Välitys.enabled);
    EXPECT_EQ(g.Raha, -1);
    // A pressing event never buys a ticking job.
    MachiningPressed(cx, MachiningJob::ilokaasu);
    EXPECT_EQ(g.Raha, -1);
}

TEST_F(MachiningTest, NitrousIsOfferedFromTenThousandAndStaysOwned) {
    // The offer starts at 10000 although the system costs 15000, so a buyer with 12000 is asked
    // about credit and ends at -3000.
    for (const auto& [money, offered] : {std::pair{9999, false}, std::pair{10000, true}}) {
        g.Raha = money;
        OpenMachining(cx);
        EXPECT_EQ(g.Vorsti.ilokaasu.enabled, offered) << money;
    }
    g.Raha = 12000;
    host.answers = {Answer::No};
    MachiningTicked(cx, MachiningJob::ilokaasu);
    EXPECT_EQ(g.Raha, 12000);
    EXPECT_EQ(g.Vorsti.ilokaasu.value, 0);
    host.answers = {Answer::Yes};
    MachiningTicked(cx, MachiningJob::ilokaasu);
    EXPECT_EQ(g.Raha, -3000);
    EXPECT_EQ(g.Vorsti.ilokaasu.value, 1);
    EXPECT_FALSE(g.Säädöt.Ilovarmuus);
    // Opening again with money does not offer the owned system for unticking.
    g.Raha = 50000;
    OpenMachining(cx);
    EXPECT_EQ(g.Vorsti.ilokaasu.value, 1);
    EXPECT_FALSE(g.Vorsti.ilokaasu.enabled);
}

TEST_F(MachiningTest, MoneyNeverWrapsAtTheBottomOfItsRange) {
    // Only 100 above the lowest 32-bit value, so the 2000 for four pistons would pass the end of
    // the range. Signed overflow is undefined in C++, so the charge has to stop at the minimum.
    // The second purchase repeats this on the route that asks first.
    g.Raha = std::numeric_limits<std::int32_t>::min() + 100;
    g.Asetukset.visible = true;  // charged without asking
    MachiningPressed(cx, MachiningJob::männät);
    EXPECT_EQ(g.Raha, std::numeric_limits<std::int32_t>::min());
    host.answers = {Answer::Yes};
    g.Asetukset.visible = false;
    MachiningTicked(cx, MachiningJob::ilokaasu);
    EXPECT_EQ(g.Raha, std::numeric_limits<std::int32_t>::min());
}

TEST_F(MachiningTest, ADamagedCylinderCountPricesNoPerCylinderJobHigh) {
    // Empty, not a number, negative and too large for 32 bits: each counts as no cylinders and
    // gives a price of 0.
    for (const char* pytty : {"", "abc", "-4", "99999999999"}) {
        g.Vorsti.Pytty = pytty;
        EXPECT_EQ(JobPrice(g, MachiningJob::tasapaino), 0) << pytty;
    }
}

}  // namespace
}  // namespace vorsti

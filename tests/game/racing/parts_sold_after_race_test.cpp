// The parts the player listed in the magazine sell on a night after a race.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../tuning/tekniikka_fixture.h"
#include "game/racing/season.h"
#include "game/tuning/tekniikka.h"
#include "stock_car.h"

namespace vorsti::test {
namespace {

// Two spares go into the magazine at 400 and 1200, so the listing asks 1600 for both together.
// Three nights then close a race each, with the draw over 15 scripted: 1 and 3 leave everything as
// it was, 2 sells the whole listing at once. The same listing is carried from night to night, so
// the selling draw has to come last; a sale empties Osat and would leave later nights nothing to
// sell.
TEST_F(TekniikkaTest, ListedPartsSellOnTheSecondNightAfterARace) {
    // Two parts listed, then a race is closed.
    storeOnly({"200 nokka", "16-v twincam"});
    chooseSpare("200 nokka");
    HinnallaChanged(cx, "400");
    random.push(0.0);
    random.push(kBonus0);
    ConfirmAskingPrice(cx);
    HinnallaChanged(cx, "1200");
    random.push(0.0);
    ConfirmAskingPrice(cx);
    ASSERT_EQ(g.Lehti.Osat, (std::vector<std::string>{"200 nokka", "16-v twincam"}));
    ASSERT_EQ(g.Lehti.Yhteishinta, "1600");
    ASSERT_TRUE(g.Tekniikka.osat.empty());

    struct Night {
        int draw;
        bool sold;
    };
    for (const Night& n : {Night{1, false}, Night{3, false}, Night{2, true}}) {
        SCOPED_TRACE(n.draw);
        ReadyForAQuarterMile(g);
        g.Raha = 1000;
        g.Ajoja = 5;
        host.messages.clear();
        random.push(Pick(5, 8));  // the tyre pressures stay
        random.push(Pick(n.draw, 15));
        // The fallback answers whatever CloseRace draws beyond the two scripted values. It goes
        // back to -1 straight after.
        random.fallback = 0.0;
        CloseRace(cx);
        random.fallback = -1;
        if (!n.sold) {
            EXPECT_TRUE(host.messages.empty());
            EXPECT_EQ(g.Raha, 1000);
            EXPECT_EQ(g.Lehti.Osat.size(), 2u);
            continue;
        }
        EXPECT_EQ(messageTexts(),
                  std::vector<std::string>{
                      "Joku oli ostanut osasi myynti-ilmoituksestasi, Tienasit juuri : 1600"});
        EXPECT_EQ(g.Raha, 2600);
        EXPECT_TRUE(g.Lehti.Osat.empty());
        EXPECT_EQ(g.Lehti.Yhteishinta, "0");
    }
}

}  // namespace
}  // namespace vorsti::test

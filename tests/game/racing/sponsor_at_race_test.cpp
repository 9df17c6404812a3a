// The sponsor pays its sum at every race and its sticker rides on the car.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/money/money.h"
#include "game/money/spon.h"
#include "race_fixture.h"

namespace vorsti {
namespace {

// ---- The sponsor's money at every race ------------------------------------------

using SponsorAtTheRace = test::RaceTest;

TEST_F(SponsorAtTheRace, PaysTheWholeMarksOfItsSumWhateverTheResult) {
    struct Case {
        const char* sponsori;
        std::int32_t raha;
        std::int32_t after;
    };
    const Case cases[] = {
        {"40,8", 5000, 5040},
        {"0", 5000, 5000},
        {"-3,2", 5000, 4996},
        {"-16", 5000, 4984},
        {"40,8", kMoneyMax - 10, kMoneyMax},
        {"-16", kMoneyMin + 5, kMoneyMin},
        {"1717986877,6", 1000000000, kMoneyMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sponsori);
        g = GameRecord{};
        SetUp();
        g.Raha = c.raha;
        g.Vorsti.Sponsori = c.sponsori;
        g.Vorsti.tarra = SponsorLogoPath("Picture39");
        Launch();
        EXPECT_EQ(g.Raha, c.after);
        EXPECT_TRUE(g.tie.tarra2Visible);
        EXPECT_EQ(g.tie.tarra2, SponsorLogoPath("Picture39"));
    }
}

}  // namespace
}  // namespace vorsti

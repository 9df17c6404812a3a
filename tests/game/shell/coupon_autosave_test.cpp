// The automatic save after a race with a coupon: the win is paid before it,
// and opening the save brings the money with the win back.
#include <gtest/gtest.h>

#include "../racing/veikkaus_fixture.h"
#include "game/saves/save_folder.h"
#include "game/saves/saved_game.h"
#include "game/shell/asetukset.h"

namespace vorsti::test {
namespace {

TEST_F(VeikkausTest, ARaceCloseSettlesTheCouponBeforeTheAutomaticSave) {
    for (const CouponRace& kind : kCouponRaces) {
        SCOPED_TRACE(kind.name);
        ReadyForAQuarterMile(g);
        FitStockMosse(g);
        g.Raha = 1000;
        g.Vorsti.Command29Enabled = true;
        kind.showResult(g);
        g.Vorsti.visible = false;
        const GameRecord before = g;

        // The same close without a coupon: how many draws it makes.
        host.messages.clear();
        random.draws = 0;
        random.fallback = 0.5;
        kind.close(cx);
        const int plainDraws = random.draws;
        g = before;

        handedIn({2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, {"1", "1", "1", "", ""});
        g.veikkaus.voitto = "600";
        kind.showResult(g);
        g.Vorsti.visible = false;
        host.messages.clear();
        random.draws = 0;
        random.fallback = -1;
        for (int j = 0; j < 3; ++j) Script(random, kOddWins);
        random.fallback = 0.5;

        kind.close(cx);

        EXPECT_EQ(random.draws, plainDraws + 12);
        EXPECT_EQ(g.veikkaus.vetoColour, (std::array<PickColour, 5>{G, G, G, B, B}));
        ASSERT_FALSE(host.messages.empty());
        EXPECT_EQ(host.messages[0].text, std::string(kCouponWon) + "600");
        EXPECT_TRUE(g.Vorsti.Command29Enabled);
        EXPECT_TRUE(g.veikkaus.visible);
        EXPECT_EQ(g.veikkaus.Width, kResultsWidth);

        // The automatic save holds the money with the win.
        FolderSaveFiles files(folder);
        const auto bytes = files.Read(std::string(kSavedGamesFolder) + "AutoSave.sav");
        ASSERT_TRUE(bytes.has_value());
        GameRecord opened;
        Context ocx{opened, random, host, folder};
        ASSERT_TRUE(RestoreSavedGame(ocx, DecodeSavedGame(*bytes)));
        EXPECT_EQ(opened.Raha, 1600);

        g = before;
        g.tie = {};
        g.pitkä.visible = false;
        g.pitkä.Timer1.stop();
        g.pitkä.Timer2.stop();
    }
}

}  // namespace
}  // namespace vorsti::test

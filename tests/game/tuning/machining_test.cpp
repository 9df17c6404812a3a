#include "game/tuning/machining.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "game_fixture.h"

namespace vorsti {
namespace {

using test::GameTest;

class IlokaasuTest : public GameTest {
protected:
    void SetUp() override {
        g.Vorsti.työstö = true;
        g.Vorsti.ilokaasu.value = 1;  // the player's click has just ticked it
    }
};

TEST_F(IlokaasuTest, EnoughMoneyBuysWithoutAsking) {
    g.Raha = 15000;
    IlokaasuTicked(cx);
    EXPECT_EQ(g.Raha, 0);
    EXPECT_EQ(g.Vorsti.ilokaasu.value, 1);
    EXPECT_FALSE(g.Vorsti.ilokaasu.enabled);
    EXPECT_FALSE(g.Säädöt.Ilovarmuus);
    EXPECT_TRUE(g.Vorsti.työstö);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(IlokaasuTest, ShortOfMoneyDecliningCreditUnticks) {
    g.Raha = 12000;
    host.answers = {Answer::No};
    IlokaasuTicked(cx);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].title, "Työstä velaksi");
    EXPECT_EQ(
        host.messages[0].text,
        std::string("Olet ostamassa kyseistä työstöä, mutta rahatilanteesi ei ole riittävä.") +
            "\n" + "Paikallinen liike, kuitenkin antaa sinun ostaa luotolla." + "\n\n" +
            "Ostatko työstön velaksi?");
    EXPECT_EQ(g.Raha, 12000);
    EXPECT_EQ(g.Vorsti.ilokaasu.value, 0);
    EXPECT_TRUE(g.Vorsti.ilokaasu.enabled);
    EXPECT_TRUE(g.Säädöt.Ilovarmuus);
    EXPECT_TRUE(g.Vorsti.työstö);
}

TEST_F(IlokaasuTest, ShortOfMoneyOnCreditGoesNegativeAndClosesThePanel) {
    g.Raha = 12000;
    host.answers = {Answer::Yes};
    IlokaasuTicked(cx);
    EXPECT_EQ(g.Raha, -3000);
    EXPECT_EQ(g.Vorsti.ilokaasu.value, 1);
    EXPECT_FALSE(g.Vorsti.ilokaasu.enabled);
    EXPECT_FALSE(g.Vorsti.työstö);
}

TEST_F(IlokaasuTest, MoneyAtTheBottomOfItsRangeDoesNotWrapAround) {
    g.Raha = std::numeric_limits<std::int32_t>::min() + 100;
    host.answers = {Answer::Yes};
    IlokaasuTicked(cx);
    EXPECT_EQ(g.Raha, std::numeric_limits<std::int32_t>::min());
}

}  // namespace
}  // namespace vorsti

/*
 * Checks the date arithmetic, the values a new game record begins with and the small operations
 * that screens share. Every test builds its own GameRecord, so nothing carries over between tests.
 * The one thing from outside the record is the computation that a recalculation request runs,
 * which must be bound or the request throws.
 */
#include "game/core/record_operations.h"

#include <gtest/gtest.h>

#include "game/core/recalculation.h"

namespace vorsti {
namespace {

TEST(Calendar, AdvancesAndWraps) {
    // A start date, the weeks to add and the date expected. A month has four weeks, and passing
    // the fourth lands on week 1 of the next month with the surplus dropped: week 4 plus 2 gives
    // week 1, not week 2.
    struct Case {
        int y, m, w, weeks;
        int y2, m2, w2;
    };
    for (const Case c : {Case{1980, 1, 1, 2, 1980, 1, 3}, Case{1980, 1, 3, 2, 1980, 2, 1},
                         Case{1980, 5, 4, 2, 1980, 6, 1}, Case{1980, 12, 4, 2, 1981, 1, 1},
                         Case{1980, 12, 3, 1, 1980, 12, 4}, Case{1990, 12, 4, 1, 1991, 1, 1}}) {
        GameRecord g;
        g.Vuosi = c.y;
        g.Kuukausi = c.m;
        g.Viikko = c.w;
        AdvanceCalendar(g, c.weeks);
        EXPECT_EQ(DateText(g), DateText([&] {
                      GameRecord e;
                      e.Vuosi = c.y2;
                      e.Kuukausi = c.m2;
                      e.Viikko = c.w2;
                      return e;
                  }()))
            << c.y << "/" << c.m << "/" << c.w << " + " << c.weeks;
    }
}

TEST(GameRecord, StartsWithTheDesignValues) {
    GameRecord g;
    EXPECT_EQ(g.Vorsti.Kuski, "Sinä - Racing team");
    EXPECT_EQ(g.Vorsti.TasoCaption, "Normaali");
    EXPECT_EQ(Difficulty(g), 1);
    EXPECT_EQ(g.Vorsti.kirja, std::vector<std::string>{"Alku,Divisioona 5"});
    EXPECT_FALSE(HasCar(g));
    for (auto* t : g.Vorsti.trophies()) {
        EXPECT_FALSE(t->visible);
        EXPECT_EQ(t->tag, "0");
    }
    EXPECT_EQ(g.Säädöt.Nopeus, 2);
    EXPECT_EQ(g.Alku.Nimi, "Pelaaja");
    EXPECT_EQ(DateText(g), "0    0    0");
}

TEST(GameRecord, SharedOperations) {
    GameRecord g;
    RequestRecalculation(g);
    EXPECT_EQ(g.Vorsti.laskuri, 1);
    RequestRecalculation(g);
    EXPECT_EQ(g.Vorsti.laskuri, 0);
    MarkCheating(g);
    EXPECT_TRUE(g.Vorsti.Huijari);
    g.Vorsti.Auto = "Picture42";
    EXPECT_TRUE(HasCar(g));
    g.Kauppa.visible = g.Vorsti.talli2 = g.Lehti.visible = g.spon.visible = true;
    HideScreens(g, Cover::Kauppa, Cover::talli2, Cover::Lehti);
    EXPECT_FALSE(g.Kauppa.visible || g.Vorsti.talli2 || g.Lehti.visible);
    EXPECT_TRUE(g.spon.visible);
    // The two levels differ on purpose: the answer 3 shows that Difficulty reads the text in
    // TasoTag and not the number in Alku.Taso.
    g.Vorsti.TasoTag = "3";
    g.Alku.Taso = 2;
    EXPECT_EQ(Difficulty(g), 3);
}

}  // namespace
}  // namespace vorsti

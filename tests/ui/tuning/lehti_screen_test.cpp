// The magazine screen: bought from the hub, read, ordered from, closed, with
// the real widgets offscreen.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "game/core/news.h"
#include "game/tuning/lehti.h"
#include "screen_fixture.h"
#include "ui/common/accessible.h"

namespace vorsti {
namespace {

using test::Pick;

// Takes one player through the whole magazine in a single test: buying it, reading the news,
// ordering from an ad and looking at the parts on sale. What the magazine holds depends on random
// draws, so the test queues them in the order the program uses them before it buys. The steps
// build on each other, above all through the money, which goes from 2000 to 1990 and then to 1460.
class LehtiScreen : public test::ScreenTest {
protected:
    void SetUp() override {
        hub = showHub([](GameRecord& g) {
            g.Alku.Tehosteet = 0;
            g.Raha = 2000;
            g.Vuosi = 1980;
            g.Ajoja = 5;
            g.Vorsti.Kuski = "Pekka - Racing";
            // The player's own part and its price, put in the record now and looked for on the
            // buying page near the end.
            g.Lehti.Osat = {"200 nokka"};
            g.Lehti.Yhteishinta = "765";
        });
        ASSERT_NE(hub, nullptr);
    }
    // Looks the screen up on each call, and reports a missing screen and a missing widget alike by
    // the widget's name.
    template <typename T>
    T* control(const char* name) {
        Screen* lehti = screenNamed("Lehti");
        T* w = lehti ? lehti->findChild<T*>(QString::fromUtf8(name)) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void click(const char* name) { QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton); }

    Screen* hub = nullptr;
};

TEST_F(LehtiScreen, APlayerBuysReadsOrdersAndCloses) {
    // Picture 2, the division news, postage 30, two ads: rims with tyres and
    // the kittens.
    for (double v : {Pick(2, 4), Pick(17, 30), Pick(1, 6), Pick(1, 3), Pick(23, 29), Pick(4, 6),
                     Pick(24, 29), Pick(1, 6)})
        random.push(v);
    // Set before the purchase, because the news is written for the division: its text begins with
    // "3 sarjassa".
    session.g().Divisioona = "3";
    QTest::mouseClick(hub->findChild<QPushButton*>("Command19"), Qt::LeftButton);
    ASSERT_TRUE(screenNamed("Lehti")->isVisible());
    // The magazine costs 10: 2000 - 10 = 1990.
    EXPECT_EQ(session.g().Raha, 1990);

    // The news reads as text under its heading.
    auto* text = control<QPlainTextEdit>("Text1");
    EXPECT_TRUE(text->toPlainText().startsWith("3 sarjassa seurataan"));
    EXPECT_EQ(SpokenText(text), text->toPlainText());
    EXPECT_EQ(SpokenName(text), QStringLiteral("Uutiset"));

    click("Command2");
    ASSERT_TRUE(control<QWidget>("Myyntipalsta")->isVisible());
    auto* ads = control<QListWidget>("Myynti");
    ASSERT_EQ(ads->count(), 2);
    EXPECT_EQ(ads->item(1)->text(), QStringLiteral("Annetaan kissanpentuja. Hinta 0"));
    EXPECT_EQ(control<QLabel>("Postimaksu")->text(), QStringLiteral("30"));
    // An item view takes its mouse events in the viewport, and `visualItemRect` is given in the
    // viewport's coordinates.
    QTest::mouseClick(ads->viewport(), Qt::LeftButton, {},
                      ads->visualItemRect(ads->item(0)).center());
    EXPECT_EQ(control<QLabel>("Osa")->text(), QStringLiteral("Vanteet ja kumet"));
    EXPECT_EQ(control<QLabel>("Hinta")->text(), QStringLiteral("500"));
    // The price 500 and the postage 30.
    EXPECT_EQ(control<QLabel>("Yhteensä")->text(), QStringLiteral("530"));

    click("Command3");
    EXPECT_EQ(session.g().Raha, 1990 - 530);
    // One ad can bring several parts: rims with tyres arrive as two entries.
    EXPECT_EQ(session.g().Tekniikka.osat,
              (std::vector<std::string>{"14´-Peltivanteet", "185 Normaalikumet"}));
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back().text, "Tilasit juuri osat...");
    // The order clears the chosen ad, which is why a second press has nothing to charge for.
    EXPECT_EQ(control<QLabel>("Osa")->text(), QString());
    // The same again orders nothing.
    click("Command3");
    EXPECT_EQ(session.g().Raha, 1990 - 530);

    // The toggle hides the ads; the own parts show what is listed for sale.
    click("Command2");
    EXPECT_FALSE(control<QWidget>("Myyntipalsta")->isVisible());
    click("Command5");
    ASSERT_TRUE(control<QWidget>("Ostopalsta")->isVisible());
    auto* own = control<QListWidget>("Osat");
    ASSERT_EQ(own->count(), 1);
    EXPECT_EQ(own->item(0)->text(), QStringLiteral("200 nokka"));
    EXPECT_EQ(control<QLabel>("Yhteishinta")->text(), QStringLiteral("765"));
    EXPECT_EQ(SpokenName(own), QStringLiteral("Myynnissä olevat osasi"));
    click("Command4");
    EXPECT_FALSE(control<QWidget>("Ostopalsta")->isVisible());

    // A rumour while the magazine is up behind another screen brings it to
    // the front.
    Screen* kauppa = screenNamed("Kauppa");
    // Any other screen raised on top will do; it only has to cover the magazine.
    ASSERT_NE(kauppa, nullptr);
    kauppa->show();
    kauppa->raise();
    session.act([](Context& cx) { PublishRumour(cx.g, "Huhu"); });
    // Qt keeps sibling widgets in stacking order, the topmost last, so a higher index means nearer
    // the front.
    const QObjectList& order = stage.children();
    EXPECT_GT(order.indexOf(screenNamed("Lehti")), order.indexOf(kauppa));

    click("Command1");
    EXPECT_FALSE(screenNamed("Lehti")->isVisible());
    EXPECT_FALSE(session.g().Lehti.visible);
}

}  // namespace
}  // namespace vorsti

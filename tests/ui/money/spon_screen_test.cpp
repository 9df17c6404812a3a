// The sponsors screen with its real widgets, offscreen: opened from the hub,
// a logo clicked and accepted, the fee shown under the pointer, the tank
// filled by the litre and whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "game/money/spon.h"
#include "game/money/spon_texts.h"
#include "game/saves/codes.h"
#include "screen_fixture.h"
#include "stock_car.h"

namespace vorsti {
namespace {

// The screen is reached by clicking through the hub as a player would, so each test starts with it
// already open. Tests that change the record behind its back close it with Command16 and open it
// again with the hub's Command4.
class SponScreen : public test::ScreenTest {
protected:
    void SetUp() override {
        random.fallback = 0.0;
        BuildScreens(session, &stage);
        stage.show();
        session.act([](Context& cx) {
            test::ReadyForAQuarterMile(cx.g);
            cx.g.Alku.visible = false;
            cx.g.Vorsti.visible = true;
            // The year has to be one in which nitrous is sold, since a test below expects its
            // button to be enabled at the start.
            cx.g.Vuosi = 1990;
        });
        hub = stage.findChild<QWidget*>("Vorsti");
        ASSERT_NE(hub, nullptr);
        QTest::mouseClick(hub->findChild<QPushButton*>("Command4"), Qt::LeftButton);
        spon = stage.findChild<QWidget*>("spon");
        ASSERT_NE(spon, nullptr);
        ASSERT_TRUE(spon->isVisible());
    }

    // Finds a widget of the sponsors screen by name. A function that returns a value cannot use
    // ASSERT, so a missing name is reported here and null still goes back to the caller.
    template <typename T>
    T* in(const char* name) {
        auto* w = spon->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Clicks at a fixed point near the corner, where QTest would otherwise take the centre, so the
    // widget must be at least 3 px wide and high.
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2)); }

    QWidget* hub = nullptr;
    QWidget* spon = nullptr;
};

TEST_F(SponScreen, ALogoClickedAndAcceptedGoesOnTheBonnet) {
    GameRecord& g = session.g();
    // Group A is not on offer in division 5; the everyday logos are.
    EXPECT_FALSE(in<QLabel>("Picture53")->isVisible());
    QLabel* neste = in<QLabel>("Picture40");
    ASSERT_TRUE(neste->isVisible());
    EXPECT_EQ(neste->accessibleName(), QStringLiteral("Neste"));

    click(neste);
    // A copy, taken before accepting, so that the sum later found on the car is compared with what
    // was offered at the click.
    const std::string offer = g.spon.maksu;
    EXPECT_EQ(in<QLineEdit>("logo")->text(), QStringLiteral("Neste"));
    EXPECT_EQ(in<QLineEdit>("maksu")->text().toStdString(), offer);
    EXPECT_EQ(g.spon.Logokuva, SponsorLogoPath("Picture40"));

    click(in<QPushButton>("Command18"));
    EXPECT_EQ(g.Vorsti.Sponsori, offer);
    EXPECT_EQ(g.Vorsti.tarra, SponsorLogoPath("Picture40"));
    EXPECT_TRUE(host.saw(std::string(spon_texts::kAccepted)));
    // Accepting swaps the two buttons: with a sponsor signed, only breaking the deal is open.
    EXPECT_FALSE(in<QPushButton>("Command18")->isEnabled());
    EXPECT_TRUE(in<QPushButton>("Command17")->isEnabled());

    // The pointer on "Peru Edellinen" shows what breaking costs.
    QPushButton* peru = in<QPushButton>("Command17");
    // The enter event is built by hand, as no real pointer moves here. sendEvent delivers it
    // before returning, so the fields can be read on the next line.
    QEnterEvent e(QPointF(5, 5), QPointF(5, 5), peru->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(peru, &e);
    EXPECT_EQ(in<QLineEdit>("maksu")->text(), QStringLiteral("100"));
    EXPECT_EQ(in<QLineEdit>("logo")->text(), QStringLiteral("Peru sponsorisi"));

    // Closed, the hub's garage panel shows the sticker.
    click(in<QPushButton>("Command16"));
    EXPECT_FALSE(spon->isVisible());
    QTest::mouseClick(hub->findChild<QPushButton*>("Command7"), Qt::LeftButton);
    auto* tarra = hub->findChild<QLabel*>("tarra");
    ASSERT_NE(tarra, nullptr);
    EXPECT_TRUE(tarra->isVisible());
}

TEST_F(SponScreen, TheGaugeTakesALitreAndTankkaaFillsIt) {
    GameRecord& g = session.g();
    // Bensa counts the room left in the tank, not the fuel: it falls as fuel is bought and is 0
    // when full.
    session.act([](Context& cx) { cx.g.spon.Bensa = 549; });
    // SetUp opened the screen before Bensa was changed, so it is closed and opened again to be
    // checked as it opens with 549.
    click(in<QPushButton>("Command16"));
    QTest::mouseClick(hub->findChild<QPushButton*>("Command4"), Qt::LeftButton);
    QPushButton* tankkaa = in<QPushButton>("Tankkaa");
    EXPECT_EQ(tankkaa->text(), QStringLiteral("Tankki täyteet 70"));
    QLabel* bensa = in<QLabel>("Bensa");
    EXPECT_EQ(bensa->height(), Px(549));

    const std::int32_t raha = g.Raha;
    click(bensa);
    // One click takes 48 off, 549 - 48 = 501, and costs 7. The gauge's label shrinks with it, as
    // its height follows Bensa.
    EXPECT_EQ(g.spon.Bensa, 501);
    EXPECT_EQ(g.Raha, raha - 7);
    EXPECT_EQ(bensa->height(), Px(501));
    EXPECT_EQ(tankkaa->text(), QStringLiteral("Tankki täyteet 70"));

    click(tankkaa);
    EXPECT_EQ(g.spon.Bensa, 0);
    // Filling up costs the 70 on the button, on top of the 7 for the single litre, 77 in all.
    EXPECT_EQ(g.Raha, raha - 7 - 70);
    EXPECT_EQ(tankkaa->text(), QStringLiteral("Tankki täyteet 0"));
    EXPECT_FALSE(bensa->isVisible());

    // A full tank: a click on the gauge has no room for more.
    host.messages.clear();
    click(in<QLabel>("Picture6"));
    EXPECT_TRUE(host.saw("Ei mahdu enempää bensiiniä!"));
    EXPECT_EQ(g.Raha, raha - 77);
}

TEST_F(SponScreen, NitrousAndTheFuelContractFollowTheRecord) {
    GameRecord& g = session.g();
    QPushButton* nitrous = in<QPushButton>("Command2");
    ASSERT_TRUE(nitrous->isEnabled());
    click(nitrous);
    EXPECT_EQ(in<QLabel>("NOS")->text(), QStringLiteral("5"));
    // The answer is queued before the click, because the question is asked and answered while the
    // click is being handled.
    host.answers = {Answer::Yes};
    click(in<QPushButton>("Bensasopimus"));
    EXPECT_FALSE(g.spon.Bensasopimus);
    EXPECT_FALSE(in<QPushButton>("Bensasopimus")->isEnabled());

    // Before 1985 there is no nitrous for sale.
    click(in<QPushButton>("Command16"));
    session.act([](Context& cx) { cx.g.Vuosi = 1984; });
    QTest::mouseClick(hub->findChild<QPushButton*>("Command4"), Qt::LeftButton);
    // The pointer found at the start is still good: closing and reopening shows the same widgets
    // again.
    EXPECT_FALSE(nitrous->isEnabled());
}

}  // namespace
}  // namespace vorsti

// The betting coupon on screen: filled in by clicking the cars, handed in,
// and settled when a quarter-mile race is closed, its results closed back to
// the hub.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "game/racing/veikkaus.h"
#include "screen_fixture.h"
#include "stock_car.h"

namespace vorsti {
namespace {

class VeikkausScreen : public test::ScreenTest {
protected:
    void SetUp() override {
        // Every draw 0,5: each car comes from row 19 with odds 3.
        random.fallback = 0.5;
        hub = showHub([](GameRecord& g) {
            test::ReadyForAQuarterMile(g);
            g.Raha = 1000;
        });
        stage.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&stage));
    }

    template <typename T>
    T* control(QWidget* screen, const QString& name) {
        auto* w = screen->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    Screen* hub = nullptr;
};

TEST_F(VeikkausScreen, AFilledCouponIsSettledAfterTheNextRace) {
    GameRecord& g = session.g();
    auto* bet = control<QPushButton>(hub, "Command29");
    click(bet);
    Screen* coupon = screenNamed("veikkaus");
    ASSERT_NE(coupon, nullptr);
    ASSERT_TRUE(coupon->isVisible());
    EXPECT_EQ(coupon->width(), Px(kCouponWidth));
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(control<QLabel>(coupon, QString("k%1").arg(n))->text(), "3");
        EXPECT_TRUE(control<QLabel>(coupon, QString("Picture%1").arg(n))->isVisible());
    }

    // Picks by clicking the cars; a pick label clicked is cleared.
    auto car = [&](int n) { return control<QLabel>(coupon, QString("Picture%1").arg(n)); };
    auto pick = [&](int j) { return control<QLabel>(coupon, QString("veto%1").arg(j)); };
    click(car(2));
    click(car(3));
    click(car(5));
    EXPECT_EQ(pick(3)->text(), "1");
    click(pick(3));
    EXPECT_EQ(pick(3)->text(), "");
    click(car(6));
    EXPECT_EQ(pick(1)->text(), "2");
    EXPECT_EQ(pick(2)->text(), "1");
    EXPECT_EQ(pick(3)->text(), "2");
    click(control<QPushButton>(coupon, "Command3"));
    click(control<QPushButton>(coupon, "Command3"));
    EXPECT_EQ(control<QLineEdit>(coupon, "Veto")->text(), "200");
    EXPECT_EQ(control<QLineEdit>(coupon, "voitto")->text(), "1800");

    click(control<QPushButton>(coupon, "Command1"));
    EXPECT_FALSE(coupon->isVisible());
    EXPECT_EQ(g.Raha, 800);
    EXPECT_FALSE(bet->isEnabled());

    // A quarter-mile race, given up at the lights, and closed.
    click(control<QPushButton>(hub, "Command5"));
    Screen* race = screenNamed("tie");
    ASSERT_TRUE(race->isVisible());
    QTest::keyPress(control<QWidget>(race, "katu"), Qt::Key_Escape);
    ASSERT_TRUE(g.tie.Tulos);
    host.messages.clear();
    // Pair 1: the second car wins; pair 2: the first; pair 3: the second.
    for (double v : {0.0, 0.0, 0.99, 0.0}) random.push(v);
    for (double v : {0.0, 0.0, 0.0, 0.99}) random.push(v);
    for (double v : {0.0, 0.0, 0.99, 0.0}) random.push(v);
    click(control<QPushButton>(race, "Command1"));

    // The close has settled the coupon and paid: it is back, narrow, with
    // the results, and the hub's button is on again.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, std::string(kCouponWon) + "1800");
    EXPECT_EQ(g.Raha, 2600);
    EXPECT_TRUE(bet->isEnabled());
    ASSERT_TRUE(coupon->isVisible());
    EXPECT_EQ(coupon->width(), Px(kResultsWidth));
    EXPECT_FALSE(control<QPushButton>(coupon, "Command1")->isVisible());
    // Losers gone, the picks green, their numbers emptied.
    for (int n : {1, 4, 5}) EXPECT_FALSE(car(n)->isVisible()) << n;
    for (int n : {2, 3, 6, 7, 8, 9, 10}) EXPECT_TRUE(car(n)->isVisible()) << n;
    for (int j : {1, 2, 3}) {
        EXPECT_EQ(pick(j)->text(), "");
        EXPECT_TRUE(pick(j)->styleSheet().contains("rgb(0, 192, 0)")) << j;
    }
    EXPECT_TRUE(pick(4)->styleSheet().contains("rgb(192, 192, 255)"));

    // Its own "Sulje" fits inside the narrow coupon, takes the keyboard and
    // closes it back to the hub.
    auto* close = control<QPushButton>(coupon, "Command6");
    ASSERT_TRUE(close->isVisible());
    EXPECT_TRUE(coupon->rect().contains(close->geometry()));
    EXPECT_NE(close->focusPolicy() & Qt::TabFocus, 0);
    close->setFocus();
    QTest::keyClick(close, Qt::Key_Space);
    EXPECT_FALSE(coupon->isVisible());
    EXPECT_TRUE(hub->isVisible());

    // The next click on the hub's button draws a new, wide coupon.
    click(bet);
    EXPECT_EQ(coupon->width(), Px(kCouponWidth));
    EXPECT_TRUE(car(1)->isVisible());
    EXPECT_TRUE(control<QPushButton>(coupon, "Command1")->isVisible());
    EXPECT_FALSE(close->isVisible());
}

}  // namespace
}  // namespace vorsti

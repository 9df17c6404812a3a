// The machining panel on the hub: the real check boxes, offscreen.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "game/cars/performance.h"
#include "screen_fixture.h"
#include "stock_car.h"

namespace vorsti {
namespace {

// Checks that ticking a box in the machining panel buys the work, and what happens when the money
// runs short. Each test sets its money through open(), which also presses the hub button that
// shows the panel, and then clicks the real boxes. Where credit is needed, the scripted answer has
// to be in place before the click, because the question comes up during it.
class MachiningPanelScreen : public test::ScreenTest {
protected:
    void SetUp() override {
        random.fallback = 0.5;
        hub = showHub([](GameRecord& g) {
            g.Alku.Tehosteet = 0;
            g.Vuosi = 1990;
            test::FitStockMosse(g);
        });
        ASSERT_NE(hub, nullptr);
    }

    template <typename T>
    T* control(const char* name) {
        // The lookup matches type as well as name. Names such as "työstö" are not plain ASCII,
        // hence the conversion from UTF-8.
        auto* w = hub->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void open(int raha) {
        session.g().Raha = raha;
        QTest::mouseClick(control<QPushButton>("Command3"), Qt::LeftButton);
        ASSERT_TRUE(session.g().Vorsti.työstö);
        ASSERT_TRUE(control<QWidget>("työstö")->isVisible());
    }

    Screen* hub = nullptr;
};

TEST_F(MachiningPanelScreen, PressingBuysOnceAndTheBoxShowsItOwned) {
    open(5000);
    QCheckBox* tasapaino = control<QCheckBox>("tasapaino");
    EXPECT_EQ(tasapaino->text(), QString::fromUtf8("Moottorin tasapainotus 1600"));
    EXPECT_FALSE(tasapaino->toolTip().isEmpty());
    QTest::mouseClick(tasapaino, Qt::LeftButton);
    // The price in the caption, 1600, comes off 5000. The box is then ticked and disabled, so the
    // same work can't be bought twice.
    EXPECT_EQ(session.g().Raha, 3400);
    EXPECT_TRUE(tasapaino->isChecked());
    EXPECT_FALSE(tasapaino->isEnabled());

    // The filter flips with every press and charges each time.
    QCheckBox* putsari = control<QCheckBox>("putsari");
    QTest::mouseClick(putsari, Qt::LeftButton);
    EXPECT_TRUE(putsari->isChecked());
    QTest::mouseClick(putsari, Qt::LeftButton);
    EXPECT_FALSE(putsari->isChecked());
    EXPECT_EQ(session.g().Raha, 3400 - 1400);

    QTest::mouseClick(control<QPushButton>("Command11"), Qt::LeftButton);
    EXPECT_FALSE(session.g().Vorsti.työstö);
    EXPECT_FALSE(control<QWidget>("työstö")->isVisible());
}

TEST_F(MachiningPanelScreen, OnCreditTheMoneyGoesNegativeAndThePanelCloses) {
    open(1000);
    host.answers = {Answer::Yes};
    QCheckBox* männät = control<QCheckBox>("männät");
    QTest::mouseClick(männät, Qt::LeftButton);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].title, "Työstä velaksi");
    // The work costs 2000, so 1000 turns into a debt of 1000 once the credit is accepted.
    EXPECT_EQ(session.g().Raha, -1000);
    EXPECT_EQ(session.g().Vorsti.männät.value, 1);
    EXPECT_FALSE(control<QWidget>("työstö")->isVisible());
}

TEST_F(MachiningPanelScreen, DecliningTheGearboxCreditLeavesItUnticked) {
    open(500);
    host.answers = {Answer::No};
    QCheckBox* välitys = control<QCheckBox>("Välitys");
    QTest::mouseClick(välitys, Qt::LeftButton);
    EXPECT_EQ(host.messages.size(), 1u);
    // A check box ticks itself when clicked, so after a refusal the panel has to take the tick
    // back to match the record.
    EXPECT_FALSE(välitys->isChecked());
    EXPECT_EQ(session.g().Raha, 500);
    host.answers = {Answer::Yes};
    QTest::mouseClick(välitys, Qt::LeftButton);
    // The same box can be pressed again after a refusal. This time 2000 is charged against 500,
    // leaving -1500.
    EXPECT_EQ(session.g().Raha, -1500);
    EXPECT_EQ(session.g().Vorsti.Välitys.value, 1);
}

TEST_F(MachiningPanelScreen, BoxesOfLaterYearsAreHidden) {
    // The year is changed before the panel opens, because opening it is what has to bring the
    // boxes in line.
    session.g().Vuosi = 1979;
    open(5000);
    EXPECT_TRUE(control<QCheckBox>("ahto")->isVisible());
    // The panel itself is showing by now, so a false here speaks of the box and not of a hidden
    // parent.
    EXPECT_FALSE(control<QCheckBox>("sips")->isVisible());
    EXPECT_FALSE(control<QCheckBox>("ilokaasu")->isVisible());
}

}  // namespace
}  // namespace vorsti

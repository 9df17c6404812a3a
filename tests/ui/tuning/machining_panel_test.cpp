// The machining panel on the hub: the real check boxes, offscreen.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>

#include "game/core/recalculation.h"
#include "screen_fixture.h"
#include "stock_car.h"

namespace vorsti {
namespace {

// Presses the machining boxes on the hub and checks price, tick and enabled state. Each test calls
// `open` with the money it needs, then clicks boxes by name and compares the record with what the
// box shows. When the money does not cover a job, the program asks about credit, so those tests
// set `host.answers` before the click.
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
        auto* w = hub->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Puts the money in the record before the panel opens. A test that needs another year has to
    // set it before calling this, as the boxes on offer depend on it.
    void open(int raha) {
        session.g().Raha = raha;
        QTest::mouseClick(control<QPushButton>("Command3"), Qt::LeftButton);
        ASSERT_TRUE(session.g().Vorsti.työstö);
        ASSERT_TRUE(control<QWidget>("työstö")->isVisible());
    }

    Screen* hub = nullptr;
};

// Two sorts of box: the balancing is bought once and then locked, while the filter can be switched
// on and off.
TEST_F(MachiningPanelScreen, PressingBuysOnceAndTheBoxShowsItOwned) {
    open(5000);
    QCheckBox* tasapaino = control<QCheckBox>("tasapaino");
    EXPECT_EQ(tasapaino->text(), QString::fromUtf8("Moottorin tasapainotus 1600"));
    EXPECT_FALSE(tasapaino->toolTip().isEmpty());
    QTest::mouseClick(tasapaino, Qt::LeftButton);
    // 5000 - 1600 = 3400, the price named in the caption.
    EXPECT_EQ(session.g().Raha, 3400);
    EXPECT_TRUE(tasapaino->isChecked());
    EXPECT_FALSE(tasapaino->isEnabled());

    // The filter flips with every press and charges each time.
    QCheckBox* putsari = control<QCheckBox>("putsari");
    QTest::mouseClick(putsari, Qt::LeftButton);
    EXPECT_TRUE(putsari->isChecked());
    QTest::mouseClick(putsari, Qt::LeftButton);
    EXPECT_FALSE(putsari->isChecked());
    // Two presses cost 1400 together, 700 each, and taking the filter off is charged like putting
    // it on.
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
    // The job costs 2000, so 1000 turns into -1000.
    EXPECT_EQ(session.g().Raha, -1000);
    EXPECT_EQ(session.g().Vorsti.männät.value, 1);
    EXPECT_FALSE(control<QWidget>("työstö")->isVisible());
}

// A check box ticks itself when clicked, so after a No the program has to take the tick away
// again.
TEST_F(MachiningPanelScreen, DecliningTheGearboxCreditLeavesItUnticked) {
    open(500);
    host.answers = {Answer::No};
    QCheckBox* välitys = control<QCheckBox>("Välitys");
    QTest::mouseClick(välitys, Qt::LeftButton);
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_FALSE(välitys->isChecked());
    EXPECT_EQ(session.g().Raha, 500);
    host.answers = {Answer::Yes};
    QTest::mouseClick(välitys, Qt::LeftButton);
    // After the No the box can still be pressed; this time the 2000 is charged: 500 - 2000 =
    // -1500.
    EXPECT_EQ(session.g().Raha, -1500);
    EXPECT_EQ(session.g().Vorsti.Välitys.value, 1);
}

// The darkest ink of a box's caption, as the box draws itself.
int DarkestCaptionInk(QCheckBox* box) {
    QStyleOptionButton option;
    // Gives the style the box's real state and size, so that it returns the caption's area without
    // the tick square, whose dark lines would spoil the measurement.
    option.initFrom(box);
    const QRect caption = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    const QImage image = box->grab(caption).toImage();
    // Starts at white, so any darker pixel replaces it.
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

// Grey is tested by limits, not by an exact shade, as text drawing may vary. If the offered
// caption measures 20 and the background 240, the unavailable one must lie between 80 and 160.
TEST_F(MachiningPanelScreen, AJobThatCannotBeBoughtIsDrawnGreyButReadable) {
    open(5000);
    QCheckBox* kori = control<QCheckBox>("kori");
    QCheckBox* lukko = control<QCheckBox>("lukko");  // front-wheel drive
    ASSERT_TRUE(kori->isEnabled());
    ASSERT_FALSE(lukko->isEnabled());
    const int background = qGray(kori->palette().color(QPalette::Window).rgb());
    const int offered = DarkestCaptionInk(kori);
    const int unavailable = DarkestCaptionInk(lukko);
    EXPECT_LT(offered, 40);
    EXPECT_GT(unavailable, offered + 60);
    EXPECT_LT(unavailable, background - 80);

    // A bought job turns grey with it.
    QTest::mouseClick(kori, Qt::LeftButton);
    ASSERT_FALSE(kori->isEnabled());
    // Compared with the shade measured before the purchase, when the same box was still on offer.
    EXPECT_GT(DarkestCaptionInk(kori), offered + 60);
}

TEST_F(MachiningPanelScreen, BoxesOfLaterYearsAreHidden) {
    // SetUp chose 1990, when more jobs are on offer; the year has to change before the panel
    // opens.
    session.g().Vuosi = 1979;
    open(5000);
    EXPECT_TRUE(control<QCheckBox>("ahto")->isVisible());
    // `findChild` finds hidden widgets too, so this tells a hidden box from a missing one.
    EXPECT_FALSE(control<QCheckBox>("sips")->isVisible());
    EXPECT_FALSE(control<QCheckBox>("ilokaasu")->isVisible());
}

}  // namespace
}  // namespace vorsti

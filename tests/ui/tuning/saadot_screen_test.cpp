// The car settings screen on screen: opened from the hub's button, driven
// through the arrows of its real scroll bars and its real check boxes, and
// a race started afterwards runs at the chosen speed class.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>

#include "screen_fixture.h"
#include "stock_car.h"

namespace vorsti {
namespace {

// Where a part of a scroll bar (an arrow, the thumb) stands on it.
QRect SubControl(QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar);
}

// Clicks the arrow of a scroll bar that adds (right, down) or subtracts.
void ClickArrow(QScrollBar* bar, bool add) {
    const QRect arrow =
        SubControl(bar, add ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine);
    ASSERT_FALSE(arrow.isEmpty()) << bar->objectName().toStdString();
    QTest::mouseClick(bar, Qt::LeftButton, {}, arrow.center());
    // A bar's change runs once the click has returned.
    QCoreApplication::processEvents();
}

class SaadotScreen : public test::ScreenTest {
protected:
    void SetUp() override {
        random.fallback = 0.5;
        hub = showHub([](GameRecord& g) { test::ReadyForAQuarterMile(g); });
        stage.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&stage));
    }

    void open() {
        QTest::mouseClick(control<QPushButton>(hub, "Command26"), Qt::LeftButton);
        screen = screenNamed("Säädöt");
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->isVisible());
    }

    template <typename T>
    T* control(QWidget* on, const char* name) {
        auto* w = on->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QScrollBar* bar(const char* name) { return control<QScrollBar>(screen, name); }
    QString text(const char* name) { return control<QLabel>(screen, name)->text(); }

    // A picture file in the program folder.
    void writePicture(const std::string& path, const QImage& img) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        img.save(&buffer, "PNG");
        dir.write(path, bytes.toStdString());
    }
    // A sprite pair: a mask black over a 10 x 10 corner, the picture in
    // `colour` there on black.
    void writeSprite(const std::string& maskPath, const std::string& picturePath, QSize size,
                     QColor colour) {
        QImage mask(size, QImage::Format_RGB32), picture(size, QImage::Format_RGB32);
        mask.fill(Qt::white);
        picture.fill(Qt::black);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                mask.setPixelColor(x, y, Qt::black);
                picture.setPixelColor(x, y, colour);
            }
        writePicture(maskPath, mask);
        writePicture(picturePath, picture);
    }

    Screen* hub = nullptr;
    Screen* screen = nullptr;
};

TEST_F(SaadotScreen, BarsAndBoxesSetTheCar) {
    GameRecord& g = session.g();
    open();
    // A stock suspension holds the clearance; no gearbox adjustment, no nitrous.
    EXPECT_FALSE(bar("säätö1")->isEnabled());
    EXPECT_FALSE(bar("Välitykset")->isEnabled());
    EXPECT_FALSE(bar("Seos")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(screen, "Ilovarmuus")->isEnabled());
    EXPECT_EQ(bar("bsäätö")->maximum(), 1);
    EXPECT_EQ(text("maavara1"), "21");

    ClickArrow(bar("Etupainesäätö"), true);
    EXPECT_EQ(g.Säädöt.Etupainesäätö, 4);
    EXPECT_EQ(text("Etupaine"), "2,0");
    for (int i = 0; i < 5; ++i) ClickArrow(bar("Takapainesäätö"), false);
    EXPECT_EQ(g.Säädöt.Takapainesäätö, 0);
    EXPECT_EQ(text("Takapaine"), "3,3");
    EXPECT_EQ(g.Säädöt.Takarengas, "/kuvat/säädöt/paine1.png");

    ClickArrow(bar("jakaja"), false);
    EXPECT_EQ(g.Säädöt.jakaja, -1);

    ClickArrow(bar("bsäätö"), true);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Sinulla ei ole hukkaportin säätöä asennettuna");
    EXPECT_EQ(text("bar"), "0");
    host.messages.clear();

    // The gauges: fixed revs clears both boxes, a gauge ticked after it
    // stays beside it.
    auto* digital = control<QCheckBox>(screen, "Check1");
    auto* analogue = control<QCheckBox>(screen, "Check2");
    auto* fixed = control<QCheckBox>(screen, "Check3");
    ASSERT_TRUE(analogue->isChecked());
    QTest::mouseClick(fixed, Qt::LeftButton);
    EXPECT_TRUE(fixed->isChecked());
    EXPECT_FALSE(analogue->isChecked());
    EXPECT_FALSE(g.tie.analogi);
    QTest::mouseClick(digital, Qt::LeftButton);
    EXPECT_TRUE(digital->isChecked());
    EXPECT_TRUE(fixed->isChecked());
    EXPECT_TRUE(g.tie.digitaali);
    QTest::mouseClick(analogue, Qt::LeftButton);
    EXPECT_TRUE(analogue->isChecked());
    EXPECT_FALSE(digital->isChecked());
    EXPECT_FALSE(fixed->isChecked());
    EXPECT_EQ(g.Säädöt.Check1 + 2 * g.Säädöt.Check2 + 4 * g.Säädöt.Check3, 2);
    EXPECT_TRUE(g.tie.analogi);
    EXPECT_FALSE(g.tie.digitaali);

    // A clearance label explains itself.
    QTest::mouseClick(control<QLabel>(screen, "maavara1"), Qt::LeftButton);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Keulan maavara");

    QTest::mouseClick(control<QPushButton>(screen, "Command1"), Qt::LeftButton);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_TRUE(hub->isVisible());
}

TEST_F(SaadotScreen, ADraggedThumbStaysPutThroughRefreshesAndLandsOnRelease) {
    GameRecord& g = session.g();
    open();
    QScrollBar* speed = bar("Nopeus");
    const QRect thumb = SubControl(speed, QStyle::SC_ScrollBarSlider);
    QTest::mousePress(speed, Qt::LeftButton, {}, thumb.center());
    ASSERT_TRUE(speed->isSliderDown());
    QTest::mouseMove(speed, QPoint(speed->width() - 2, thumb.center().y()));
    const int dragged = speed->sliderPosition();
    ASSERT_GT(dragged, 2);
    EXPECT_EQ(g.Säädöt.Nopeus, 2);  // nothing counts before the release
    session.refreshAll();           // the hub's clock ticks meanwhile
    EXPECT_EQ(speed->sliderPosition(), dragged);
    QTest::mouseRelease(speed, Qt::LeftButton, {}, QPoint(speed->width() - 2, thumb.center().y()));
    QCoreApplication::processEvents();
    EXPECT_EQ(g.Säädöt.Nopeus, dragged);
    EXPECT_EQ(speed->value(), dragged);
}

TEST_F(SaadotScreen, ClearanceBarsRedrawTheChassis) {
    QImage garage(154, 104, QImage::Format_RGB32);
    garage.fill(Qt::blue);
    writePicture("kuvat/pikkutalli.jpg", garage);
    writeSprite("kuvat/säädöt/alusta3.png", "kuvat/säädöt/alusta4.png", {120, 36}, Qt::red);
    writeSprite("kuvat/säädöt/kori1.png", "kuvat/säädöt/kori2.png", {128, 44}, Qt::green);
    writeSprite("kuvat/säädöt/kori5.png", "kuvat/säädöt/kori6.png", {128, 44}, Qt::yellow);
    GameRecord& g = session.g();
    g.Alusta = "Konin säädettävä";
    open();
    auto* tausta = control<QLabel>(screen, "Tausta");
    const auto at = [&](int x, int y) { return tausta->pixmap().toImage().pixelColor(x, y); };

    // Level at 21 + 21: the body 5 pixels up from 53, the wheels at 20, 65.
    ASSERT_EQ(g.Säädöt.Korkeus, 5);
    EXPECT_EQ(at(5, 5), QColor(Qt::blue));
    EXPECT_EQ(at(25, 70), QColor(Qt::red));
    EXPECT_EQ(at(15, 48), QColor(Qt::green));
    EXPECT_EQ(at(15, 57), QColor(Qt::green));

    // The front raised all the way: nose up, the body one pixel higher.
    for (int i = 0; i < 9; ++i) ClickArrow(bar("säätö1"), false);
    EXPECT_EQ(g.Säädöt.säätö1, 1);
    EXPECT_EQ(text("maavara1"), "30");
    EXPECT_EQ(g.Säädöt.Korkeus, 6);
    EXPECT_EQ(at(15, 47), QColor(Qt::yellow));
    EXPECT_EQ(at(15, 57), QColor(Qt::blue));
    EXPECT_EQ(at(25, 70), QColor(Qt::red));
}

TEST_F(SaadotScreen, ARaceRunsAtTheChosenSpeedClass) {
    struct Case {
        int nopeus;  // the class chosen with the arrows of the speed bar
        const char* teksti;
        int tick;
        bool race;  // run to the launch as well
    };
    const Case cases[] = {{0, "Alle Pentium taso", 5, true}, {7, "Yli 3000 Mhz", 150, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.teksti);
        GameRecord& g = session.g();
        open();
        const int clicks = c.nopeus - bar("Nopeus")->value();
        for (int i = 0; i < std::abs(clicks); ++i) ClickArrow(bar("Nopeus"), clicks > 0);
        EXPECT_EQ(g.Säädöt.Nopeus, c.nopeus);
        EXPECT_EQ(text("teksti"), c.teksti);
        QTest::mouseClick(control<QPushButton>(screen, "Command1"), Qt::LeftButton);

        QTest::mouseClick(control<QPushButton>(hub, "Command5"), Qt::LeftButton);
        Screen* race = screenNamed("tie");
        ASSERT_NE(race, nullptr);
        ASSERT_TRUE(race->isVisible());
        auto* timer1 = control<QTimer>(race, "Timer1");
        auto* timer2 = control<QTimer>(race, "Timer2");
        EXPECT_TRUE(timer2->isActive());
        EXPECT_EQ(timer2->interval(), 2 * c.tick);
        if (!c.race) continue;
        ASSERT_TRUE(QTest::qWaitFor([&] { return g.race.Lähtölaskuri >= 82; }, 10000));
        EXPECT_EQ(timer2->interval(), c.tick);
        for (int i = 0; i < 20; ++i) QTest::keyPress(QApplication::focusWidget(), Qt::Key_Up);
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_TRUE(timer1->isActive());
        EXPECT_EQ(timer1->interval(), c.tick);
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Escape);
        ASSERT_TRUE(g.tie.Tulos);
        QTest::mouseClick(control<QPushButton>(race, "Command1"), Qt::LeftButton);
        ASSERT_TRUE(hub->isVisible());
    }
}

}  // namespace
}  // namespace vorsti

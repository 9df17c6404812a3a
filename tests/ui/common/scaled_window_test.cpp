// The scaled window: the 800 x 600 stage fills the largest rectangle of the
// window with its proportions kept, is painted at the device's resolution,
// and clicks, keys, message boxes and the close button reach the game
// through it.
#include "ui/common/scaled_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <stdexcept>

#include "game/shell/vorsti.h"
#include "platform/audio_control.h"
#include "platform/qt_host.h"
#include "screen_fixture.h"
#include "stock_car.h"
#include "ui/common/stage.h"

namespace vorsti {
namespace {

// Fills the whole stage with one colour and draws a black ellipse without
// smoothing, so that the edge of the ellipse shows at which resolution the
// stage was painted.
class Canvas : public QWidget {
public:
    explicit Canvas(QWidget* parent) : QWidget(parent) { setFixedSize(800, 600); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(rect(), Qt::red);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QRect(100, 100, 301, 301));
    }
};

bool Near(const QRectF& a, const QRectF& b) {
    return std::abs(a.left() - b.left()) <= 1 && std::abs(a.top() - b.top()) <= 1 &&
           std::abs(a.width() - b.width()) <= 1 && std::abs(a.height() - b.height()) <= 1;
}

struct Fit {
    QSize window;
    QRectF stage;
};

void PrintTo(const Fit& f, std::ostream* os) {
    *os << f.window.width() << "x" << f.window.height();
}

// One window resized through every case in turn: each size gives the same
// rectangle as a window that started there.
TEST(ScaledWindowFit, FillsTheLargestRectangleWithItsProportionsWhateverTheSize) {
    Stage stage;
    ScaledWindow window(stage);
    window.show();
    const Fit fits[] = {
        {{800, 600}, {0, 0, 800, 600}},
        {{1600, 1200}, {0, 0, 1600, 1200}},
        {{1920, 1080}, {240, 0, 1440, 1080}},  // bars at the sides
        {{1000, 1000}, {0, 125, 1000, 750}},   // bars at the top and bottom
        {{1024, 768}, {0, 0, 1024, 768}},
        {{801, 600}, {0, 0, 800, 600}},
        {{400, 300}, {0, 0, 400, 300}},
        {{1920, 1080}, {240, 0, 1440, 1080}},
    };
    for (const Fit& f : fits) {
        window.resize(f.window);
        QApplication::processEvents();
        ASSERT_EQ(window.viewport()->size(), f.window);
        EXPECT_TRUE(Near(window.stageRect(), f.stage))
            << ::testing::PrintToString(f) << " gave " << window.stageRect().x() << ","
            << window.stageRect().y() << " " << window.stageRect().width() << "x"
            << window.stageRect().height();
        EXPECT_NEAR(window.stageScale(), f.stage.width() / 800.0, 1e-9);
    }
    // Smaller than the minimum is not taken.
    window.resize(100, 80);
    QApplication::processEvents();
    EXPECT_EQ(window.size(), ScaledWindow::kMinimum);
    EXPECT_EQ(stage.size(), QSize(800, 600));
}

TEST(ScaledWindowFit, StartsAsLargeAsTheScreenComfortablyHolds) {
    struct Case {
        QSize available, start;
    } cases[] = {
        {{1920, 1050}, {1200, 900}},
        {{3840, 2110}, {2400, 1800}},
        {{1366, 738}, {800, 600}},
        {{1024, 768}, {800, 600}},
        {{800, 560}, {747, 560}},  // a screen smaller than the stage: all of it
        {{0, 0}, {800, 600}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScaledWindow::StartSize(c.available), c.start)
            << c.available.width() << "x" << c.available.height();
}

struct Density {
    const char* name;
    qreal ratio;
};

void PrintTo(const Density& d, std::ostream* os) { *os << d.name; }

class ScaledWindowDensity : public ::testing::TestWithParam<Density> {
protected:
    // The window as the screen shows it, at the device pixel ratio.
    QImage shot() {
        const qreal r = GetParam().ratio;
        QImage img(QSize(qRound(window.width() * r), qRound(window.height() * r)),
                   QImage::Format_RGB32);
        img.setDevicePixelRatio(r);
        img.fill(Qt::green);
        window.QWidget::render(&img);
        return img;
    }

    Stage stage;
    Canvas* canvas = new Canvas(&stage);
    ScaledWindow window{stage};
};

TEST_P(ScaledWindowDensity, TheStageFillsItsRectangleAndTheBarsAreBlack) {
    window.resize(1920, 1080);
    window.show();
    QApplication::processEvents();
    const QImage img = shot();
    const qreal r = GetParam().ratio;
    // The stage in device pixels: 1440 x 1080 from x = 240.
    const int left = qRound(240 * r), right = qRound(1680 * r), bottom = qRound(1080 * r);
    auto at = [&](int x, int y) { return QColor(img.pixel(x, y)); };
    for (int y : {1, bottom / 2, bottom - 2}) {
        EXPECT_EQ(at(left - 2, y), QColor(Qt::black)) << y;
        EXPECT_EQ(at(left + 2, y), QColor(Qt::red)) << y;
        EXPECT_EQ(at(right - 2, y), QColor(Qt::red)) << y;
        EXPECT_EQ(at(right + 1, y), QColor(Qt::black)) << y;
        EXPECT_EQ(at(1, y), QColor(Qt::black));
        EXPECT_EQ(at(img.width() - 1, y), QColor(Qt::black));
    }
}

TEST_P(ScaledWindowDensity, PaintsAtTheDevicesResolutionNotAsABlownUpPicture) {
    window.resize(1600, 1200);
    window.show();
    QApplication::processEvents();
    const QImage img = shot();
    const qreal r = GetParam().ratio;
    const qreal perStagePixel = 2 * r;
    // The left edge of the ellipse, row by row, in device pixels. A stage
    // painted at 800 x 600 and enlarged would step only every
    // `perStagePixel` rows, and its edge would be smeared or blocky; drawn
    // at the device's resolution the edge moves between any two rows.
    int stepsInside = 0, rows = 0;
    const int top = qRound(110 * perStagePixel), end = qRound(390 * perStagePixel);
    int previous = -1;
    for (int y = top; y < end; ++y) {
        int edge = -1;
        for (int x = 0; x < img.width(); ++x) {
            const QColor c(img.pixel(x, y));
            // Only the stage's own two colours: nothing is smeared.
            if (c != QColor(Qt::red) && c != QColor(Qt::black)) {
                ADD_FAILURE() << "a blended pixel at " << x << "," << y;
                return;
            }
            if (x > 50 * perStagePixel && c == QColor(Qt::black)) {
                edge = x;
                break;
            }
        }
        ASSERT_GE(edge, 0) << y;
        const bool newStagePixelRow = std::fmod(y, perStagePixel) < 1;
        if (previous >= 0 && edge != previous && !newStagePixelRow) ++stepsInside;
        previous = edge;
        ++rows;
    }
    EXPECT_GT(stepsInside, rows / 20) << "of " << rows << " rows";
}

INSTANTIATE_TEST_SUITE_P(Ratios, ScaledWindowDensity,
                         ::testing::Values(Density{"One", 1.0}, Density{"OneAndAHalf", 1.5},
                                           Density{"Two", 2.0}),
                         [](const ::testing::TestParamInfo<Density>& info) {
                             return std::string(info.param.name);
                         });

// The real screens in a 1600 x 1200 window: the player points at the scaled
// controls.
class ScaledGame : public test::ScreenTest {
protected:
    void SetUp() override {
        random.fallback = 0.5;
        BuildScreens(session, &stage);
        CloseThroughGame(stage, session);
        GameRecord& g = session.g();
        g.Alku.visible = false;
        g.Vorsti.visible = true;
        test::ReadyForAQuarterMile(g);
        session.refreshAll();
        window.resize(1600, 1200);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        hub = screenNamed("Vorsti");
        ASSERT_NE(hub, nullptr);
    }

    // The centre of a control, where the player sees it in the window.
    QPoint centreOf(QWidget* w) {
        return window.fromStage(QPointF(w->mapTo(&stage, QPointF(w->rect().center()))));
    }

    ScaledWindow window{stage};
    Screen* hub = nullptr;
};

TEST_F(ScaledGame, AClickOnAScaledButtonReachesItAndTheRoadKeepsTheKeys) {
    auto* race = hub->findChild<QPushButton*>("Command5");
    ASSERT_NE(race, nullptr);
    const QPoint at = centreOf(race);
    // The scaled centre lies well away from where the unscaled one was.
    const QPoint unscaled = race->mapTo(&stage, race->rect().center());
    ASSERT_GT((at - unscaled).manhattanLength(), 100);

    QTest::mouseMove(window.viewport(), at);
    EXPECT_TRUE(QTest::qWaitFor([&] { return race->underMouse(); }, 1000));
    QTest::mouseClick(window.viewport(), Qt::LeftButton, {}, at);
    GameRecord& g = session.g();
    ASSERT_TRUE(g.tie.visible);
    Screen* tie = screenNamed("tie");
    ASSERT_TRUE(tie->isVisible());
    // The road holds the keyboard inside the stage, and the window hands its
    // keys to it: Space before the lights is a false start.
    QWidget* road = tie->findChild<QWidget*>("katu");
    EXPECT_EQ(stage.focusWidget(), road);
    QTest::keyPress(&window, Qt::Key_Space);
    EXPECT_EQ(tie->findChild<QLabel*>("Voittaja")->text(), "Varaslähtö");
}

// A picture that takes a click (a car in the dealership) acts on the
// release, after a press nothing accepted: the release must still reach it
// through the window.
TEST_F(ScaledGame, AClickOnAScaledPictureReachesIt) {
    QTest::mouseClick(window.viewport(), Qt::LeftButton, {},
                      centreOf(hub->findChild<QPushButton*>("Command1")));
    Screen* kauppa = screenNamed("Kauppa");
    ASSERT_TRUE(kauppa && kauppa->isVisible());
    auto* mosse = kauppa->findChild<QLabel*>("Picture2");
    ASSERT_NE(mosse, nullptr);
    host.messages.clear();
    const QPoint at = centreOf(mosse);
    QTest::mouseMove(window.viewport(), at);
    QTest::mouseClick(window.viewport(), Qt::LeftButton, {}, at);
    // The dealership asks whether to buy it.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].title, "Autokaupan varmistus");
}

// A drag lands where the player drags: the difficulty bar's handle pulled
// to the hard end through the 1600 x 1200 window.
TEST_F(ScaledGame, ADragOnAScaledScrollBarMovesItWithThePointer) {
    session.act([](Context& cx) {
        cx.g.Vorsti.visible = false;
        cx.g.Alku.visible = true;
    });
    Screen* alku = screenNamed("Alku");
    ASSERT_TRUE(alku && alku->isVisible());
    auto* bar = alku->findChild<QScrollBar*>("Taso");
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(session.g().Alku.Taso, 1);
    const QPoint from = centreOf(bar);
    const QPoint to = window.fromStage(
        QPointF(bar->mapTo(&stage, QPoint(bar->width() - bar->height() - 2, bar->height() / 2))));
    QTest::mousePress(window.viewport(), Qt::LeftButton, {}, from);
    // The press took the handle itself, not the bar beside it.
    ASSERT_TRUE(bar->isSliderDown());
    ASSERT_EQ(bar->value(), 1);
    for (int i = 1; i <= 8; ++i) QTest::mouseMove(window.viewport(), from + (to - from) * i / 8);
    QTest::mouseRelease(window.viewport(), Qt::LeftButton, {}, to);
    EXPECT_TRUE(QTest::qWaitFor([&] { return session.g().Alku.Taso == 2; }, 1000))
        << session.g().Alku.Taso;
    EXPECT_EQ(bar->value(), 2);
}

TEST_F(ScaledGame, ScreenReadersFindTheControlsWhereTheyAreShown) {
    auto* button = hub->findChild<QPushButton*>("Command5");
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->text(QAccessible::Name).isEmpty());
    // The reader's rectangle starts where the window shows the button.
    const QPoint shown = window.viewport()->mapToGlobal(
        window.fromStage(QPointF(button->mapTo(&stage, QPoint(0, 0)))));
    EXPECT_LE((a->rect().topLeft() - shown).manhattanLength(), 2)
        << a->rect().x() << "," << a->rect().y() << " vs " << shown.x() << "," << shown.y();
}

TEST_F(ScaledGame, TheCloseButtonAsksTheGamesQuitQuestion) {
    host.answers = {Answer::No};
    window.close();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Menetät kaiken, oletko täysin varma?");
    EXPECT_FALSE(host.quitCalled);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(hub->isVisible());
}

// The Qt host with the scaled window: message boxes come up over the window
// and are answered, and the display switch fills the screen by scaling.
TEST(ScaledWindowHost, MessageBoxesComeUpOverTheWindowAndFullScreenScales) {
    test::TempFolder dir;
    const Folder folder{dir.path()};
    QtHost host{folder, std::make_unique<NoAudio>()};
    Stage stage;
    ScaledWindow window(stage);
    host.setStage(&stage);
    host.setWindow(&window);
    window.resize(1000, 700);
    window.show();

    QWidget* parent = nullptr;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        parent = box->parentWidget();
        shown = box->isVisible();
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(host.message("Oletko varma?", "", Buttons::YesNo, Icon::Question), Answer::Yes);
    EXPECT_EQ(parent, &window);
    EXPECT_TRUE(shown);

    const DisplayMode before = host.displayMode();
    ASSERT_EQ(host.switchDisplay(), DisplaySwitch::Done);
    QApplication::processEvents();
    EXPECT_TRUE(window.isFullScreen());
    const QSize screen = window.screen()->size();
    EXPECT_EQ(window.size(), screen);
    EXPECT_EQ(stage.size(), QSize(800, 600));
    EXPECT_NEAR(window.stageScale(),
                std::min(screen.width() / 800.0, screen.height() / 600.0), 1e-9);
    // The screen's own mode never changed.
    const DisplayMode during = host.displayMode();
    EXPECT_EQ(during.width, before.width);
    EXPECT_EQ(during.height, before.height);

    host.restoreDisplay(before);
    QApplication::processEvents();
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_EQ(window.size(), QSize(1000, 700));
}

// Work that waits for the window's first paint runs once, after it, also
// when the window is the scaled one; a failure in it stays inside.
TEST(AfterFirstPaint, RunsOnceAfterTheWindowIsDrawn) {
    Stage stage;
    new Canvas(&stage);
    ScaledWindow window(stage);
    int runs = 0;
    AfterFirstPaint(window.viewport(), [&runs] {
        ++runs;
        throw std::runtime_error("the work failed");
    });
    QApplication::processEvents();
    EXPECT_EQ(runs, 0) << "ran before the window was shown";
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(runs, 1);
    window.viewport()->repaint();
    QTest::qWait(20);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace vorsti

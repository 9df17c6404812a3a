// The hub on screen: the real widgets, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "ink.h"
#include "screen_fixture.h"
#include "scripted_random.h"
#include "temp_folder.h"
#include "ui/common/accessible.h"
#include "ui/common/screen.h"
#include "ui/common/stage.h"
#include "ui/screens.h"

namespace vorsti {
namespace {

// Drives the hub through its real widgets and compares what they show with the game record. The
// fixture writes its own pictures, builds the screens, sets the visible flags in the record and
// refreshes before the stage is shown. Tests then change the record and refresh, or send keys and
// mouse events, and read back both sides. The phrase here serves the two typing tests, which
// expect opposite outcomes because the second sets another level.
const QString kMarkPhrase = QString::fromUtf8("Salamakasmark");

class HubScreen : public test::ScreenTest {
protected:
    // The pictures are on disk before the screens are built, so they are there whenever a widget
    // loads them. The stage is shown at the end because Qt reports a child as visible only while
    // its ancestors are shown, and the tests rely on isVisible.
    void SetUp() override {
        random.fallback = 0.5;
        // Normal pictures red, highlighted ones blue, for two of the buttons.
        picture("kuvat/valikot/Kauppa1.jpg", Qt::red);
        picture("kuvat/valikot/kauppa2.jpg", Qt::blue);
        picture("kuvat/valikot/tekniikka1.jpg", Qt::red);
        picture("kuvat/valikot/tekniikka2.jpg", Qt::blue);
        QImage pointer(32, 32, QImage::Format_ARGB32);
        pointer.fill(Qt::yellow);
        // QImage::save makes no folders. The picture calls above have created kuvat on the way to
        // kuvat/valikot, so they have to stay ahead of this.
        ASSERT_TRUE(pointer.save(
            QString::fromStdString((dir.path() / "kuvat/osoitin.png").string()), "PNG"));
        BuildScreens(session, &stage);
        hub = screenNamed("Vorsti");
        ASSERT_NE(hub, nullptr);
        session.g().Alku.visible = false;
        session.g().Vorsti.visible = true;
        session.refreshAll();
        stage.show();
    }

    // JPEG can shift a plain colour slightly, so tests on these pictures use limits, such as red
    // above 200, instead of exact values.
    void picture(const std::string& rel, Qt::GlobalColor colour) {
        QImage img(81, 36, QImage::Format_RGB32);
        img.fill(colour);
        const auto path = dir.path() / rel;
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(img.save(QString::fromStdString(path.string()), "JPG"));
    }

    template <typename T>
    T* control(const char* name) {
        auto* w = hub->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // The colour in the middle of the picture a button shows.
    QColor shownColour(QPushButton* b) {
        const QImage img = b->icon().pixmap(b->iconSize()).toImage();
        return img.pixelColor(img.width() / 2, img.height() / 2);
    }

    // Sent straight to the widget, so the result doesn't depend on where the real pointer is, and
    // the event has been handled when this returns.
    void enter(QWidget* w) {
        QEnterEvent e(QPointF(5, 5), QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(w, &e);
    }

    Screen* hub = nullptr;
};

TEST_F(HubScreen, TypedPhraseRaisesTheMoneyAndTheBoardFollows) {
    session.g().Vorsti.talli2 = true;
    session.g().Raha = 4000;
    session.refreshAll();
    auto* kuski = control<QLineEdit>("Kuski");
    ASSERT_NE(kuski, nullptr);
    EXPECT_EQ(kuski->maxLength(), 22);
    kuski->clear();
    kuski->setFocus();
    QTest::keyClicks(kuski, kMarkPhrase);

    EXPECT_EQ(session.g().Raha, 100000);
    EXPECT_EQ(session.g().Vorsti.Kuski, kMarkPhrase.toStdString());
    EXPECT_TRUE(control<QLabel>("Huijari")->isVisible());
    auto* board = control<QLabel>("Rahatilanne");
    // The record is checked at once, but the board may lag behind it, so this runs the event loop
    // for up to two seconds until the label catches up.
    EXPECT_TRUE(QTest::qWaitFor([&] { return board->text() == "100000"; }, 2000))
        << board->text().toStdString();
}

TEST_F(HubScreen, HardestLevelEmptiesTheBoxHalfwayThroughTyping) {
    session.g().Vorsti.talli2 = true;
    session.g().Alku.Taso = 2;
    session.g().Raha = 3000;
    session.refreshAll();
    auto* kuski = control<QLineEdit>("Kuski");
    ASSERT_NE(kuski, nullptr);
    kuski->clear();
    QTest::keyClicks(kuski, kMarkPhrase);
    EXPECT_EQ(session.g().Raha, 3000);
    EXPECT_EQ(kuski->text().toStdString(), session.g().Vorsti.Kuski);
    // What remains must be a shorter tail of the phrase. Emptied after six letters, for instance,
    // the box would end with the last seven, "kasmark".
    EXPECT_LT(kuski->text().size(), kMarkPhrase.size());
    EXPECT_TRUE(kMarkPhrase.endsWith(kuski->text()));
}

TEST_F(HubScreen, PointerLightsOneMenuButtonAtATime) {
    auto* kauppa = control<QPushButton>("Command1");
    auto* tekniikka = control<QPushButton>("Command2");
    ASSERT_TRUE(kauppa && tekniikka);
    EXPECT_GT(shownColour(kauppa).red(), 200);

    enter(kauppa);
    EXPECT_TRUE(session.g().Vorsti.menuTag[std::size_t(MenuButton::Command1)]);
    EXPECT_GT(shownColour(kauppa).blue(), 200);
    EXPECT_LT(shownColour(kauppa).red(), 60);

    // The first button gets no leave event, so lighting the second has to put it out. The count of
    // two sounds below covers both entries.
    enter(tekniikka);
    EXPECT_GT(shownColour(kauppa).red(), 200);
    EXPECT_GT(shownColour(tekniikka).blue(), 200);
    EXPECT_EQ(host.callsStarting("soundPlaySample").size(), 2u);

    // Moving on over the same button changes nothing and stays quiet.
    QMouseEvent move(QEvent::MouseMove, QPointF(8, 8), tekniikka->mapToGlobal(QPointF(8, 8)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(tekniikka, &move);
    EXPECT_EQ(host.callsStarting("soundPlaySample").size(), 2u);

    // The bare background puts it out.
    const QPointF empty(300, 500);
    // sendEvent delivers to the hub whatever lies at the point, so this makes sure that no child
    // widget covers it.
    ASSERT_EQ(hub->childAt(empty.toPoint()), nullptr);
    QMouseEvent bg(QEvent::MouseMove, empty, hub->mapToGlobal(empty), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(hub, &bg);
    EXPECT_GT(shownColour(tekniikka).red(), 200);
    for (bool lit : session.g().Vorsti.menuTag) EXPECT_FALSE(lit);
}

TEST_F(HubScreen, ButtonWithoutItsPictureStillShowsAndWorks) {
    auto* garage = control<QPushButton>("Command7");
    ASSERT_NE(garage, nullptr);
    EXPECT_TRUE(garage->isVisible());
    // The caption may be broken over lines where the tooltip has spaces. The check for text that
    // follows matters because two empty strings would also be equal.
    EXPECT_EQ(garage->text().replace('\n', ' '), garage->toolTip());
    EXPECT_FALSE(garage->text().isEmpty());
    QTest::mouseClick(garage, Qt::LeftButton);
    EXPECT_TRUE(session.g().Vorsti.talli2);
    auto* panel = control<QWidget>("talli2");
    EXPECT_TRUE(panel->isVisible());
    QTest::mouseClick(control<QPushButton>("Command8"), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(control<QPushButton>("Lopeta")->accessibleName(), "Lopeta");
}

TEST_F(HubScreen, TheHubShowsItsOwnPointer) {
    const QCursor pointer = hub->cursor();
    ASSERT_EQ(pointer.shape(), Qt::BitmapCursor);
    const QImage img = pointer.pixmap().toImage();
    ASSERT_EQ(img.size(), QSize(32, 32));
    EXPECT_EQ(img.pixelColor(16, 16), QColor(Qt::yellow));
    EXPECT_NE(stage.cursor().shape(), Qt::BitmapCursor);
}

TEST_F(HubScreen, GaragePanelHeadsEachFigureBoxWithItsWord) {
    QTest::mouseClick(control<QPushButton>("Command7"), Qt::LeftButton);
    auto* heading = control<QLabel>("Label2");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), "HP Välitys Paino Pito Kulutus");
    EXPECT_EQ(SpokenName(heading), heading->text());
    // Words are at least a few pixels apart; letters of a word are not.
    const auto words = test::InkRuns(heading, 4);
    const char* boxes[] = {"HPp", "Väli", "Paino", "Pito", "Kulutus"};
    // Guards the loop, which uses one index for both the words and the boxes.
    ASSERT_EQ(words.size(), std::size(boxes));
    for (std::size_t i = 0; i < words.size(); ++i) {
        const QRect box = control<QLineEdit>(boxes[i])->geometry();
        const int centre = (words[i].first + words[i].second) / 2;
        // A word inked from 103 to 121 has its middle at 112, so its box's centre must lie between
        // 109 and 115. The ends may stick out of the box by at most 4 pixels.
        EXPECT_NEAR(centre, box.center().x(), 3) << boxes[i];
        EXPECT_GE(words[i].first, box.left() - 4) << boxes[i];
        EXPECT_LE(words[i].second, box.right() + 4) << boxes[i];
    }
}

}  // namespace
}  // namespace vorsti

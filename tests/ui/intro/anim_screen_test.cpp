// The intro's window on an offscreen stage, with its own clock: what it
// paints, and how a click, a key and the close button end the show.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QTimer>

#include "game/intro/anim.h"
#include "screen_fixture.h"
#include "ui/intro/anim.h"

namespace vorsti {
namespace {

class AnimScreenTest : public test::ScreenTest {
protected:
    void SetUp() override {
        random.fallback = 0.99;  // the corner picture stays down
        QImage slide(400, 300, QImage::Format_RGB32);
        slide.fill(QColor(0, 90, 200));
        ASSERT_TRUE(slide.save(QString::fromStdString((dir.path() / "loppu.jpg").string())));
        dir.write("anim/.keep", "");
        std::filesystem::rename(dir.path() / "loppu.jpg", dir.path() / "anim" / "loppu.jpg");
        anim = new Anim(session, &stage, [this] { return clock; });
        anim->load();
        stage.show();
    }
    // Moves the clock on and lets the window draw a frame.
    void to(std::int64_t t) {
        clock = t;
        anim->frame();
    }
    QImage shot() { return anim->grab().toImage(); }
    // Pixels of the caption's box in the caption's colour, give or take.
    int captionPixels() {
        const QImage img = shot();
        const QRect r = anim->captionRect();
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right() && x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.red() > 200 && c.green() > 150 && c.blue() < 80) ++n;
            }
        return n;
    }

    std::int64_t clock = 0;
    Anim* anim = nullptr;
};

TEST_F(AnimScreenTest, PaintsThePictureAndFadesTheCaptionInAndOut) {
    EXPECT_TRUE(anim->isVisible());
    const QRect pic = Anim::pictureRect();
    const QColor middle = shot().pixelColor(pic.center());
    EXPECT_LT(std::abs(middle.blue() - 200), 30) << middle.name().toStdString();
    EXPECT_EQ(shot().pixelColor(5, 595), QColor(Qt::black));
    EXPECT_EQ(captionPixels(), 0);

    to(2000 + 256 + 256);  // the first caption fully in
    EXPECT_EQ(session.g().Anim.shown, "Täydellinen kokemus");
    EXPECT_GT(captionPixels(), 100);
    EXPECT_EQ(anim->accessibleName(), QStringLiteral("Täydellinen kokemus"));
    to(4000 + 200);  // nearly faded out
    EXPECT_EQ(captionPixels(), 0);
    // The missing slide picture leaves the black.
    to(4000 + 256);
    EXPECT_EQ(session.g().Anim.Kuva, "/anim/alku.jpg");
    EXPECT_EQ(shot().pixelColor(pic.center()), QColor(Qt::black));
}

// The window paints before the audio device and the module are opened; the
// music follows the first paint once, and a show ended first stays silent.
TEST_F(AnimScreenTest, TheMusicStartsAfterTheFirstPaint) {
    auto* fresh = new Anim(session, &stage, [this] { return clock; });
    host.calls.clear();
    fresh->load();
    EXPECT_TRUE(host.callsStarting("musicLoad").empty());
    fresh->grab();  // the first paint
    QCoreApplication::processEvents();
    EXPECT_EQ(host.callsStarting("musicLoad"),
              std::vector<std::string>{"musicLoad(Anim,\\Musa\\hidas.mo3)"});
    fresh->grab();
    QCoreApplication::processEvents();
    EXPECT_EQ(host.callsStarting("musicLoad").size(), 1u);

    host.calls.clear();
    auto* skipped = new Anim(session, &stage, [this] { return clock; });
    skipped->load();
    session.act([](Context& cx) { cx.g.Anim.ended = true; });
    skipped->startMusic();
    EXPECT_TRUE(host.callsStarting("soundInitialise").empty());
}

TEST_F(AnimScreenTest, AClickStartsTheGameOnceASecondLater) {
    to(3000);
    QTest::mouseClick(anim, Qt::LeftButton, {}, QPoint(400, 500));
    QTest::mouseClick(anim, Qt::LeftButton, {}, QPoint(10, 10));
    to(3999);
    EXPECT_TRUE(host.startedPrograms.empty());
    to(4000);
    EXPECT_EQ(host.startedPrograms, std::vector<std::string>{"/vorsti"});
    EXPECT_TRUE(host.quitCalled);
    EXPECT_EQ(host.displayRestores, 1);
    EXPECT_FALSE(anim->findChild<QTimer*>("frameTimer")->isActive());
    to(9000);
    EXPECT_EQ(host.startedPrograms.size(), 1u);
}

TEST_F(AnimScreenTest, AnyKeyEndsTheShowEvenBeforeTheFirstSlide) {
    // A modifier on its own is no key press.
    QTest::keyClick(anim, Qt::Key_Shift);
    to(1500);
    EXPECT_FALSE(session.g().Anim.ending);
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Tab, Qt::Key_Escape, Qt::Key_A}) {
        QTest::keyClick(anim, key);
        EXPECT_TRUE(session.g().Anim.ending) << key;
    }
    to(2499);
    EXPECT_TRUE(host.startedPrograms.empty());
    EXPECT_EQ(session.g().Anim.Timer1.Tag, 0);
    to(2500);
    EXPECT_EQ(host.startedPrograms, std::vector<std::string>{"/vorsti"});
    EXPECT_EQ(host.displayRestores, 1);
}

TEST_F(AnimScreenTest, AClickOrKeyOnTheBlackRoundTheWindowCountsToo) {
    QTest::keyClick(&stage, Qt::Key_Control);
    EXPECT_FALSE(session.g().Anim.ending);
    QTest::mouseClick(&stage, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_TRUE(session.g().Anim.ending);
    session.g().Anim.ending = false;
    QTest::keyClick(&stage, Qt::Key_Return);
    EXPECT_TRUE(session.g().Anim.ending);
}

TEST_F(AnimScreenTest, TheCloseButtonPutsTheDisplayBackWithoutTheGame) {
    to(2100);
    stage.close();
    EXPECT_TRUE(host.quitCalled);
    EXPECT_EQ(host.displayRestores, 1);
    EXPECT_TRUE(host.startedPrograms.empty());
}

}  // namespace
}  // namespace vorsti

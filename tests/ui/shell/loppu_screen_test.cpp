// The completion on screen, as the program builds it: the hub's own status
// timer notices the full trophy shelf, the completion screen comes up under
// the top-ten table, and its two buttons go on or end the program.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "game/shell/loppu.h"
#include "screen_fixture.h"
#include "ui/common/accessible.h"

namespace vorsti {
namespace {

class LoppuScreen : public test::ScreenTest {
protected:
    void SetUp() override {
        random.fallback = 0.5;
        OfferScreens(session, &stage);
        session.act([](Context& cx) {
            cx.g.Alku.visible = false;
            cx.g.Vorsti.visible = true;
            cx.g.Vorsti.TasoCaption = "Aloittelija";
            cx.g.Vorsti.TasoTag = "0";
            cx.g.Osa.background = "/kuvat/ruutulippu.jpg";
        });
        stage.show();
        hub = screenNamed("Vorsti");
        ASSERT_NE(hub, nullptr);
    }

    // Every trophy on the shelf; the hub's timer does the rest.
    void winEverything() {
        session.act([](Context& cx) {
            for (TaggedPicture* t : cx.g.Vorsti.trophies()) t->set(true, "1");
        });
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                const Screen* s = screenNamed("Loppu");
                return s && s->isVisible();
            },
            3000));
        loppu = screenNamed("Loppu");
    }

    void click(const char* name) {
        auto* b = loppu->findChild<QPushButton*>(QString::fromUtf8(name));
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->isVisible()) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    QTimer* hubTimer() { return hub->findChild<QTimer*>("Timer1"); }

    Screen* hub = nullptr;
    Screen* loppu = nullptr;
};

TEST_F(LoppuScreen, GoingOnAndEndingWithTheRealButtons) {
    // The longest name a player can type, and hidden-mode phrases used.
    session.act([](Context& cx) {
        cx.g.Vorsti.Kuski = "Nopein - Racing team X";
        cx.g.Vorsti.Huijari = true;
    });
    winEverything();
    // The hub's name box shows the cheat mark after the whole name.
    auto* kuski = hub->findChild<QLineEdit*>("Kuski");
    ASSERT_NE(kuski, nullptr);
    EXPECT_EQ(kuski->text(), QString::fromUtf8("Nopein - Racing team X *"));
    // The hub is frozen under the completion, the top-ten table over it.
    EXPECT_FALSE(hub->isEnabled());
    EXPECT_FALSE(hubTimer()->isActive());
    Screen* topten = screenNamed("topten");
    ASSERT_NE(topten, nullptr);
    ASSERT_TRUE(topten->isVisible());
    const QObjectList& stacked = stage.children();
    EXPECT_GT(stacked.indexOf(topten), stacked.indexOf(loppu));
    EXPECT_EQ(loppu->windowTitle(), QString::fromUtf8("Olet läpäissyt kaikki kilpailut"));
    auto* text = loppu->findChild<QPlainTextEdit*>("Lopputext");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(SpokenText(text).toStdString(), kFirstLevelText);
    EXPECT_FALSE(SpokenName(text).isEmpty());

    // "Lopeta peli", answered No: everything stays.
    host.messages.clear();
    host.answers = {Answer::No};
    click("Command20");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].title, "Sulje Vorsti 1.5");
    EXPECT_FALSE(host.quitCalled);
    EXPECT_TRUE(loppu->isVisible());

    // "Jatka pelaamista eri tasolla": one level harder, the hub back with
    // its timer at a tenth of a second.
    click("Command21");
    EXPECT_TRUE(host.saw(std::string(kGoingOn)));
    EXPECT_FALSE(loppu->isVisible());
    EXPECT_TRUE(hub->isEnabled());
    EXPECT_TRUE(hubTimer()->isActive());
    EXPECT_EQ(hubTimer()->interval(), 100);
    EXPECT_EQ(session.g().Vorsti.TasoCaption, "Normaali");
    EXPECT_EQ(session.g().Raha, 4000);
    EXPECT_EQ(kuski->text(), QString::fromUtf8("Nopein - Racing team X *"));

    // Completed again, and this time ended.
    winEverything();
    EXPECT_EQ(text->toPlainText().toStdString(), kNormalLevelText);
    host.messages.clear();
    host.answers = {Answer::Yes};
    click("Command20");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Menetät kaiken, oletko täysin varma?");
    EXPECT_TRUE(host.quitCalled);
}

}  // namespace
}  // namespace vorsti

// The competitions on screen: the champions' cup from the hub's button to a
// heat and back, a class entered and refused, a country entered from the map.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "game/racing/season.h"
#include "screen_fixture.h"
#include "stock_car.h"

namespace vorsti {
namespace {

// Drives the competition screens with real clicks, then checks which screens are visible, what
// their labels read and what the game record holds. SetUp shows the hub with a stock car, a named
// driver and the cup button on. The click and text helpers go through control, which finds the
// screen and then its child by name. Where playing on would be slow or awkward, a test changes the
// record through session.act, and the widgets follow it.
class CompetitionScreens : public test::ScreenTest {
protected:
    void SetUp() override {
        // With each draw at 0.5 the heats and the bracket come out the same on every run.
        random.fallback = 0.5;
        hub = showHub([](GameRecord& g) {
            test::ReadyForAQuarterMile(g);
            g.Vorsti.Kuski = "Ässä - Racing team";
            g.Vorsti.Cuppi = true;
        });
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the hub
        // unchecked.
        ASSERT_NE(hub, nullptr);
    }
    // The check is EXPECT, not ASSERT, because ASSERT needs a function returning void. A missing
    // screen or child is reported with both names and null is returned, so a caller that uses the
    // result at once relies on the name being there.
    template <typename T>
    T* control(const char* screen, const char* name) {
        Screen* s = screenNamed(screen);
        T* w = s ? s->findChild<T*>(QString::fromUtf8(name)) : nullptr;
        EXPECT_NE(w, nullptr) << screen << "." << name;
        return w;
    }
    // A disabled button would swallow the click without a word, so its state is checked first. The
    // ASSERTs leave only this helper, and the calling test goes on to its next line.
    void click(const char* screen, const char* name) {
        auto* b = control<QAbstractButton>(screen, name);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << screen << "." << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    QString text(const char* screen, const char* name) {
        auto* l = control<QLabel>(screen, name);
        return l ? l->text() : QString();
    }
    // A name without a screen counts as not up.
    bool up(const char* screen) {
        Screen* s = screenNamed(screen);
        return s && s->isVisible();
    }

    Screen* hub = nullptr;
};

TEST_F(CompetitionScreens, TheChampionsCupFromTheHubToAHeatAndBack) {
    click("Vorsti", "Cuppi");
    ASSERT_TRUE(up("cup"));
    EXPECT_FALSE(up("Vorsti"));
    EXPECT_EQ(text("cup", "Otsikko"), "VorstiCup sijoitustaulukko");
    EXPECT_EQ(text("cup", "Label1"), QString::fromUtf8("Ässä - Racing team"));
    EXPECT_FALSE(text("cup", "Label2").isEmpty());
    // This label is still empty before the first heat; after the won heat below it holds the
    // driver's name, while "ajo" goes from 1 to 2.
    EXPECT_EQ(text("cup", "Label17"), "");
    EXPECT_EQ(text("cup", "ajo"), "1");

    click("cup", "Command2");
    ASSERT_EQ(host.messages.size(), 1u);
    // rfind with position 0 can match only at the very start, so 0 means the message begins with
    // this text, whatever follows it.
    EXPECT_EQ(host.messages[0].text.rfind("Vorsti Cup:issa osallistuu", 0), 0u);

    click("cup", "commandbox");
    ASSERT_TRUE(up("tie"));
    // The heat is won at the line; the result panel's "Sulje" closes it.
    session.act([](Context& cx) {
        // Both timers stop first, so that no tick moves the cars or ends the heat differently
        // while the result is set by hand.
        cx.g.tie.Timer1.stop();
        cx.g.tie.Timer2.stop();
        // With the player's Top at 8600 against 7000 the heat goes to the player, which the name
        // in Label17 confirms after the close.
        cx.g.tie.sinäBox.Top = 8600;
        cx.g.tie.vastusBox.Top = 7000;
        cx.g.tie.Tulos = true;
    });
    // During a cup, closing the race leads back to the bracket and not to the hub; the next three
    // checks pin that down.
    session.act(CloseRace);
    EXPECT_FALSE(up("tie"));
    ASSERT_TRUE(up("cup"));
    EXPECT_FALSE(up("Vorsti"));
    EXPECT_EQ(text("cup", "ajo"), "2");
    EXPECT_EQ(text("cup", "Label17"), QString::fromUtf8("Ässä - Racing team"));

    // Emptied so that the count of one below covers the withdrawal message alone.
    host.messages.clear();
    click("cup", "Command1");
    EXPECT_FALSE(up("cup"));
    EXPECT_TRUE(up("Vorsti"));
    // The hub is checked as visible first: a child of a hidden screen is never visible, so this
    // line alone would prove nothing about the button.
    EXPECT_FALSE(control<QPushButton>("Vorsti", "Cuppi")->isVisible());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Keskeytit Cup:in, parempaa onnea ensikerralle.");
}

// Unlike the step from the hub to the cup, which hides the hub, this one leaves the screen
// underneath up.
TEST_F(CompetitionScreens, RefuellingBetweenHeatsShowsTheSponsorScreenOverTheBracket) {
    click("Vorsti", "Cuppi");
    click("cup", "Command3");
    EXPECT_TRUE(up("spon"));
    EXPECT_TRUE(up("cup"));
}

TEST_F(CompetitionScreens, AClassIsChosenEnteredOrRefused) {
    click("Vorsti", "command");
    ASSERT_TRUE(up("Osa"));
    EXPECT_FALSE(control<QPushButton>("Osa", "Osallistu")->isEnabled());
    // Command7 leads to the world map; the map test has to set five pictures in the record before
    // it can click it.
    EXPECT_FALSE(control<QPushButton>("Osa", "Command7")->isEnabled());

    // The Mosse is not on the front-wheel class's list of cars.
    click("Osa", "Command4");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Autosi on takavetoinen! Tämä on etuvetoisten luokka.");
    EXPECT_FALSE(control<QPushButton>("Osa", "Osallistu")->isEnabled());
    // The refused class still shows its limit, though entry stays off.
    EXPECT_EQ(text("Osa", "HPRaja"), "200");

    host.messages.clear();
    click("Osa", "Command1");
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(text("Osa", "Text1").startsWith("Pikkuautojen luokassa kisaillaan"));
    EXPECT_EQ(text("Osa", "Maksaa"), "500");
    // Read just before entry, so the check is on the 500 shown in "Maksaa" and not on how much the
    // stock game starts with.
    const std::int32_t money = session.g().Raha;
    click("Osa", "Osallistu");
    EXPECT_FALSE(up("Osa"));
    ASSERT_TRUE(up("cup"));
    EXPECT_EQ(text("cup", "Otsikko"), "Pikkuautojen sijoitustaulukko");
    EXPECT_EQ(session.g().Raha, money - 500);
}

TEST_F(CompetitionScreens, ACarOverTheLimitIsRefusedAtEntry) {
    click("Vorsti", "command");
    click("Osa", "Command1");
    // The limit is lowered after the class click, which fills in the class's terms. "Osallistu" is
    // already enabled by then, so the refusal has to come from the check made at entry.
    session.act([](Context& cx) { cx.g.Osa.HPRaja = "10"; });
    host.messages.clear();
    click("Osa", "Osallistu");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Autosi hevosvoimat ylittävät sallitun rajan");
    EXPECT_TRUE(up("Osa"));
    EXPECT_FALSE(up("cup"));
}

TEST_F(CompetitionScreens, TheWorldMapShowsTheFlagUnderThePointerAndEntersIt) {
    session.act([](Context& cx) {
        for (TaggedPicture* t :
             {&cx.g.Vorsti.Pikkupokaali, &cx.g.Vorsti.Tunepokaali, &cx.g.Vorsti.Historicpokaali,
              &cx.g.Vorsti.Etupokaali, &cx.g.Vorsti.Takapokaali})
            t->set(true, "1");
        // Set to false, this flag is absent from the map, while Ranska is left as it was and can
        // still be entered.
        cx.g.Maailma.Saksa.set(false, "1");
    });
    click("Vorsti", "command");
    click("Osa", "Command7");
    ASSERT_TRUE(up("Maailma"));
    EXPECT_FALSE(control<QLabel>("Maailma", "Saksa")->isVisible()) << "a won flag is gone";
    EXPECT_FALSE(control<QLabel>("Maailma", "Maailmacup")->isVisible());

    QLabel* france = control<QLabel>("Maailma", "Ranska");
    ASSERT_TRUE(france->isVisible());
    // The enter event is built by hand and sent straight to the label, so the hover does not
    // depend on where the desktop's pointer happens to be.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(france, &enter);
    EXPECT_EQ(text("Maailma", "Nimi"), "Ranskan osakilpailu");
    EXPECT_EQ(text("Maailma", "HPRaja"), "150");
    EXPECT_EQ(text("Maailma", "Maksaa"), "500");
    EXPECT_TRUE(control<QLabel>("Maailma", "Lippu")->isVisible());
    // The pointer goes on moving over the flag: the name and the enlarged
    // flag stay.
    for (const QPoint at : {QPoint(3, 3), QPoint(6, 4), france->rect().center()}) {
        QTest::mouseMove(france, at);
        EXPECT_EQ(text("Maailma", "Nimi"), "Ranskan osakilpailu");
        EXPECT_TRUE(control<QLabel>("Maailma", "Lippu")->isVisible());
    }
    // Off the flags, over the map itself, the map asks again.
    Screen* map = screenNamed("Maailma");
    // The test sends the flag no leave event of its own; a move over the map has to bring back the
    // prompt and hide the enlarged flag.
    QTest::mouseMove(map, QPoint(map->width() - 5, map->height() / 2));
    EXPECT_EQ(text("Maailma", "Nimi"), "Valitse osallistumis maa");
    EXPECT_FALSE(control<QLabel>("Maailma", "Lippu")->isVisible());
    // The map has just dropped the country, so the pointer enters the flag again before the click,
    // as it would in play.
    QApplication::sendEvent(france, &enter);

    QTest::mouseClick(france, Qt::LeftButton);
    EXPECT_FALSE(up("Maailma"));
    ASSERT_TRUE(up("cup"));
    EXPECT_EQ(text("cup", "Otsikko"), "Ranskan osakilpailun sijoitustaulukko");
}

}  // namespace
}  // namespace vorsti

// The parts screen on screen: opened from the hub, a turbo bought straight
// into the car, a header manifold refused beside it, the turbo removed into
// the store and sold, all through the real widgets.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "screen_fixture.h"
#include "stock_car.h"

namespace vorsti {
namespace {

// Follows parts between the offer lists, the car, the store and the magazine's sale list, using
// the real parts screen. The fixture fills the record first and keeps both the hub and the parts
// screen, since each test opens the latter with a button on the former. A part is chosen in a
// list, which fills the name and price labels, and a button then acts on that choice. Checks cover
// the labels and the record together, so a change that reaches just one of them is caught.
class PartsScreen : public test::ScreenTest {
protected:
    void SetUp() override {
        // Worths are partly drawn at random, so the fallback is pinned. Another value could move
        // exact prices expected below, such as the limit of 765.
        random.fallback = 0.5;
        hub = showHub([](GameRecord& g) {
            g.Alku.Tehosteet = 0;
            g.Raha = 5000;
            g.Vuosi = 1985;
            g.Divisioona = "5";
            test::FitStockMosse(g);
            // Puts a known pair on offer, so that the number of key presses needed to reach a
            // turbo is fixed.
            g.Tekniikka.Combo[7].items = {"Japanilainen pikkuturbo", "Saksalainen turbo"};
        });
        tekniikka = screenNamed("Tekniikka");
        ASSERT_NE(hub, nullptr);
        ASSERT_NE(tekniikka, nullptr);
    }

    template <typename T>
    T* control(const char* name) {
        auto* w = tekniikka->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void click(Screen* screen, const char* name) {
        // The common base class lets one helper press push buttons and check boxes alike, on
        // either screen.
        auto* b = screen->findChild<QAbstractButton*>(QString::fromUtf8(name));
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Steps down an offer list with the keyboard, as far as `entries`.
    void choose(const char* list, int entries) {
        auto* combo = control<QComboBox>(list);
        ASSERT_NE(combo, nullptr);
        // With nothing chosen the index is -1 and the first press lands on entry 0, so two presses
        // reach index 1, the second turbo.
        for (int i = 0; i < entries; ++i) QTest::keyClick(combo, Qt::Key_Down);
    }
    QString shown(const char* label) { return control<QLabel>(label)->text(); }

    Screen* hub = nullptr;
    Screen* tekniikka = nullptr;
};

TEST_F(PartsScreen, BuyATurboIntoTheCarRemoveItAndSellIt) {
    GameRecord& g = session.g();
    click(hub, "Command2");
    ASSERT_TRUE(tekniikka->isVisible());
    auto* timer = tekniikka->findChild<QTimer*>("Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 10);
    EXPECT_EQ(shown("Moottorip"), "1.0s-4");
    EXPECT_EQ(shown("Turbop"), "");
    auto* turbos = control<QComboBox>("Combo7");
    EXPECT_EQ(turbos->currentIndex(), -1);
    EXPECT_EQ(turbos->placeholderText(), "Turbot");
    EXPECT_EQ(control<QComboBox>("Combo3")->count(), 6);

    // Straight into the car.
    click(tekniikka, "automaatti");
    // With this set, the purchase below goes into the turbo slot instead of the store.
    EXPECT_EQ(g.Tekniikka.automaatti, 1);
    choose("Combo7", 2);
    EXPECT_EQ(turbos->currentText(), "Saksalainen turbo");
    EXPECT_EQ(shown("text2"), "Saksalainen turbo");
    EXPECT_EQ(shown("hinta"), "1000");
    click(tekniikka, "Command10");
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(g.Turbo, "Saksalainen turbo");
    // The turbo's 1000 comes off 5000. The choice is cleared as well, leaving an empty name and a
    // price of 0.
    EXPECT_EQ(g.Raha, 4000);
    EXPECT_EQ(shown("Turbop"), "Saksalainen turbo");
    EXPECT_EQ(shown("text2"), "");
    EXPECT_EQ(shown("hinta"), "0");

    // A header manifold does not go with it.
    choose("Combo11", 4);
    // Makes sure that the manifold really is the part chosen; otherwise the refusal below would
    // prove nothing. A refusal must leave both the slot and the money as they were.
    ASSERT_EQ(g.Tekniikka.text2, "Amis Peltisarja");
    click(tekniikka, "Command10");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Et voi asentaa peltisarjaa turbon kanssa!!");
    EXPECT_EQ(g.Pakosarja, "vakio sarja");
    EXPECT_EQ(g.Raha, 4000);

    // Clicking the fitted turbo takes it out into the store.
    host.messages.clear();
    // The label doubles as the control for removing the part, so the click goes to the label
    // itself.
    QTest::mouseClick(control<QLabel>("Turbop"), Qt::LeftButton);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Turbo irroitettu ja lisätty osiin");
    EXPECT_EQ(g.Turbo, "");
    EXPECT_EQ(shown("Turbop"), "");
    auto* osat = control<QListWidget>("osat");
    ASSERT_EQ(osat->count(), 1);
    EXPECT_EQ(osat->item(0)->text(), "Saksalainen turbo");

    // Chosen in the store and sold: 700 and a bonus of 30.
    QTest::mouseClick(osat->viewport(), Qt::LeftButton, {},
                      osat->visualItemRect(osat->item(0)).center());
    EXPECT_EQ(g.Tekniikka.osatIndex, 0);
    EXPECT_EQ(shown("hinta"), "730");
    click(tekniikka, "Command25");
    // The 730 shown is added to the 4000 left after the purchase, and the part leaves the store.
    EXPECT_EQ(g.Raha, 4730);
    EXPECT_EQ(osat->count(), 0);
    EXPECT_EQ(shown("hinta"), "0");

    click(tekniikka, "Command9");
    EXPECT_FALSE(tekniikka->isVisible());
    // The timer runs while the screen is open and has to stop when it closes.
    EXPECT_FALSE(timer->isActive());
}

TEST_F(PartsScreen, TheLabelsFollowTheSlotsAndADoubleClickFits) {
    GameRecord& g = session.g();
    g.Tekniikka.osat = {"200 nokka"};
    // The slot is emptied before the screen opens, so the camshaft label starts blank and its
    // later text can come only from the fitting.
    g.Nokka.clear();
    click(hub, "Command2");
    ASSERT_TRUE(tekniikka->isVisible());
    EXPECT_EQ(shown("nokkap"), "");

    // Another screen changes a slot: the timer shows it without any click.
    g.Moottori = "2.0s-4";
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown("Moottorip") == "2.0s-4"; }, 1000));

    auto* osat = control<QListWidget>("osat");
    // The position is taken while the entry is still there, since fitting the part empties the
    // list.
    const QPoint item = osat->visualItemRect(osat->item(0)).center();
    // A double click: the first press chooses, the second fits.
    QTest::mouseClick(osat->viewport(), Qt::LeftButton, {}, item);
    EXPECT_EQ(g.Tekniikka.text2, "200 nokka");
    QTest::mouseDClick(osat->viewport(), Qt::LeftButton, {}, item);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(g.Nokka, "200 nokka");
    EXPECT_EQ(shown("nokkap"), "200 nokka");
    EXPECT_EQ(osat->count(), 0);

    // Nothing chosen: fitting says so.
    click(tekniikka, "Command28");
    // The store is empty after the fitting above, so there is no choice left for the button to
    // use.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Ei ole yhtään osaa valittuna");
}

TEST_F(PartsScreen, AskingPriceTypedIntoTheQuestionListsThePart) {
    GameRecord& g = session.g();
    g.Tekniikka.osat = {"200 nokka"};
    click(hub, "Command2");
    auto* osat = control<QListWidget>("osat");
    QTest::mouseClick(osat->viewport(), Qt::LeftButton, {},
                      osat->visualItemRect(osat->item(0)).center());
    auto* question = control<QWidget>("Kysymys");
    EXPECT_FALSE(question->isVisible());
    click(tekniikka, "Command6");
    ASSERT_TRUE(question->isVisible());

    // The base drawn is 55, so "200 nokka" is worth 355 and 765 is the most.
    auto* price = control<QLineEdit>("Hinnalla");
    EXPECT_EQ(price->text(), "50");
    // The box already holds 50. Selecting it all makes the typed digits replace the old price
    // instead of joining it.
    price->selectAll();
    QTest::keyClicks(price, "766");
    // The record follows the typing, before any button is pressed. 766 is one above the limit, so
    // the question must stay open with a message.
    EXPECT_EQ(g.Tekniikka.Hinnalla, "766");
    click(tekniikka, "Command30");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              "Sinulla on aivan liian kova hinta, et saa koskaan myytyä osiasi");
    EXPECT_TRUE(question->isVisible());

    price->selectAll();
    QTest::keyClicks(price, "765");
    click(tekniikka, "Command30");
    // The message list was not cleared, so a count of one means that the earlier refusal is still
    // the last word and 765 was accepted silently.
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_FALSE(question->isVisible());
    // The part moves from the store to the magazine's list, and the asking price goes with it as
    // text.
    EXPECT_EQ(g.Lehti.Osat, std::vector<std::string>{"200 nokka"});
    EXPECT_EQ(g.Lehti.Yhteishinta, "765");
    EXPECT_EQ(osat->count(), 0);
}

}  // namespace
}  // namespace vorsti

// The dealership with its real widgets, offscreen: a new player's first car,
// bought, brought to the garage, offered back and not bought twice.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <map>
#include <set>

#include "game/cars/vehicle_catalogue.h"
#include "game/shell/alku.h"
#include "screen_fixture.h"
#include "scripted_random.h"
#include "temp_folder.h"
#include "ui/common/screen.h"
#include "ui/common/stage.h"
#include "ui/screens.h"

namespace vorsti {
namespace {

// The tests share this start: a picture on disk for each vehicle, the screens built and the start
// screen running. No game is on yet, so each test calls newGameIn1980 first. Derived fixtures
// change nothing but the picture sizes, by overriding pictureSize. SetUp runs after construction,
// so the override is already in force when it is called from there.
class KauppaScreen : public test::ScreenTest {
protected:
    void SetUp() override {
        random.fallback = 0.9;
        // Every vehicle has its picture; the Suzuki's is plain red.
        std::size_t index = 0;
        // Written before BuildScreens, so the files are there whenever the screens look for them.
        // The index counts through the whole catalogue; a test that works out a picture's size
        // again must number the vehicles the same way.
        for (const Vehicle& v : Vehicles())
            picture(std::string(v.key), v.key == "Picture42" ? Qt::red : Qt::darkGray,
                    pictureSize(index++));
        BuildScreens(session, &stage);
        stage.show();
        StartGame(session);
        hub = stage.findChild<QWidget*>("Vorsti");
        kauppa = stage.findChild<QWidget*>("Kauppa");
        ASSERT_NE(hub, nullptr);
        ASSERT_NE(kauppa, nullptr);
    }

    // The size of the catalogue's n-th picture in the program folder.
    virtual QSize pictureSize(std::size_t) const { return {40, 70}; }

    // A failed save ends only this call: an ASSERT_ returns from the function it stands in, so
    // SetUp would go on with the next vehicle. Making the folders again for each picture does no
    // harm.
    void picture(const std::string& key, Qt::GlobalColor colour, QSize size) {
        QImage img(size, QImage::Format_ARGB32);
        img.fill(colour);
        const auto path = dir.path() / "kuvat" / "autot" / (key + ".png");
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(img.save(QString::fromStdString(path.string()), "PNG"));
    }

    // A new game from the start screen in the 1980s, at the normal level.
    void newGameIn1980() {
        session.act([](Context& cx) { ChooseDecade(cx, 3); });
        session.act(NewGame);
        // qWait keeps the event loop running, so timers and postponed work can bring the hub up.
        // The loop stops as soon as it is visible and gives up after 400 rounds of 5 ms, about two
        // seconds; the line below then reports the failure.
        for (int i = 0; i < 400 && !session.g().Vorsti.visible; ++i) QTest::qWait(5);
        ASSERT_TRUE(session.g().Vorsti.visible);
        ASSERT_EQ(session.g().Vuosi, 1980);
        ASSERT_EQ(session.g().Raha, 4000);
        // Whatever was said on the way into the game is dropped, so that a test can expect exactly
        // one message after its first action.
        host.messages.clear();
    }

    // A missing widget is reported with EXPECT_, since gtest allows ASSERT_ only in functions that
    // return nothing. The caller still gets the null pointer. Names go through UTF-8 because some,
    // such as "Väli", are not plain ASCII.
    template <typename T>
    T* in(QWidget* screen, const char* name) {
        auto* w = screen->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString text(const char* name) { return in<QLabel>(kauppa, name)->text(); }

    // Sends the event straight to the widget, so the result does not depend on where the real
    // pointer is. sendEvent returns only after the widget has handled it;
    // PointingDeliveredDuringTheRefreshRunsAfterIt relies on that.
    void enter(QWidget* w) {
        QEnterEvent e(QPointF(5, 5), QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(w, &e);
    }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }

    // Goes by what is visible, not by what exists: a label inside a hidden window counts as
    // hidden, so the set is empty while the dealership is closed. Catalogue order is lost here;
    // floor() keeps it.
    std::set<QString> vehiclesOnShow() {
        std::set<QString> keys;
        for (const Vehicle& v : Vehicles()) {
            auto* l = kauppa->findChild<QLabel*>(QString::fromUtf8(v.key.data(), v.key.size()));
            if (l && l->isVisible()) keys.insert(l->objectName());
        }
        return keys;
    }

    QWidget* hub = nullptr;
    QWidget* kauppa = nullptr;
};

TEST_F(KauppaScreen, ANewPlayerBuysTheSuzukiAndCannotBuyASecondCar) {
    newGameIn1980();
    click(in<QPushButton>(hub, "Command1"));
    ASSERT_TRUE(kauppa->isVisible());
    EXPECT_FALSE(hub->isVisible());

    // The 1980s floor: everything up to 1980, nothing of the 1990s, no specials.
    const std::set<QString> shown = vehiclesOnShow();
    EXPECT_EQ(shown.size(), 67u);
    for (const char* key : {"Picture2", "Picture3", "Picture42", "Picture45", "Picture102"})
        EXPECT_TRUE(shown.contains(key)) << key;
    for (const char* key : {"Picture27", "Picture93", "Picture33", "Picture35", "Picture36",
                            "Picture57", "Picture74", "Mopo", "Mopoauto", "Murre", "Traktori"})
        EXPECT_FALSE(shown.contains(key)) << key;
    // The pictures stand in rows over the upper two thirds, none overlapping.
    for (const QString& key : shown) {
        // Each pair is compared from both sides. QRect's bottom() is the last pixel row inside the
        // rectangle, top + height - 1, so a picture may reach the two-thirds mark but not pass it.
        auto* l = kauppa->findChild<QLabel*>(key);
        EXPECT_LE(l->geometry().bottom(), kauppa->height() * 2 / 3) << key.toStdString();
        EXPECT_FALSE(l->pixmap().isNull()) << key.toStdString();
        for (const QString& other : shown) {
            if (other == key) continue;
            EXPECT_FALSE(l->geometry().intersects(kauppa->findChild<QLabel*>(other)->geometry()))
                << key.toStdString() << " " << other.toStdString();
        }
    }

    auto* suzuki = in<QLabel>(kauppa, "Picture42");
    EXPECT_EQ(suzuki->accessibleName(), "Suzuki Lava 1.0l");
    enter(suzuki);
    EXPECT_EQ(text("text1"), "Suzuki Lava 1.0l");
    EXPECT_EQ(text("maksaa"), "650");

    click(suzuki);  // the host answers Yes
    ASSERT_EQ(host.messages.size(), 1u);
    // The question names the balance after the purchase before any money moves: 4000 - 650 = 3350,
    // the same sum the record must hold once Yes is answered.
    EXPECT_EQ(host.messages[0].text,
              "Olet ostamassa autoa :Suzuki Lava 1.0l\nAuton hinta on 650\nSinulle jää oston "
              "jälkeen 3350 käyttörahaa.\nOletko ostoksesta täysin varma?");
    EXPECT_EQ(host.messages[0].title, "Autokaupan varmistus");
    EXPECT_EQ(host.messages[0].buttons, Buttons::YesNo);
    EXPECT_EQ(session.g().Raha, 3350);
    // The record has the new sum at once, but the label may follow a little later, so it is given
    // up to a second.
    EXPECT_TRUE(QTest::qWaitFor([&] { return text("txt_raha") == "3350"; }, 1000));
    EXPECT_EQ(in<QLabel>(kauppa, "Auto")->property("picture").toString(), "Picture42");

    // Closing hands the car to the hub; the garage panel shows it.
    click(in<QPushButton>(kauppa, "Command6"));
    EXPECT_FALSE(kauppa->isVisible());
    ASSERT_TRUE(hub->isVisible());
    click(in<QPushButton>(hub, "Command7"));
    auto* car = in<QLabel>(hub, "Auto");
    ASSERT_TRUE(car->isVisible());
    const QImage shownCar = car->pixmap().toImage();
    ASSERT_FALSE(shownCar.isNull());
    // Only the Suzuki's picture was painted red, all others dark grey, so one red pixel in the
    // middle shows that the right file came through to the garage panel.
    EXPECT_EQ(shownCar.pixelColor(shownCar.width() / 2, shownCar.height() / 2), QColor(Qt::red));
    EXPECT_EQ(in<QLineEdit>(hub, "Paino")->text(), "800");
    // The horsepower reaches its box with the hub's status tick.
    EXPECT_TRUE(QTest::qWaitFor([&] { return in<QLineEdit>(hub, "HPp")->text() == "44"; }, 1500))
        << in<QLineEdit>(hub, "HPp")->text().toStdString();
    EXPECT_EQ(in<QLineEdit>(hub, "Väli")->text(), "4,6");
    EXPECT_EQ(in<QLineEdit>(hub, "Pito")->text(), "-5,5");
    EXPECT_EQ(in<QLineEdit>(hub, "Kulutus")->text(), "2,88");

    // Back in the dealership, the car is offered back at its resale price.
    click(in<QPushButton>(hub, "Command1"));
    enter(in<QPushButton>(kauppa, "Command19"));
    EXPECT_EQ(text("text1"), "Suzuki");
    EXPECT_EQ(text("maksaa"), "438");  // 350 and twice the 44 hp

    // A second car while the Suzuki is in use is refused.
    host.messages.clear();
    auto* mosse = in<QLabel>(kauppa, "Picture2");
    enter(mosse);
    click(mosse);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].title, "Auto käytössä");
    EXPECT_EQ(session.g().Raha, 3350);
}

TEST_F(KauppaScreen, SellingLeavesTheDealershipReadyForTheNextCar) {
    newGameIn1980();
    click(in<QPushButton>(hub, "Command1"));
    // Bought without pointing at it first: the click alone must be enough to choose the car.
    click(in<QLabel>(kauppa, "Picture42"));
    ASSERT_EQ(session.g().Raha, 3350);
    host.messages.clear();
    click(in<QPushButton>(kauppa, "Command19"));
    EXPECT_TRUE(host.saw("Myit juuri autosi..."));
    // At 44 hp, for example, 3350 + 350 + 88 = 3788. The horsepower is read after the sale, so
    // this also relies on the sale leaving in the record the figure it paid for.
    EXPECT_EQ(session.g().Raha, 3350 + 350 + 2 * session.g().Hevosvoimat);
    EXPECT_TRUE(in<QLabel>(kauppa, "Auto")->pixmap().isNull());
    click(in<QPushButton>(kauppa, "Command6"));
    // Checked only after closing, because that is when the dealership hands its car, or here the
    // lack of one, over to the hub.
    EXPECT_TRUE(session.g().Vorsti.Auto.empty());
}

TEST_F(KauppaScreen, TheEditedCarSlotSaysWhenThereIsNoEditedCar) {
    newGameIn1980();
    click(in<QPushButton>(hub, "Command1"));
    click(in<QLabel>(kauppa, "Oma"));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Et ole valinnut editoitua autoa");
    EXPECT_EQ(session.g().Raha, 4000);
}

TEST_F(KauppaScreen, AHiddenPhraseBringsItsVehiclesOntoTheFloor) {
    newGameIn1980();
    session.act([](Context& cx) { cx.g.Vorsti.talli2 = true; });
    auto* kuski = in<QLineEdit>(hub, "Kuski");
    // Emptied first so that the field holds the phrase and nothing else. No Enter or button
    // follows: the dealership must be up as soon as the last letter is typed.
    kuski->clear();
    QTest::keyClicks(kuski, "Salamakaskori");
    ASSERT_TRUE(kauppa->isVisible());
    const std::set<QString> shown = vehiclesOnShow();
    // The first four are among those the ordinary 1980s floor must not show, as the first test
    // checks, so the phrase is what brings them here.
    for (const char* key : {"Picture33", "Picture35", "Picture36", "Picture74", "Picture88"})
        EXPECT_TRUE(shown.contains(key)) << key;
}

// Opening the dealership under the pointer: the vehicle there hears the
// pointer come in while the screens are still being refreshed. Pointing runs
// after that refresh as an operation of its own, never inside it.
TEST_F(KauppaScreen, PointingDeliveredDuringTheRefreshRunsAfterIt) {
    newGameIn1980();
    auto* suzuki = in<QLabel>(kauppa, "Picture42");
    std::string textDuringRefresh;
    bool delivered = false;
    // Refreshes before the dealership is up are passed over. The flag is set before the pointer
    // event because the pointing may cause another refresh, which would call this hook again.
    session.onRefreshed = [&] {
        if (delivered || !kauppa->isVisible()) return;
        delivered = true;
        enter(suzuki);
        // Read straight after the event has been handled. Had the pointing run inside the refresh,
        // the new name would already be here.
        textDuringRefresh = session.g().Kauppa.text1;
    };
    const std::string before = session.g().Kauppa.text1;
    click(in<QPushButton>(hub, "Command1"));
    ASSERT_TRUE(delivered);
    EXPECT_EQ(textDuringRefresh, before);
    // No waiting in between: the postponed pointing must have run by the time the click returns.
    EXPECT_EQ(session.g().Kauppa.text1, "Suzuki Lava 1.0l");
    EXPECT_EQ(text("text1"), "Suzuki Lava 1.0l");
    EXPECT_FALSE(session.busy());
}

// The floor as the player sees it: every vehicle's picture in catalogue order, row after
// row above the counter, none covering another.
class KauppaFloor : public KauppaScreen {
protected:
    struct Placed {
        QString key;
        QRect at;
        QSize shown;
    };
    // Keeps catalogue order and leaves out hidden vehicles, so the entry before a given one is its
    // neighbour on the floor. expectRowsAboveTheCounter depends on this.
    std::vector<Placed> floor() {
        std::vector<Placed> out;
        for (const Vehicle& v : Vehicles()) {
            auto* l = kauppa->findChild<QLabel*>(QString::fromUtf8(v.key.data(), v.key.size()));
            if (l && l->isVisible())
                out.push_back({l->objectName(), l->geometry(), l->pixmap().size()});
        }
        return out;
    }
    void expectRowsAboveTheCounter(const std::vector<Placed>& placed) {
        const int counter = in<QLabel>(kauppa, "Label1")->geometry().top();
        for (std::size_t i = 0; i < placed.size(); ++i) {
            SCOPED_TRACE(placed[i].key.toStdString());
            EXPECT_TRUE(kauppa->rect().contains(placed[i].at));
            EXPECT_LT(placed[i].at.bottom(), counter);
            EXPECT_EQ(placed[i].shown, placed[i].at.size()) << "picture fills its place";
            for (std::size_t j = i + 1; j < placed.size(); ++j)
                EXPECT_FALSE(placed[i].at.intersects(placed[j].at)) << placed[j].key.toStdString();
            if (i > 0) {
                // Catalogue order: to the right on the same row, or lower down.
                const QRect& before = placed[i - 1].at;
                // The second half asks only that the top lies below the middle of the previous
                // picture. With that one at top 100 and height 40, bottom() is 139 and the limit
                // 119, so a new row may start from 120. Pictures of unequal height can thus stand
                // in rows, while the overlap check above still applies.
                EXPECT_TRUE(placed[i].at.left() > before.right() ||
                            placed[i].at.top() > before.bottom() - before.height() / 2);
            }
        }
    }
};

class KauppaFloorOfManySizes : public KauppaFloor {
protected:
    QSize pictureSize(std::size_t n) const override {
        // Widths run from 24 to 40 and heights from 34 to 60: vehicle 0 gets 24 x 34, vehicle 1
        // gets 31 x 45. The two cycles, 17 and 27 long, give the same pair again only after 459
        // vehicles.
        return {24 + int(n * 7 % 17), 34 + int(n * 11 % 27)};
    }
};

TEST_F(KauppaFloorOfManySizes, EachVehicleStandsAtTheSizeOfItsPicture) {
    newGameIn1980();
    click(in<QPushButton>(hub, "Command1"));
    ASSERT_TRUE(kauppa->isVisible());
    const auto placed = floor();
    ASSERT_EQ(placed.size(), 67u);
    std::map<QString, QSize> own;
    std::size_t n = 0;
    // Counts every vehicle, on show or not, just as SetUp did; counting only the visible ones
    // would pair them with the wrong sizes.
    for (const Vehicle& v : Vehicles())
        own[QString::fromUtf8(v.key.data(), v.key.size())] = pictureSize(n++);
    for (const Placed& p : placed) EXPECT_EQ(p.at.size(), own[p.key]) << p.key.toStdString();
    expectRowsAboveTheCounter(placed);
}

class KauppaFloorOfBigPictures : public KauppaFloor {
protected:
    QSize pictureSize(std::size_t) const override { return {60, 120}; }
};

TEST_F(KauppaFloorOfBigPictures, PicturesTooBigForTheFloorAreAllShownSmaller) {
    newGameIn1980();
    click(in<QPushButton>(hub, "Command1"));
    ASSERT_TRUE(kauppa->isVisible());
    const auto placed = floor();
    ASSERT_EQ(placed.size(), 67u);
    for (const Placed& p : placed) {
        EXPECT_EQ(p.at.size(), placed.front().at.size()) << "all alike";
        EXPECT_LT(p.at.height(), 120);
        // The files are 60 x 120, so twice the width should equal the height. The tolerance of 2
        // leaves room for rounding to whole pixels: 23 x 47 gives 46 against 47 and passes.
        EXPECT_NEAR(p.at.width() * 2.0, p.at.height(), 2.0) << "keeps its shape";
    }
    expectRowsAboveTheCounter(placed);
}

}  // namespace
}  // namespace vorsti

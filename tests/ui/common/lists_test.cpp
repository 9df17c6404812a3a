// The drop-down lists in the scaled window: every list of every screen opens
// wholly on the stage the player sees, whatever the window's size, scrolls
// with the wheel where it holds more than fits, and its last row can be
// clicked and bought.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGraphicsProxyWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "game/tuning/offer_lists.h"
#include "game/tuning/part_catalogue.h"
#include "game/tuning/tekniikka.h"
#include "screen_fixture.h"
#include "stock_car.h"
#include "ui/common/scaled_window.h"

namespace vorsti {
namespace {

// Each test runs once per WindowSize. SetUp shows the window at that size and enters the parts
// screen by a click on the hub; the tests then aim through the window's mapping from stage to
// viewport, so a list that opens off the visible area fails instead of passing unseen.
struct WindowSize {
    const char* name;
    QSize size;  // empty: full screen
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WindowSize; without it a failure would print the parameter as raw bytes.
void PrintTo(const WindowSize& w, std::ostream* os) { *os << w.name; }

class DropDownLists : public test::ScreenTest, public ::testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        random.fallback = 0.5;
        showHub([](GameRecord& g) {
            g.Alku.Tehosteet = 0;
            // Enough for the tyre bought below: 5000 less its price of 1500 leaves the 3500 that
            // test expects.
            g.Raha = 5000;
            g.Vuosi = 1985;
            g.Jatkokerrat = 1;
            test::FitStockMosse(g);
            const VehicleOfferLists mosse = *OfferListsFor("Picture2");
            g.Tekniikka.Combo[2].items = mosse.heads;
            g.Tekniikka.Combo[4].items = mosse.carburettors;
            g.Tekniikka.Combo[5].items = mosse.gearboxes;
            g.Tekniikka.Combo[7].items = mosse.turbos;
            g.Tekniikka.Combo[8].items = mosse.coolers;
            // The engine list far longer than any window holds: every part
            // of the catalogue.
            std::vector<std::string>& engines = g.Tekniikka.Combo[1].items;
            // Whatever the list held before goes, then the parts of each category follow, numbered
            // from 1 up to and including CategorySize. The wheel test needs this length: it stops
            // if the list has nothing to scroll.
            engines.clear();
            for (const PartCategoryInfo& c : PartCategories())
                for (int p = 1; p <= CategorySize(c.category); ++p)
                    engines.emplace_back(PartAt(c.category, p)->name);
        });
        // The full-screen case passes {}, which makes a QSize of -1 by -1, and isEmpty() is true
        // for that.
        if (GetParam().size.isEmpty()) {
            window.showFullScreen();
        } else {
            window.resize(GetParam().size);
            window.show();
        }
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // An ASSERT that fails inside click returns from click alone, so the check on the screen
        // below is what stops SetUp when the click misses.
        click(screenNamed("Vorsti")->findChild<QPushButton*>("Command2"));
        tekniikka = screenNamed("Tekniikka");
        ASSERT_TRUE(tekniikka && tekniikka->isVisible());
    }
    // A test stopped by a failed ASSERT can leave its list open; closing it here comes before the
    // window and the stage are destroyed.
    void TearDown() override {
        for (QComboBox* c : stage.findChildren<QComboBox*>()) c->hidePopup();
    }

    // A rectangle of a widget on the stage or in an open list, where the
    // window shows it.
    QRectF shown(QWidget* w, const QRect& r) {
        // An open list is a top-level widget with its own proxy in the scene, so the way starts
        // from the widget's own window, not from the stage: widget to top-level, to scene, to
        // viewport.
        QWidget* top = w->window();
        QGraphicsProxyWidget* item = top->graphicsProxyWidget();
        EXPECT_NE(item, nullptr) << "not in the window's scene";
        if (!item) return {};
        const QRectF inTop(QPointF(w->mapTo(top, r.topLeft())), QSizeF(r.size()));
        return window.mapFromScene(item->mapRectToScene(inTop)).boundingRect();
    }
    QPoint centre(QWidget* w, const QRect& r) { return shown(w, r).center().toPoint(); }
    // A click where the player sees the widget; a point off the window
    // never reaches the game.
    void clickAt(QPoint at) {
        // QTest would deliver a click at a point outside the viewport all the same, which no
        // player could make.
        ASSERT_TRUE(window.viewport()->rect().contains(at))
            << at.x() << "," << at.y() << " lies outside the window";
        QTest::mouseMove(window.viewport(), at);
        // Sent to the viewport and not to the widget, so the scene decides what lies under the
        // point; a control covered by an open list does not get the click.
        QTest::mouseClick(window.viewport(), Qt::LeftButton, {}, at);
    }
    void click(QWidget* w) {
        ASSERT_NE(w, nullptr);
        clickAt(centre(w, w->rect()));
    }
    bool onStage(const QRectF& r) {
        // mapFromScene rounds to whole pixels, so half a pixel of slack on each side keeps a
        // rectangle flush with the stage's edge from failing.
        return window.stageRect().adjusted(-0.5, -0.5, 0.5, 0.5).contains(r);
    }

    // Built on the base class's stage and, as a member of the derived class, destroyed before it.
    ScaledWindow window{stage};
    Screen* tekniikka = nullptr;
};

TEST_P(DropDownLists, EveryRowOfEveryListOpensInsideTheWindow) {
    // Counted because the loops below would pass without checking anything if they found no lists.
    int opened = 0;
    for (Screen* s : session.screens()) {
        for (QComboBox* combo : s->findChildren<QComboBox*>()) {
            if (combo->count() == 0) continue;  // nothing to drop
            // Shown directly, without the game's own way to the screen; raised because the screens
            // shown earlier in the loop stay up.
            if (!s->isVisible()) {
                s->show();
                s->raise();
            }
            const std::string name =
                s->objectName().toStdString() + "." + combo->objectName().toStdString();
            combo->showPopup();
            // Lets the list be laid out before its rectangles are measured.
            QApplication::processEvents();
            QAbstractItemView* list = combo->view();
            ASSERT_TRUE(list->isVisible()) << name;
            ++opened;
            const QRect rows = list->viewport()->rect();
            EXPECT_TRUE(onStage(shown(list->viewport(), rows))) << name << " runs off the window";
            for (int i = 0; i < combo->count(); ++i) {
                const QModelIndex index = list->model()->index(i, combo->modelColumn());
                list->scrollTo(index);
                const QRect row = list->visualRect(index);
                // Two separate failures: a row scrollTo cannot bring wholly into the list's
                // viewport, and a row that is there but falls outside the stage.
                EXPECT_TRUE(rows.contains(row) && onStage(shown(list->viewport(), row)))
                    << name << " row " << i << " \"" << combo->itemText(i).toStdString()
                    << "\" cannot be reached";
            }
            combo->hidePopup();
        }
    }
    // The parts screen's fourteen lists at least.
    EXPECT_GE(opened, kPartCategoryCount);
}

TEST_P(DropDownLists, TheWheelScrollsAListLongerThanTheWindow) {
    auto* engines = control<QComboBox>(tekniikka, "Combo1");
    click(engines);
    QAbstractItemView* list = engines->view();
    ASSERT_TRUE(list->isVisible());
    QScrollBar* bar = list->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "every engine fits: the list is too short to show the wheel";
    const int before = bar->value();
    const QPoint at = centre(list->viewport(), list->viewport()->rect());
    ASSERT_TRUE(window.viewport()->rect().contains(at));
    // An angle of -120 is one notch of a common wheel, turned towards the player, which scrolls
    // down.
    QWheelEvent wheel(at, window.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window.viewport(), &wheel);
    EXPECT_GT(bar->value(), before);
    EXPECT_TRUE(list->isVisible());
}

TEST_P(DropDownLists, TheLastTyreIsChosenWithTheMouseAndBought) {
    GameRecord& g = session.g();
    auto* tyres = control<QComboBox>(tekniikka, "Combo12");
    ASSERT_EQ(tyres->itemText(tyres->count() - 1), QString::fromUtf8("305 Pehmeäseos"));
    click(tyres);
    QAbstractItemView* list = tyres->view();
    ASSERT_TRUE(list->isVisible());
    const QModelIndex last = list->model()->index(tyres->count() - 1, 0);
    // Scrolled with the wheel, if it has to be, until the row shows.
    for (int turn = 0;
         turn < tyres->count() && !list->viewport()->rect().contains(list->visualRect(last));
         ++turn) {
        const QPoint at = centre(list->viewport(), list->viewport()->rect());
        QWheelEvent wheel(at, window.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window.viewport(), &wheel);
    }
    clickAt(centre(list->viewport(), list->visualRect(last)));
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(g.Tekniikka.text2, "305 Pehmeäseos");
    EXPECT_EQ(g.Tekniikka.hinta, "1500");

    click(tekniikka->findChild<QPushButton*>("Command10"));
    // An ASSERT, since the next line reads the first message and must not run on an empty list.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Osa ostettu");
    EXPECT_EQ(g.Raha, 3500);
    EXPECT_EQ(g.Tekniikka.osat, std::vector<std::string>{"305 Pehmeäseos"});
    EXPECT_EQ(g.Rengaskunto, 19);
}

// A click beside the open list closes it, as anywhere; the game's buttons
// take the clicks after it.
TEST_P(DropDownLists, AClickBesideTheOpenListClosesItAndTheNextOneCounts) {
    auto* tyres = control<QComboBox>(tekniikka, "Combo12");
    QPushButton* buy = tekniikka->findChild<QPushButton*>("Command10");
    click(tyres);
    ASSERT_TRUE(tyres->view()->isVisible());
    click(buy);
    EXPECT_FALSE(tyres->view()->isVisible());
    // Leaves only what the second click brings in the count below.
    host.messages.clear();
    click(buy);
    ASSERT_EQ(host.messages.size(), 1u);
    // The refusal proves that the click reached the button: the list was closed without a choice,
    // so there is no part to buy.
    EXPECT_EQ(host.messages[0].text, "Ei ole järkeä maksaa tyhjästä");
}

// The last argument names each run after its size; GoogleTest accepts only letters, digits and
// underscores there, and each name must be unique.
INSTANTIATE_TEST_SUITE_P(Windows, DropDownLists,
                         ::testing::Values(WindowSize{"800x600", {800, 600}},
                                           WindowSize{"1920x1080", {1920, 1080}},
                                           WindowSize{"FullScreen", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorsti

// The garage on the hub's panel `talli2`: the real list and buttons,
// offscreen, over a garage folder on the disk.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "game/core/recalculation.h"
#include "screen_fixture.h"
#include "stock_car.h"
#include "ui/common/accessible.h"

namespace vorsti {
namespace {

// Works the hub's garage panel with real mouse clicks and checks both what the widgets show and
// what the game record holds. The fixture builds the screens over the session and fits a car, then
// refreshes, so the tests click on widgets that match the record. The first test drives the car in
// and out again, with the file list, the choice and the car's figures changing together. The
// second checks the panel's texts and that its controls do not overlap.
class GaragePanelScreen : public test::ScreenTest {
protected:
    void SetUp() override {
        random.fallback = 0.5;
        BuildScreens(session, &stage);
        hub = screenNamed("Vorsti");
        ASSERT_NE(hub, nullptr);
        GameRecord& g = session.g();
        g.Alku.visible = false;
        g.Alku.Tehosteet = 0;
        g.Vorsti.visible = true;
        test::FitStockMosse(g);
        // One known part, set by hand after the fitting, so the round trip through the garage has
        // an exact list to compare with.
        g.Tekniikka.osat = {"vakio kansi"};
        Recalculate(g);
        session.refreshAll();
        stage.show();
    }

    template <typename T>
    T* control(const char* name) {
        // A missing control is recorded as a failure, yet null is still returned, because ASSERT
        // cannot be used in a function that returns a value.
        auto* w = hub->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void click(const char* button) {
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
    }
    QStringList listed() {
        QStringList names;
        auto* list = control<QListWidget>("talli");
        for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
        return names;
    }

    Screen* hub = nullptr;
};

TEST_F(GaragePanelScreen, DriveInChooseAndDriveOutWithTheRealControls) {
    dir.write("Data/Talli/Audi.tal", "10\r\n43\r\n");
    click("Command7");
    ASSERT_TRUE(control<QWidget>("talli2")->isVisible());
    EXPECT_EQ(listed(), QStringList{"Audi.tal"});
    EXPECT_TRUE(control<QLabel>("Auto")->isVisible());

    click("Command27");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Auto ajettu talliin");
    EXPECT_EQ(listed(), (QStringList{"Audi.tal", "Mosse.tal"}));
    EXPECT_FALSE(control<QLabel>("Auto")->isVisible());
    EXPECT_EQ(control<QLineEdit>("Paino")->text(), "0");
    EXPECT_EQ(session.g().Hevosvoimat, 0);

    // Clicking a file chooses it; another click replaces the choice.
    auto* list = control<QListWidget>("talli");
    // The order matters: ending on row 1 leaves Mosse.tal chosen, which is the car the next button
    // must bring out while Audi.tal stays.
    for (int row : {0, 1}) {
        // A list view takes its mouse events on the viewport, and visualItemRect gives positions
        // in the viewport's coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
        EXPECT_EQ(session.g().Vorsti.valittu, list->item(row)->text().toStdString());
        EXPECT_EQ(control<QLabel>("valittu")->text(), list->item(row)->text());
    }

    host.messages.clear();
    click("Command18");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Auto ajettu tallista");
    EXPECT_EQ(session.g().Vorsti.Auto, "Picture2");
    EXPECT_EQ(session.g().Tekniikka.osat, std::vector<std::string>{"vakio kansi"});
    EXPECT_TRUE(control<QLabel>("Auto")->isVisible());
    EXPECT_EQ(listed(), QStringList{"Audi.tal"});
    EXPECT_TRUE(control<QLabel>("valittu")->text().isEmpty());
    EXPECT_EQ(list->currentItem(), nullptr);
    EXPECT_EQ(control<QLineEdit>("Paino")->text(),
              QString::fromStdString(session.g().Vorsti.Paino));
    // The comparison above would also pass if the field and the record both still held 0.
    EXPECT_NE(session.g().Vorsti.Paino, "0");
    EXPECT_GT(session.g().Hevosvoimat, 0);

    click("Command8");
    EXPECT_FALSE(control<QWidget>("talli2")->isVisible());
}

TEST_F(GaragePanelScreen, TheGarageControlsAreNamedAndFitThePanelBesideTheOthers) {
    click("Command7");
    QWidget* panel = control<QWidget>("talli2");
    EXPECT_EQ(SpokenName(control<QListWidget>("talli")), QString::fromUtf8("Autotallin autot"));
    EXPECT_EQ(control<QPushButton>("Command27")->toolTip(),
              QString::fromUtf8("Ajaa tällähetkellä olevan käyttöautosi talliin."));
    EXPECT_EQ(control<QPushButton>("Command18")->text(), QString::fromUtf8("<    Ulos tallista"));
    const QStringList garage = {"Label6", "talli", "Label7", "valittu", "Command27", "Command18"};
    for (const QString& name : garage) {
        SCOPED_TRACE(name.toStdString());
        // Geometry is relative to the parent, so only direct children can be measured against the
        // panel's rectangle and against each other.
        auto* w = panel->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(panel->rect().contains(w->geometry()));
        for (QWidget* other : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == w || other->isHidden()) continue;
            EXPECT_FALSE(w->geometry().intersects(other->geometry()))
                << "overlaps " << other->objectName().toStdString();
        }
    }
}

}  // namespace
}  // namespace vorsti

// The saved-games screen as a player uses it: opened from the hub and from
// the start screen, a name typed and saved, a game picked, previewed and
// opened, all through the real widgets.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "game/saves/autosave.h"
#include "game/shell/asetukset.h"
#include "screen_fixture.h"

namespace vorsti {
namespace {

// The stage opens on the start screen, and tests that need a running game call showHub() first.
// Each test works the widgets and then checks the record, the message box texts and the list of
// saves against each other.
class SavedGamesScreen : public test::ScreenTest {
protected:
    void SetUp() override {
        random.fallback = 0.5;
        BuildScreens(session, &stage);
        GameRecord& g = session.g();
        g.Alku.Tehosteet = 0;
        g.Alku.Musiikit = 0;
        g.Alku.Reso = 0;
        session.refreshAll();
        stage.show();
    }
    // These values are what a save must bring back: the tests change the money afterwards and look
    // for 4321 again. The name has letters outside ASCII, so it also checks the encoding on the
    // way to the file and back.
    void showHub() {
        session.act([](Context& cx) {
            cx.g.Alku.visible = false;
            cx.g.Vorsti.visible = true;
            cx.g.Divisioona = "5";
            cx.g.Raha = 4321;
            cx.g.Vorsti.Kuski = "Ässät";
            cx.g.Vorsti.Auto = "Mopo";
        });
    }
    template <typename T>
    T* control(const char* screen, const char* name) {
        // An unknown screen or widget gives null without failing the test, so callers must check
        // the result before using it where a missing widget is possible.
        Screen* s = screenNamed(screen);
        if (!s) return nullptr;
        return s->findChild<T*>(QString::fromUtf8(name));
    }
    void click(const char* screen, const char* name) {
        auto* b = control<QPushButton>(screen, name);
        // A failed ASSERT leaves only this helper, and the calling test goes on with its next
        // line.
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
};

TEST_F(SavedGamesScreen, SaveFromTheHubThenPickPreviewAndOpen) {
    showHub();
    click("Vorsti", "Command22");
    Screen* screen = screenNamed("Asetukset");
    ASSERT_TRUE(screen->isVisible());

    auto* name = control<QLineEdit>("Asetukset", "savenimi");
    // A screen reader sets the whole text at once; the game takes it like typing.
    name->setText(QStringLiteral("Lukijalta"));
    // setText() sends textChanged but not textEdited, so a screen that listened only for edits
    // would miss this text.
    EXPECT_EQ(session.g().Asetukset.savenimi, "Lukijalta");
    name->clear();
    // Twenty characters are typed and fifteen stay. The limit is for typing: after the save the
    // box shows the whole name with ".sav", nineteen characters.
    QTest::keyClicks(name, "Oma peli 2000 ja yli");  // longer than the box takes
    EXPECT_EQ(session.g().Asetukset.savenimi, "Oma peli 2000 j");
    click("Asetukset", "Command1");
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back().text, std::string(kSaved));
    EXPECT_EQ(name->text(), QString::fromUtf8("Oma peli 2000 j.sav"));
    auto* list = control<QListWidget>("Asetukset", "File1");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QString::fromUtf8("Oma peli 2000 j.sav"));

    // With the money changed and the name emptied, the 4321 seen below can come only from the
    // file, and the name to open only from the pick in the list.
    session.act([](Context& cx) {
        cx.g.Raha = 5;
        cx.g.Asetukset.savenimi.clear();
    });
    // A list widget gets its mouse events on the viewport, and visualItemRect() is in the
    // viewport's coordinates too.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(control<QLabel>("Asetukset", "nimesi")->text(), QString::fromUtf8("Ässät"));
    EXPECT_EQ(control<QLabel>("Asetukset", "rahasi")->text(), QStringLiteral("4321"));
    EXPECT_EQ(control<QLabel>("Asetukset", "divari")->text(), QStringLiteral("5"));
    // Picking only previews: the car goes to the screen's own field, and the running game takes
    // the saved values when Command2 opens the file.
    EXPECT_EQ(session.g().Asetukset.car, "Mopo");

    click("Asetukset", "Command2");
    EXPECT_EQ(host.messages.back().text, std::string(kOpened));
    EXPECT_EQ(session.g().Raha, 4321);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_TRUE(screenNamed("Vorsti")->isVisible());
}

TEST_F(SavedGamesScreen, ABadNameIsRefusedAndKeptForMending) {
    showHub();
    click("Vorsti", "Command22");
    // As a path this name would lead out of the folder of saves. The refusal must leave the text
    // as typed, with no ".sav" added, and write no file that the list would show.
    QTest::keyClicks(control<QLineEdit>("Asetukset", "savenimi"), "../x");
    click("Asetukset", "Command1");
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back().text, std::string(kBadSaveName));
    EXPECT_EQ(control<QLineEdit>("Asetukset", "savenimi")->text(), QStringLiteral("../x"));
    EXPECT_EQ(control<QListWidget>("Asetukset", "File1")->count(), 0);
}

TEST_F(SavedGamesScreen, DeletingAndRestoringAskFirst) {
    showHub();
    click("Vorsti", "Command22");
    auto* name = control<QLineEdit>("Asetukset", "savenimi");
    QTest::keyClicks(name, "peli");
    click("Asetukset", "Command1");
    // The second save goes over the first under the same name, so peli.sav holds 99 and its backup
    // 4321. The two amounts tell below which of them is being previewed.
    session.act([](Context& cx) { cx.g.Raha = 99; });
    click("Asetukset", "Command1");  // the box now names peli.sav
    auto* list = control<QListWidget>("Asetukset", "File1");
    ASSERT_EQ(list->count(), 1) << "the backup is not listed";
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());

    auto* restore = control<QPushButton>("Asetukset", "Command6");
    ASSERT_NE(restore, nullptr);
    EXPECT_EQ(restore->text(), QString::fromUtf8("Palauta edellinen"));
    EXPECT_EQ(restore->accessibleName(), restore->text());
    EXPECT_TRUE(restore->focusPolicy() & Qt::TabFocus);
    // One answer is queued for the first question, and the next question, with the queue empty,
    // gets Yes.
    host.answers = {Answer::No};
    host.messages.clear();
    QTest::mouseClick(restore, Qt::LeftButton);
    // A single message means that No ended it at the question, with no report of a restore after
    // it.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].title, std::string(kRestoreTitle));
    EXPECT_EQ(control<QLabel>("Asetukset", "rahasi")->text(), QStringLiteral("99"));
    QTest::mouseClick(restore, Qt::LeftButton);  // Yes
    EXPECT_EQ(host.messages.back().text, std::string(kRestored));
    // The preview is read again after the restore without a new pick in the list.
    EXPECT_EQ(control<QLabel>("Asetukset", "rahasi")->text(), QStringLiteral("4321"));

    host.answers = {Answer::No};
    click("Asetukset", "Command5");
    EXPECT_EQ(host.messages.back().title, std::string(kDeleteTitle));
    // The file must outlast a No, and the list must drop it by itself after the Yes.
    EXPECT_EQ(list->count(), 1);
    click("Asetukset", "Command5");  // Yes
    EXPECT_EQ(list->count(), 0);
}

TEST_F(SavedGamesScreen, FromTheStartScreenItCanNeitherSaveNorClose) {
    click("Alku", "Command2");
    Screen* screen = screenNamed("Asetukset");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_FALSE(control<QPushButton>("Asetukset", "Command1")->isEnabled());
    EXPECT_FALSE(control<QPushButton>("Asetukset", "Command3")->isEnabled());
    // The start screen is disabled while the saved games are open over it, and leaving through
    // Command4 has to enable it again, or the player would be stuck there.
    EXPECT_FALSE(session.g().Alku.enabled);
    click("Asetukset", "Command4");
    EXPECT_FALSE(screen->isVisible());
    EXPECT_TRUE(session.g().Alku.enabled);
    EXPECT_TRUE(screenNamed("Alku")->isVisible());
}

}  // namespace
}  // namespace vorsti

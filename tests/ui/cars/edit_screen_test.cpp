// The own-car editor and the hub's editing panel, clicked as the player
// would: a car made in the editor, put on sale and bought, then its picture
// saved as a bitmap and loaded back on the garage panel.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "bmp_bytes.h"
#include "game/cars/kauppa.h"
#include "screen_fixture.h"

namespace vorsti {
namespace {

class EditScreen : public test::ScreenTest {
protected:
    void SetUp() override {
        // Set before showHub, since the script is empty and an unscripted draw would otherwise
        // throw.
        random.fallback = 0.5;
        dir.write("kori.bmp", test::BmpBytes(60, 30));
        // Has the ending of a bitmap but not the contents, so the editor lists it and refuses it
        // only when it is clicked.
        dir.write("rikki.bmp", "ei kuva");
        showHub([](GameRecord& g) {
            g.Alku.Tehosteet = 0;
            g.Raha = 50000;
        });
    }
    template <typename T>
    T* in(const char* screen, const char* name) {
        Screen* s = screenNamed(QString::fromUtf8(screen));
        // EXPECT records the failure and carries on, so the next line must cope with a null
        // screen. The caller then gets null.
        EXPECT_NE(s, nullptr) << screen;
        T* w = s ? s->findChild<T*>(QString::fromUtf8(name)) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void click(const char* screen, const char* button) {
        QTest::mouseClick(in<QPushButton>(screen, button), Qt::LeftButton);
    }
    void clickItem(QListWidget* list, const QString& text) {
        const auto found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        // A list takes its mouse events on the viewport, and visualItemRect is given in the
        // viewport's coordinates, so the click is sent there.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(found.front()).center());
    }
};

TEST_F(EditScreen, MakeBuyRepaintAndLoadTheOwnCar) {
    session.act(OpenKauppa);
    click("Kauppa", "Command36");
    Screen* edit = screenNamed("Edit");
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->isVisible());
    EXPECT_EQ(in<QLabel>("Edit", "Hinta")->text(), "7000");

    click("Edit", "Command2");  // Moottori "**"
    click("Edit", "Command9");  // 1100 kg
    click("Edit", "Command8");  // rear drive
    EXPECT_EQ(in<QLineEdit>("Edit", "Moottori")->text(), "**");
    EXPECT_EQ(in<QLineEdit>("Edit", "Paino")->text(), "1100");
    EXPECT_EQ(in<QLineEdit>("Edit", "Veto")->text(), "Taka");
    // The three choices add 2300 to the starting price of 7000.
    EXPECT_EQ(in<QLabel>("Edit", "Hinta")->text(), "9300");

    auto* bodies = in<QListWidget>("Edit", "File1");
    ASSERT_EQ(bodies->count(), 2);
    clickItem(bodies, "rikki.bmp");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              "Tiedosto ei ole .bmp-kuva, jota peli osaisi lukea: rikki.bmp");
    clickItem(bodies, "kori.bmp");
    EXPECT_FALSE(in<QLabel>("Edit", "omaauto")->pixmap().isNull());

    // The host keeps all its messages, so the earlier complaint must go before the count of one
    // below can mean this click.
    host.messages.clear();
    click("Edit", "Command10");
    EXPECT_FALSE(edit->isVisible());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Auto lisätty myyntilistalle");
    EXPECT_FALSE(in<QLabel>("Kauppa", "Oma")->pixmap().isNull());

    // Bought and taken home: the parts screen offers what the ratings give.
    host.answers = {Answer::Yes};
    QTest::mouseClick(in<QLabel>("Kauppa", "Oma"), Qt::LeftButton);
    // Leaves 40700: the price paid is the one the editor showed.
    EXPECT_EQ(session.g().Raha, 50000 - 9300);
    click("Kauppa", "Command6");
    // An own car is recorded by its picture file with a leading slash, not by a catalogue key such
    // as "Picture2".
    EXPECT_EQ(session.g().Vorsti.Auto, "/kori.bmp");
    EXPECT_EQ(session.g().Tekniikka.Combo[1].items.size(), 12u);

    // On the garage panel: the editing panel opens and closes with "Editoi".
    click("Vorsti", "Command7");
    auto* panel = in<QWidget>("Vorsti", "editoi");
    click("Vorsti", "Command31");
    ASSERT_TRUE(panel->isVisible());
    click("Vorsti", "Command31");
    EXPECT_FALSE(panel->isVisible());
    // The third click leaves the panel open for the steps that follow.
    click("Vorsti", "Command31");

    auto* name = in<QLineEdit>("Vorsti", "valittu2");
    EXPECT_EQ(name->text(), QString::fromUtf8("Kirjoita tähän nimi"));
    // Typed without an ending; saving adds ".bmp" and shows the full name in the box.
    name->setText(QStringLiteral("maalaa"));
    host.messages.clear();
    click("Vorsti", "Command32");
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(name->text(), QStringLiteral("maalaa.bmp"));
    // A bitmap file starts with the letters "BM", so this shows that a real picture was written
    // and not just an empty file.
    EXPECT_EQ(dir.read("maalaa.bmp").substr(0, 2), "BM");
    auto* files = in<QListWidget>("Vorsti", "File1");
    // The two files from SetUp and the one just saved, so the list has been read again since.
    ASSERT_EQ(files->count(), 3);

    clickItem(files, "maalaa.bmp");
    EXPECT_EQ(name->text(), QStringLiteral("maalaa.bmp"));
    EXPECT_FALSE(in<QLabel>("Vorsti", "autokuva")->pixmap().isNull());
    // Loading makes the saved picture the player's car: the record changes from "/kori.bmp" to
    // "/maalaa.bmp".
    click("Vorsti", "Command33");
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(session.g().Vorsti.Auto, "/maalaa.bmp");
    EXPECT_FALSE(in<QLabel>("Vorsti", "Auto")->pixmap().isNull());

    click("Vorsti", "Command35");
    EXPECT_FALSE(panel->isVisible());
}

}  // namespace
}  // namespace vorsti

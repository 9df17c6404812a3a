// Builds every screen of the game, as the program does, and checks that each
// one stands up with its named controls, each of them readable by a screen
// reader.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <map>

#include "recording_host.h"
#include "scripted_random.h"
#include "temp_folder.h"
#include "ui/common/screen.h"
#include "ui/common/stage.h"
#include "ui/screens.h"

namespace vorsti {
namespace {

// The controls each screen must have, by name.
const std::map<QString, QStringList>& ExpectedControls() {
    static const std::map<QString, QStringList> table = {
        {"Alku",
         {"Nimi", "Label2", "Label1", "Taso", "Vaikeus", "Label3", "Vuosilista", "Label4",
          "Vuosiluku", "Label5", "Musiikit", "Tehosteet", "Reso", "Command1", "Command2",
          "Command3", "Command4", "Lataa", "Palkki", "text", "text1", "Label6"}},
        {"Kauppa",
         {"Picture1", "Picture42", "Picture102", "Mopo", "Mopoauto", "Murre", "Traktori", "Oma",
          "Auto", "Label1", "text1", "maksaa", "Label2", "txt_raha", "Command19", "Command36",
          "Command6"}},
        {"tie",
         {"tausta", "katu", "Keskeytä", "Tulos", "Voittaja", "Loppuaika", "Palkinto", "Reaktio",
          "Huippunopeus2", "Ennätysaika", "Ennätysnopeus", "Rikki", "Command1"}},
        {"Taulukko",
         {"Label5", "divisioona", "aika", "Label9", "divisioonat", "aikat", "Paikka1", "Paikka10",
          "Taikka1", "Taikka10", "vastus", "Vastus2", "vastusnimi", "Command16", "Sabo",
          "Command13"}},
        {"Vorsti",
         {"Command22", "Command1", "Command2", "Command3", "Command26", "Command4", "Command7",
          "Command12", "Command29", "Command19", "command", "Command23", "Command5", "Cuppi",
          "Lopeta", "Picture1", "Päivämäärä", "Visa", "Picture2", "Rahatilanne", "Ohjeet",
          "talli2", "työstö", "Kiskuri", "Kuski", "Auto", "HPp", "Väli", "Paino", "Pito",
          "Kulutus", "tarra", "Sponsori", "voitto", "tappio", "Taso", "Huijari", "kirja",
          "smpokaali", "tpokaali", "topfuelpokaali", "cuppokaali", "MMPokaali", "Pikkupokaali",
          "Historicpokaali", "Takapokaali", "Etupokaali", "Tunepokaali", "Label8", "Command8"}},
    };
    return table;
}

bool PlayerFacing(QWidget* w) {
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
           qobject_cast<QAbstractSlider*>(w) || qobject_cast<QComboBox*>(w) ||
           qobject_cast<QListWidget*>(w) ||
           (qobject_cast<QLabel*>(w) && !qobject_cast<QLabel*>(w)->text().isEmpty());
}

TEST(AllScreens, EveryScreenBuildsWithItsNamedControls) {
    test::TempFolder dir;
    const Folder folder(dir.path());
    test::RecordingHost host;
    test::ScriptedRandom random;
    random.fallback = 0.5;
    Session session(folder, host, random);
    Stage stage;
    BuildScreens(session, &stage);
    StartGame(session);

    QStringList built;
    for (Screen* s : session.screens()) built << s->objectName();
    for (const auto& [name, controls] : ExpectedControls()) {
        ASSERT_TRUE(built.contains(name)) << "screen " << name.toStdString() << " is not built";
    }
    EXPECT_EQ(built.size(), static_cast<qsizetype>(session.screens().size()));

    for (Screen* s : session.screens()) {
        const auto it = ExpectedControls().find(s->objectName());
        if (it != ExpectedControls().end()) {
            for (const QString& control : it->second)
                EXPECT_NE(s->findChild<QWidget*>(control), nullptr)
                    << s->objectName().toStdString() << "." << control.toStdString();
        }
        for (QWidget* w : s->findChildren<QWidget*>()) {
            if (w->objectName().isEmpty() || w->objectName().startsWith("qt_") || !PlayerFacing(w))
                continue;
            EXPECT_FALSE(w->accessibleName().isEmpty())
                << s->objectName().toStdString() << "." << w->objectName().toStdString()
                << " has no accessible name";
        }
    }
}

}  // namespace
}  // namespace vorsti

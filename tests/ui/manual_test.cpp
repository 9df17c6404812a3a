// What the player's manual says that can be checked against the game: the
// keys each race's table names are exactly the keys that race's road acts
// on, the files it names are the game's own, and it promises nothing the
// game never had.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <map>
#include <set>
#include <string>

#include "game/cars/talli.h"
#include "game/core/game_folders.h"
#include "game/racing/pause.h"
#include "game/racing/slip.h"
#include "game/saves/garage_file.h"
#include "game/saves/save_folder.h"
#include "game/saves/statistics_file.h"
#include "game/shell/asetukset.h"
#include "game/shell/tilasto.h"
#include "screen_fixture.h"
#include "stock_car.h"
#include "ui/common/pictures.h"

namespace vorsti {
namespace {

QString Manual() {
    QFile f(QStringLiteral(VORSTI_MANUAL_SOURCE));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
}

// The part of the manual under the heading with this id, to the next heading.
QString Section(const QString& html, const QString& id) {
    const qsizetype from = html.indexOf(QStringLiteral("<h2 id=\"%1\"").arg(id));
    EXPECT_GE(from, 0) << id.toStdString();
    if (from < 0) return {};
    return html.mid(from, html.indexOf(QStringLiteral("<h2"), from + 1) - from);
}

// The keys the first table of a section names, by the key's Finnish name.
std::set<std::string> TableKeys(const QString& section) {
    const QString table = section.section(QStringLiteral("</table>"), 0, 0);
    std::set<std::string> keys;
    for (const auto& m :
         QRegularExpression(QStringLiteral("<kbd>([^<]+)</kbd>")).globalMatch(table))
        keys.insert(m.captured(1).toStdString());
    return keys;
}

// Every key a player could be told about, by its Finnish name.
const std::map<std::string, Qt::Key> kKeyNames = {
    {"Ylänuoli", Qt::Key_Up},      {"Alanuoli", Qt::Key_Down},
    {"Vasen nuoli", Qt::Key_Left}, {"Oikea nuoli", Qt::Key_Right},
    {"Välilyönti", Qt::Key_Space}, {"Ctrl", Qt::Key_Control},
    {"Esc", Qt::Key_Escape},       {"P", Qt::Key_P},
    {"Enter", Qt::Key_Return},     {"Vaihto", Qt::Key_Shift},
    {"Alt", Qt::Key_Alt},          {"Sarkain", Qt::Key_Tab},
    {"F11", Qt::Key_F11},
};

struct Race {
    const char* section;
    const char* screen;
    const char* button;  // on the hub
    const char* road;
};

class ManualKeys : public test::ScreenTest, public ::testing::WithParamInterface<Race> {
protected:
    // What a key can change in the race: the revs, the steering, the
    // launch, the end, the nitrous and the pause.
    std::string state() {
        const GameRecord& g = session.g();
        const bool quarter = GetParam().screen == std::string("tie");
        std::string s = std::to_string(g.race.Ohjaus) + "|" + std::to_string(g.tie.Kierrokset);
        s += quarter ? std::to_string(g.tie.Timer1.running()) + std::to_string(g.tie.Tulos) +
                           std::to_string(g.tie.Kaasua) + std::to_string(QuarterMilePaused(g))
                     : std::to_string(g.pitkä.Timer1.running()) + std::to_string(g.pitkä.Tulos) +
                           std::to_string(g.pitkä.Kaasua) + std::to_string(ThousandPaused(g));
        return s;
    }

    // A race from the hub's button, at the moment every key of it counts:
    // the lights past the third red, nitrous fitted and charged.
    QWidget* freshRace() {
        session.g() = GameRecord{};
        GameRecord& g = session.g();
        g.Alku.visible = false;
        g.Vorsti.visible = true;
        test::ReadyForAQuarterMile(g);
        test::MeetTheFixedThousandOpponent(g);
        g.Vorsti.ilokaasu.value = 1;
        g.spon.NOS = "5";
        session.refreshAll();
        QTest::mouseClick(screenNamed("Vorsti")->findChild<QPushButton*>(GetParam().button),
                          Qt::LeftButton);
        Screen* race = screenNamed(GetParam().screen);
        EXPECT_TRUE(race->isVisible());
        if (GetParam().screen == std::string("tie")) {
            while (g.race.Lähtölaskuri < 70 && g.tie.Timer2.running())
                session.act([](Context& cx) { PreStartTick(cx); });
        }
        return race->findChild<QWidget*>(QString::fromUtf8(GetParam().road));
    }

    void SetUp() override {
        random.fallback = 0.5;
        BuildScreens(session, &stage);
        stage.show();
        stage.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&stage));
    }
};

TEST_P(ManualKeys, TheTableNamesTheKeysTheRoadActsOn) {
    const std::set<std::string> named = TableKeys(Section(Manual(), GetParam().section));
    for (const std::string& k : named) EXPECT_TRUE(kKeyNames.count(k)) << "no such key: " << k;

    std::set<std::string> acting;
    for (const auto& [name, key] : kKeyNames) {
        QWidget* road = freshRace();
        ASSERT_NE(road, nullptr);
        ASSERT_EQ(QApplication::focusWidget(), road);
        const std::string before = state();
        QTest::keyClick(road, key);
        if (state() != before) acting.insert(name);
    }
    EXPECT_EQ(named, acting);
}

INSTANTIATE_TEST_SUITE_P(BothRaces, ManualKeys,
                         ::testing::Values(Race{"kisa", "tie", "Command5", "katu"},
                                           Race{"tuhat", "pitkä", "Command23", "tie"}),
                         [](const auto& info) {
                             return std::string(info.param.section == std::string("kisa")
                                                    ? "QuarterMile"
                                                    : "Thousand");
                         });

// A path the game writes, as the manual spells it.
QString Spelt(std::string_view gamePath) {
    QString p = QString::fromUtf8(gamePath.data(), qsizetype(gamePath.size()));
    p.replace('\\', '/');
    while (p.startsWith('/')) p.remove(0, 1);
    while (p.endsWith('/')) p.chop(1);
    return p;
}

// The player's folder of an installed game, as a player types it.
QString PlayerFolder(const QString& below) {
    return QStringLiteral("~/.local/share/") + kPlayerFolderName + below;
}

TEST(Manual, NamesOnlyTheGamesOwnFilesAndNoLostFeatures) {
    const QString html = Manual();
    const std::set<QString> own = {Spelt(kSavedGamesFolder),
                                   Spelt(kBackupFolder),
                                   Spelt(kGarageFolder),
                                   Spelt(kSlipFolder),
                                   Spelt(kStatisticsFile),
                                   Spelt(kDecodedCopiesFolder),
                                   QStringLiteral("Musa"),
                                   QStringLiteral("Ohjekirja.htm"),
                                   PlayerFolder(""),
                                   PlayerFolder("/" + Spelt(kSavedGamesFolder)),
                                   PlayerFolder("/Musa"),
                                   QStringLiteral("$XDG_DATA_HOME/") + kPlayerFolderName,
                                   QStringLiteral("vorsti --version")};
    std::set<QString> named;
    for (const auto& m :
         QRegularExpression(QStringLiteral("<code>([^<]+)</code>")).globalMatch(html))
        named.insert(m.captured(1));
    for (const QString& n : named) EXPECT_TRUE(own.count(n)) << n.toStdString();
    // Where the time slips, the statistics and the older saves are: the
    // player looks for them by hand.
    for (const std::string_view p : {std::string_view(kSlipFolder), kStatisticsFile, kBackupFolder})
        EXPECT_TRUE(named.count(Spelt(p))) << p;
    // And where an installed game keeps the saves.
    EXPECT_TRUE(named.count(PlayerFolder("/" + Spelt(kSavedGamesFolder))));

    // The start screen sets no sum of money, and the dealership takes no car
    // in part exchange.
    for (const char* never : {"aloituspääoma", "vaihdossa", "vaihtoon", "vaihtoauto"})
        EXPECT_FALSE(html.contains(QString::fromUtf8(never), Qt::CaseInsensitive)) << never;
    // What a newcomer needs and the game has.
    for (const char* topic : {"Tauko", "Aikakortti", "Tilastot", "Myy auto", "Vakio kierrokset",
                              "Tallenna kuvana", "Palauta edellinen", "Säädöt → Näppäimet"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(topic))) << topic;
}

}  // namespace
}  // namespace vorsti

// The time slip on screen: after a scripted race the result panel's
// "Aikakortti" opens the slip with both lanes filled and the speed chart,
// "Tallenna kuvana" writes the picture, "Sulje" closes the slip.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "game/racing/pitka.h"
#include "game/racing/quarter_mile.h"
#include "game/racing/slip.h"
#include "screen_fixture.h"
#include "stock_car.h"
#include "ui/racing/slip.h"

namespace vorsti {
namespace {

class SlipScreen : public test::ScreenTest {
protected:
    void SetUp() override {
        random.fallback = 0.5;  // no breakdowns; the opponent reacts at the green
        BuildScreens(session, &stage);
        GameRecord& g = session.g();
        g.Alku.visible = false;
        g.Vorsti.visible = true;
        test::ReadyForAQuarterMile(g);
        test::MeetTheFixedThousandOpponent(g);
        session.refreshAll();
        stage.show();
        stage.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&stage));
    }

    // A quarter mile from the hub's button, its ticks run one by one.
    void RaceAQuarterMile() {
        QTest::mouseClick(control<QPushButton>(screenNamed("Vorsti"), "Command5"), Qt::LeftButton);
        GameRecord& g = session.g();
        ASSERT_TRUE(g.tie.visible);
        while (g.race.Lähtölaskuri < 80 && g.tie.Timer2.running()) session.act(PreStartTick);
        for (int i = 0; i < 20; ++i) session.act([](Context& cx) { RaceKeyDown(cx, RaceKey::Up); });
        session.act([](Context& cx) { RaceKeyDown(cx, RaceKey::Space); });
        for (int i = 0; i < 5000 && !g.tie.Tulos && g.tie.Timer1.running(); ++i)
            session.act(RaceTick);
        ASSERT_TRUE(g.tie.Tulos);
    }

    // Both lanes of the visible card: row captions and the two columns.
    void ExpectBothLanesFilled(QWidget* race, int rows) {
        for (int i = 1; i <= rows; ++i) {
            const auto name = [i](const char* column) {
                return QStringLiteral("Aikakortti%1%2").arg(column).arg(i).toUtf8();
            };
            const QString caption = control<QLabel>(race, name("Rivi"))->text();
            EXPECT_FALSE(caption.isEmpty()) << i;
            for (const char* column : {"Sinä", "Vastus"}) {
                auto* value = control<QLabel>(race, name(column));
                EXPECT_TRUE(value->isVisible()) << column << i;
                EXPECT_FALSE(value->text().isEmpty()) << column << i;
            }
            // The player crossed every mark.
            EXPECT_NE(control<QLabel>(race, name("Sinä"))->text(), "-") << caption.toStdString();
        }
        EXPECT_NE(control<QLabel>(race, "AikakorttiVastus1")->text(), "-");
    }
};

TEST_F(SlipScreen, AikakorttiOpensTheSlipOfTheQuarterMileAndSavesItAsAPicture) {
    RaceAQuarterMile();
    Screen* race = screenNamed("tie");
    auto* panel = control<QWidget>(race, "AikakorttiPaneeli");
    EXPECT_FALSE(panel->isVisible());

    QTest::mouseClick(control<QPushButton>(race, "Aikakortti"), Qt::LeftButton);
    ASSERT_TRUE(panel->isVisible());
    const GameRecord& g = session.g();
    EXPECT_EQ(control<QLabel>(race, "AikakorttiSinä")->text().toStdString(), g.Vorsti.Kuski);
    EXPECT_EQ(control<QLabel>(race, "AikakorttiVastus")->text(), "Vastustaja");
    ExpectBothLanesFilled(race, 8);
    EXPECT_EQ(control<QLabel>(race, "AikakorttiRivi7")->text(), "1/4 mailin aika");
    // The player's reaction is the one on the result panel.
    EXPECT_EQ(control<QLabel>(race, "AikakorttiSinä1")->text().toStdString(),
              QuarterMileSlip(g).rows[0].player);
    auto* chart = control<QWidget>(race, "Nopeuskäyrä");
    EXPECT_TRUE(chart->isVisible());
    EXPECT_EQ(chart->accessibleName(), "Nopeuskäyrä");
    EXPECT_TRUE(control<QPushButton>(race, "SuljeAikakortti")->hasFocus());

    QTest::mouseClick(control<QPushButton>(race, "TallennaKuvana"), Qt::LeftButton);
    const QDir dir(QString::fromStdString((folder.root() / "Data" / "Aikakortit").string()));
    const QStringList saved = dir.entryList({"Aikakortti *.png"}, QDir::Files);
    ASSERT_EQ(saved.size(), 1);
    ASSERT_EQ(dir.entryList(QDir::Files).size(), 1);  // no temporary file left
    const QImage picture(dir.filePath(saved.front()));
    ASSERT_FALSE(picture.isNull());
    SlipCard* card = static_cast<SlipPanel*>(panel)->card();
    EXPECT_EQ(picture.size(), card->size());
    // The name and the card tell the race, the game's date and both cars;
    // the picture has the moment it was saved besides.
    const QString cars = QStringLiteral("Mosse 1.0l vs Mosse 1.0l");
    EXPECT_TRUE(saved.front().contains(QStringLiteral(" Varttimaili peli 1980-01 vk 1 ") + cars))
        << saved.front().toStdString();
    EXPECT_EQ(control<QLabel>(race, "AikakorttiKisa")->text(), "Varttimaili, viikko 1, 1/1980");
    EXPECT_EQ(control<QLabel>(race, "AikakorttiSinäAuto")->text(), "Mosse 1.0l");
    EXPECT_EQ(control<QLabel>(race, "AikakorttiVastusAuto")->text(), "Mosse 1.0l");
    EXPECT_NE(card->picture(QStringLiteral("Tallennettu 01.02.2026 klo 10.00")), card->picture({}));
    EXPECT_TRUE(control<QLabel>(race, "AikakorttiTallennettu")->text().isEmpty());
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back().text,
              "Aikakortti tallennettiin: Data/Aikakortit/" + saved.front().toStdString());

    // The refresh after saving brought the result panel forward again; the
    // slip stays over it where they overlap.
    session.refreshAll();
    const QRect tulos = control<QWidget>(race, "Tulos")->geometry();
    QWidget* over = race->childAt(panel->geometry().intersected(tulos).center());
    EXPECT_TRUE(over == panel || panel->isAncestorOf(over));

    // "Sulje" closes the slip and gives the keyboard back to the result.
    QTest::mouseClick(control<QPushButton>(race, "SuljeAikakortti"), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(control<QPushButton>(race, "Command1")->hasFocus());
    // Closing the race closes what is left of it, the slip with it.
    QTest::mouseClick(control<QPushButton>(race, "Aikakortti"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(race, "Command1"), Qt::LeftButton);
    EXPECT_FALSE(race->isVisible());
}

TEST_F(SlipScreen, TheThousandHasItsOwnSlip) {
    GameRecord& g = session.g();
    session.act(LaunchThousand);
    ASSERT_TRUE(g.pitkä.visible);
    while (g.race.Lähtölaskuri < 6 && g.pitkä.Timer2.running()) session.act(ThousandPreStartTick);
    session.act([](Context& cx) { ThousandKeyDown(cx, PitkäKey::Space); });
    for (int i = 0; i < 5000 && !g.pitkä.Tulos; ++i) session.act(ThousandRaceTick);
    ASSERT_TRUE(g.pitkä.Tulos);

    Screen* race = screenNamed("pitkä");
    QTest::mouseClick(control<QPushButton>(race, "Aikakortti"), Qt::LeftButton);
    ASSERT_TRUE(control<QWidget>(race, "AikakorttiPaneeli")->isVisible());
    ExpectBothLanesFilled(race, 7);
    EXPECT_EQ(control<QLabel>(race, "AikakorttiRivi6")->text(), "1000 m aika");
    EXPECT_FALSE(control<QLabel>(race, "AikakorttiRivi8")->isVisible());
}

}  // namespace
}  // namespace vorsti

// The top-ten table on screen: opened from the garage panel's button, read
// from the real labels, cleared and closed with the real buttons.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <fstream>

#include "game/core/merkkisiirto.h"
#include "game/saves/topten_file.h"
#include "game/shell/topten.h"
#include "game/shell/vorsti.h"
#include "screen_fixture.h"

namespace vorsti {
namespace {

// Checks the top-ten table from the file to the labels and back, through the buttons of the garage
// panel and of the table itself. The table is read when it is opened and stored when it is closed,
// so tests write `Topten.dat` before the click and look for it after "Command1". A finished career
// comes in by another way, `EnterCareerResult`, which opens the table without a button.
class ToptenScreen : public test::ScreenTest {
protected:
    void SetUp() override {
        random.fallback = 0.5;
        BuildScreens(session, &stage);
        hub = screenNamed("Vorsti");
        topten = screenNamed("topten");
        ASSERT_NE(hub, nullptr);
        ASSERT_NE(topten, nullptr);
        session.act([](Context& cx) {
            cx.g.Alku.visible = false;
            cx.g.Alku.Tehosteet = 0;
            cx.g.Vorsti.visible = true;
        });
        session.act(OpenGaragePanel);
        stage.show();
    }

    // Returns the text, not the label, so a missing label is reported and then compares as an
    // empty string.
    QString text(const char* name) {
        auto* l = topten->findChild<QLabel*>(QString::fromUtf8(name));
        EXPECT_NE(l, nullptr) << name;
        return l ? l->text() : QString();
    }
    void click(Screen* screen, const char* name) {
        auto* b = screen->findChild<QPushButton*>(QString::fromUtf8(name));
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->isVisibleTo(&stage)) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    Screen* hub = nullptr;
    Screen* topten = nullptr;
};

TEST_F(ToptenScreen, TheGaragePanelButtonShowsTheStoredTable) {
    std::vector<std::string> lines = {"Mestari *", "Kakkonen"};
    // Fills the names up to ten; the scores follow them in the file, so it has twenty lines.
    lines.resize(10, "Ei nimeä");
    // Runs 500, 450 and so on down to 50, which makes ten scores.
    for (int s = 500; s >= 50; s -= 50) lines.push_back(std::to_string(s));
    dir.write("Topten.dat", ShiftUpLines(lines));
    // A leftover score, which opening from the garage panel must put back to "0".
    session.act([](Context& cx) { cx.g.topten.Pisteesi = "77"; });

    click(hub, "Command17");
    ASSERT_TRUE(topten->isVisible());
    EXPECT_EQ(text("n1"), QString::fromUtf8("Mestari *"));
    EXPECT_EQ(text("n2"), QString::fromUtf8("Kakkonen"));
    EXPECT_EQ(text("n10"), QString::fromUtf8("Ei nimeä"));
    EXPECT_EQ(text("p1"), "500");
    EXPECT_EQ(text("p10"), "50");
    EXPECT_EQ(text("Label9"), "1");
    EXPECT_EQ(text("Label2"), "10");
    EXPECT_EQ(text("Pisteesi"), "0");
    EXPECT_EQ(text("Nimesi"), "");
    EXPECT_TRUE(host.messages.empty());
}

// Clearing empties the table on screen, while the file is written at closing.
TEST_F(ToptenScreen, ClearingAndClosingStoresAnEmptyTable) {
    click(hub, "Command17");
    EXPECT_EQ(text("p1"), "100");  // no file yet: the starting table
    host.answers = {Answer::No};
    click(topten, "Command2");
    EXPECT_EQ(text("n1"), QString::fromUtf8("Ei nimeä"));
    host.answers = {Answer::Yes};
    click(topten, "Command2");
    EXPECT_EQ(text("n1"), "");
    EXPECT_EQ(text("p10"), "");
    // No file existed at the start, so its absence shows that clearing alone stores nothing.
    EXPECT_FALSE(folder.Exists("/Topten.dat"));

    click(topten, "Command1");
    EXPECT_FALSE(topten->isVisible());
    ASSERT_TRUE(folder.Exists("/Topten.dat"));
    // Reads the file itself instead of trusting the labels. Binary mode hands the parser the bytes
    // unchanged, and `n[0]` is the name shown in the label "n1".
    EXPECT_EQ(ParseTopten([&] {
                  std::ifstream in(dir.path() / "Topten.dat", std::ios::binary);
                  return std::string(std::istreambuf_iterator<char>(in), {});
              }())
                  .n[0],
              "");

    // Shown again, the stored table comes back.
    click(hub, "Command17");
    EXPECT_EQ(text("n1"), "");
    EXPECT_EQ(text("p1"), "");
}

// With no file the starting table is used; 65 points put the player on row five, above the 60 on
// row six.
TEST_F(ToptenScreen, AFinishedCareerShowsItsOwnLineAndItsPlace) {
    session.act([](Context& cx) {
        cx.g.Vorsti.Kuski = "Ässä";
        cx.g.Vorsti.Huijari = true;
        cx.g.Pisteet = 65;
    });
    session.act(EnterCareerResult);
    ASSERT_TRUE(topten->isVisible());
    EXPECT_EQ(text("Nimesi"), QString::fromUtf8("Ässä"));
    EXPECT_EQ(text("Pisteesi"), "65");
    // The mark is added to the name in the table; the player's own line above shows the name
    // without it.
    EXPECT_EQ(text("n5"), QString::fromUtf8("Ässä *"));
    EXPECT_EQ(text("p5"), "65");
    EXPECT_EQ(text("p6"), "60");
    EXPECT_EQ(text("Label4"), QString::fromUtf8("* = Huijannut pelissä"));
}

}  // namespace
}  // namespace vorsti

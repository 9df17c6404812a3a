// The loan shark's panel on the hub: opened from `Visa`, a loan taken with
// the real buttons, the rumour on leaving.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "screen_fixture.h"
#include "ui/common/accessible.h"

namespace vorsti {
namespace {

class KiskuriPanelScreen : public test::ScreenTest {
protected:
    void SetUp() override {
        hub = showHub([](GameRecord& g) {
            g.Alku.Tehosteet = 0;
            g.Raha = 500;
            g.Vorsti.Kuski = "Pekka - Racing";
        });
        ASSERT_NE(hub, nullptr);
    }
    // ASSERT_NE needs a function returning void, so a missing control is recorded as a failure
    // with its name and the null pointer is still returned.
    template <typename T>
    T* control(const char* name) {
        auto* w = hub->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // A failed ASSERT leaves only this helper, not the test that called it.
    void openPanel() {
        QTest::mouseClick(control<QLabel>("Visa"), Qt::LeftButton);
        ASSERT_TRUE(control<QWidget>("Kiskuri")->isVisible());
    }

    Screen* hub = nullptr;
};

TEST_F(KiskuriPanelScreen, ALoanIsTakenOnceAndLeavingMayStartARumour) {
    openPanel();
    EXPECT_EQ(control<QLabel>("Laina")->text(), QStringLiteral("0"));
    EXPECT_TRUE(control<QLabel>("Label13")->text().endsWith(QStringLiteral("Lainasi :")));
    EXPECT_EQ(SpokenName(control<QPushButton>("laina3")), QStringLiteral("Lainaa 8000"));

    // The debt is larger than the money paid out: 500 + 8000 = 8500 in hand, but 9000 owed. One
    // loan then switches off all three buttons, not just the one used.
    QTest::mouseClick(control<QPushButton>("laina3"), Qt::LeftButton);
    EXPECT_EQ(session.g().Raha, 8500);
    EXPECT_EQ(session.g().Velka, 9000);
    EXPECT_EQ(control<QLabel>("Laina")->text(), QStringLiteral("9000"));
    for (const char* b : {"laina1", "laina2", "laina3"})
        EXPECT_FALSE(control<QPushButton>(b)->isEnabled()) << b;

    // Must be pushed before the click, because the draw that decides on the rumour is made while
    // the panel closes.
    random.push(0.1);  // word gets round
    QTest::mouseClick(control<QPushButton>("Command37"), Qt::LeftButton);
    EXPECT_FALSE(control<QWidget>("Kiskuri")->isVisible());
    Screen* lehti = screenNamed("Lehti");
    ASSERT_TRUE(lehti && lehti->isVisible());
    EXPECT_TRUE(lehti->findChild<QPlainTextEdit*>("Text1")->toPlainText().startsWith(
        QStringLiteral("Taas on huhuja liikkeellä että Pekka - Racing olisi vararikossa.")));

    // Back again while in debt: the debt shows and no loan is offered.
    openPanel();
    // The debt is still 9000, so neither leaving nor coming back has added to it, and the
    // newspaper has made way for the panel.
    EXPECT_EQ(control<QLabel>("Laina")->text(), QStringLiteral("9000"));
    EXPECT_FALSE(control<QPushButton>("laina1")->isEnabled());
    EXPECT_FALSE(session.g().Lehti.visible);
}

}  // namespace
}  // namespace vorsti

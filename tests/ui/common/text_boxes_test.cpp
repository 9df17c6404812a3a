// A text box takes a whole text set at once (a screen reader or a paste)
// exactly as it takes typing, and the screen's own refresh is not taken for
// the player's input.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>

#include "screen_fixture.h"

namespace vorsti {
namespace {

class TextBoxes : public test::ScreenTest {
protected:
    QLineEdit* box(const char* screen, const char* name) {
        Screen* s = screenNamed(screen);
        return s ? s->findChild<QLineEdit*>(name) : nullptr;
    }
};

TEST_F(TextBoxes, AWholeTextSetAtOnceReachesTheGame) {
    BuildScreens(session, &stage);
    session.refreshAll();
    QLineEdit* nimi = box("Alku", "Nimi");
    ASSERT_NE(nimi, nullptr);
    nimi->setText(QStringLiteral("Äkäslompolo"));
    EXPECT_EQ(session.g().Alku.Nimi, "Äkäslompolo");

    showHub([](GameRecord& g) { g.Vorsti.Kuski = "Vanha"; });
    QLineEdit* kuski = box("Vorsti", "Kuski");
    ASSERT_NE(kuski, nullptr);
    EXPECT_EQ(kuski->text(), QStringLiteral("Vanha"));  // refreshed, not typed
    kuski->setText(QStringLiteral("Uusi talli"));
    // Set, not typed, the name reaches the game once the event has returned.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(session.g().Vorsti.Kuski, "Uusi talli");
}

}  // namespace
}  // namespace vorsti

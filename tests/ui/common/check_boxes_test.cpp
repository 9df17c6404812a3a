// A check box ticked by a screen reader's toggle action (which clicks
// nothing) reaches the game just as a click does, on every screen; the
// screens' own refresh is never taken for the player's change.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <functional>
#include <utility>
#include <vector>

#include "screen_fixture.h"
#include "stock_car.h"

namespace vorsti {
namespace {

class CheckBoxes : public test::ScreenTest {};

TEST_F(CheckBoxes, AScreenReadersToggleReachesTheGameOnEveryScreen) {
    BuildScreens(session, &stage);
    test::ReadyForAQuarterMile(session.g());
    session.refreshAll();
    const std::vector<std::pair<const char*, std::function<int(const GameRecord&)>>> cases = {
        {"Musiikit", [](const GameRecord& g) { return g.Alku.Musiikit; }},
        {"Tehosteet", [](const GameRecord& g) { return g.Alku.Tehosteet; }},
        {"Reso", [](const GameRecord& g) { return g.Alku.Reso; }},
        {"Check1", [](const GameRecord& g) { return g.Säädöt.Check1; }},
        {"Check3", [](const GameRecord& g) { return g.Säädöt.Check3; }},
        {"automaatti", [](const GameRecord& g) { return g.Tekniikka.automaatti; }},
        // A machining job is paid and ticked by the rules, never unticked.
        {"tasapaino", [](const GameRecord& g) { return g.Vorsti.tasapaino.value; }},
        {"Välitys", [](const GameRecord& g) { return g.Vorsti.Välitys.value; }},
    };
    for (const auto& [name, value] : cases) {
        SCOPED_TRACE(name);
        auto* box = stage.findChild<QCheckBox*>(QString::fromUtf8(name));
        ASSERT_NE(box, nullptr);
        const int before = value(session.g());
        ASSERT_EQ(box->isChecked(), before == 1);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
        ASSERT_NE(face, nullptr);
        ASSERT_NE(face->actionInterface(), nullptr);
        face->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_EQ(value(session.g()), before == 1 ? 0 : 1);
    }
}

}  // namespace
}  // namespace vorsti

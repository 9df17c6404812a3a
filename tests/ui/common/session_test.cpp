// The session's road for every event: an operation that throws is undone and
// reported, and the game goes on; events never run inside one another.
#include "ui/common/session.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "recording_host.h"
#include "scripted_random.h"
#include "temp_folder.h"
#include "ui/common/screen.h"

namespace vorsti {
namespace {

// A screen that shows the money, and can be told to do something while it
// is refreshed.
class MoneyScreen : public Screen {
public:
    // Takes the stage it is built on, and stays in use through the fixture's raw pointer for the
    // whole test.
    MoneyScreen(Session& s, QWidget* stage) : Screen(s, "Raha", 1500, 1500, stage) {}
    bool wanted() const override { return true; }
    void refresh() override {
        shown = g().Raha;
        ++refreshes;
        // Runs last, so a hook that throws still leaves shown and refreshes updated. The check is
        // needed because calling an empty std::function throws std::bad_function_call.
        if (duringRefresh) duringRefresh();
    }
    std::int32_t shown = 0;
    int refreshes = 0;
    std::function<void()> duringRefresh;
};

class SessionTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse: the folder, host and random source
    // must exist before the session that takes them, and the stage goes before the session does.
    test::TempFolder dir;
    const Folder folder{dir.path()};
    test::RecordingHost host;
    test::ScriptedRandom random;
    Session session{folder, host, random};
    QWidget stage;
    MoneyScreen* screen = new MoneyScreen(session, &stage);
};

struct Throw {
    const char* name;
    std::function<void()> raise;
    const char* detail;  // what the message names, or null
};

void PrintTo(const Throw& t, std::ostream* os) { *os << t.name; }

// SessionTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AThrowingOperation : public SessionTest, public ::testing::WithParamInterface<Throw> {};

TEST_P(AThrowingOperation, IsUndoneReportedAndTheGameGoesOn) {
    session.g().Raha = 4000;
    session.g().Vorsti.Kuski = "Ville";
    // The operation changes a number, a string and a container before it raises, so the undo has
    // to bring back the whole record and not just one kind of field.
    const bool ran = session.act([&](Context& cx) {
        cx.g.Raha = 0;
        cx.g.Vorsti.Kuski.clear();
        cx.g.Kauppa.revealed.emplace("Mopo");
        GetParam().raise();
    });
    // True means that the event was taken up, not that it succeeded; a dropped event gives false.
    EXPECT_TRUE(ran);
    EXPECT_EQ(session.g().Raha, 4000);
    EXPECT_EQ(session.g().Vorsti.Kuski, "Ville");
    EXPECT_TRUE(session.g().Kauppa.revealed.empty());
    ASSERT_EQ(host.messages.size(), 1u);
    const test::ShownMessage& m = host.messages[0];
    // rfind from position 0 can only match at the very start, so this checks that the message
    // begins with the fixed text.
    EXPECT_EQ(m.text.rfind(std::string(kOperationFailed), 0), 0u) << m.text;
    if (GetParam().detail) {
        EXPECT_NE(m.text.find(GetParam().detail), std::string::npos) << m.text;
    }
    EXPECT_EQ(m.icon, Icon::Stop);
    // The screens show the record as it is, and the next event runs.
    EXPECT_EQ(screen->shown, 4000);
    EXPECT_FALSE(session.busy());
    EXPECT_TRUE(session.act([](Context& cx) { cx.g.Raha += 1; }));
    EXPECT_EQ(screen->shown, 4001);
}

// The int is not derived from std::exception, so a handler for that type alone would let it
// through. Only the first kind carries a text of its own that the message must repeat.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AThrowingOperation,
    ::testing::Values(Throw{"RuleError", [] { throw std::runtime_error("bad file"); }, "bad file"},
                      Throw{"OutOfMemory", [] { throw std::bad_alloc(); }, nullptr},
                      Throw{"NotAnException", [] { throw 42; }, nullptr}),
    [](const ::testing::TestParamInfo<Throw>& info) { return std::string(info.param.name); });

TEST_F(SessionTest, ARefreshThatThrowsIsReportedAndTheNextEventRuns) {
    screen->duringRefresh = [] { throw std::runtime_error("widget"); };
    EXPECT_TRUE(session.act([](Context& cx) { cx.g.Raha = 7; }));
    EXPECT_EQ(session.g().Raha, 7);  // the operation itself went through
    ASSERT_EQ(host.messages.size(), 1u);
    screen->duringRefresh = nullptr;
    EXPECT_TRUE(session.act([](Context& cx) { cx.g.Raha = 8; }));
    EXPECT_EQ(screen->shown, 8);
}

TEST_F(SessionTest, AnEventDuringTheRefreshRunsAfterItAsItsOwnOperation) {
    std::vector<std::string> order;
    screen->duringRefresh = [&] {
        // The hook runs in every refresh, so without this guard each one would post another event.
        // With only "first" recorded the size is 1 and it goes on; by the refresh of "second" the
        // size is 4 and it returns.
        if (order.size() != 1) return;
        order.push_back("refresh of the first begins");
        // True here means queued: "second" is recorded only after the refresh has ended, yet
        // before the outer act returns.
        EXPECT_TRUE(session.act([&](Context&) { order.push_back("second"); }));
        order.push_back("refresh of the first ends");
    };
    session.act([&](Context&) { order.push_back("first"); });
    EXPECT_EQ(order, (std::vector<std::string>{"first", "refresh of the first begins",
                                               "refresh of the first ends", "second"}));
    // The second operation had a refresh of its own.
    EXPECT_EQ(screen->refreshes, 2);
    EXPECT_FALSE(session.busy());
}

TEST_F(SessionTest, AnEventDuringAnOperationIsDropped) {
    int inner = 0;
    // Unlike an event during a refresh, this one is refused with false and not kept for later, so
    // only the outer operation brings a refresh.
    host.whileOpen = [&] { EXPECT_FALSE(session.act([&](Context&) { ++inner; })); };
    session.act([](Context& cx) { cx.host.message("Auki"); });
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(screen->refreshes, 1);
}

// Screens built ahead of their need come in the order they were offered,
// one a call, never inside an operation; one whose build fails is left to
// be built at its opening, and one already built at an opening is not
// built twice.
TEST_F(SessionTest, ScreensAreBuiltAheadOneAtATime) {
    std::vector<std::string> built;
    bool fail = true;
    session.addScreenOnDemand([](const GameRecord&) { return false; },
                              [&] { built.push_back("first"); });
    session.addScreenOnDemand([](const GameRecord&) { return false; }, [&] {
        if (fail) throw std::bad_alloc();
        built.push_back("second");
    });
    session.addScreenOnDemand([](const GameRecord& g) { return g.Raha == 5; },
                              [&] { built.push_back("third"); });

    bool during = false;
    session.act([&](Context&) { during = session.buildNextScreen(); });
    EXPECT_TRUE(during);
    EXPECT_TRUE(built.empty()) << "built inside an operation";

    EXPECT_TRUE(session.buildNextScreen());
    EXPECT_EQ(built, std::vector<std::string>{"first"});
    EXPECT_THROW(session.buildNextScreen(), std::bad_alloc);
    EXPECT_EQ(built, std::vector<std::string>{"first"});
    EXPECT_FALSE(session.everyScreenBuilt());

    // Needed first, the third is built at its opening.
    session.act([](Context& cx) { cx.g.Raha = 5; });
    EXPECT_EQ(built, (std::vector<std::string>{"first", "third"}));
    fail = false;
    EXPECT_FALSE(session.buildNextScreen());
    EXPECT_EQ(built, (std::vector<std::string>{"first", "third", "second"}));
    EXPECT_TRUE(session.everyScreenBuilt());
    EXPECT_FALSE(session.buildNextScreen());
    EXPECT_EQ(built.size(), 3u);
}

}  // namespace
}  // namespace vorsti

// The race keys as a table: today's keys to begin with, a key on one action
// at most, and the keys file read back as it was written or not at all.
#include "game/core/race_key_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace vorsti {
namespace {

// Written out by hand, so an action added to the enum must be added here too, or the check that
// each starting key leads back to its action passes it by.
constexpr RaceAction kEveryAction[] = {RaceAction::Launch, RaceAction::Revs,    RaceAction::Left,
                                       RaceAction::Right,  RaceAction::Nitrous, RaceAction::Pause,
                                       RaceAction::GiveUp};

// Looks at the table from both sides: of() gives the key of an action, and ActionOfKey searches
// for the action that holds a key. The loop joins the two, which works only while no two actions
// begin with the same key.
TEST(RaceKeyTable, StartsWithTheKeysTheRacesAlwaysHad) {
    const RaceKeys t;
    EXPECT_EQ(t.of(RaceAction::Launch), KeyCode::Space);
    EXPECT_EQ(t.of(RaceAction::Revs), KeyCode::Up);
    EXPECT_EQ(t.of(RaceAction::Left), KeyCode::Left);
    EXPECT_EQ(t.of(RaceAction::Right), KeyCode::Right);
    EXPECT_EQ(t.of(RaceAction::Nitrous), KeyCode::Ctrl);
    EXPECT_EQ(t.of(RaceAction::Pause), KeyCode::P);
    EXPECT_EQ(t.of(RaceAction::GiveUp), KeyCode::Esc);
    for (RaceAction a : kEveryAction) EXPECT_EQ(ActionOfKey(t, t.of(a)), a);
    EXPECT_EQ(ActionOfKey(t, KeyCode::Enter), std::nullopt);
    // None stands for no key, so the search must come back empty for it just as it does for the
    // free key Enter.
    EXPECT_EQ(ActionOfKey(t, KeyCode::None), std::nullopt);
}

TEST(RaceKeyTable, AKeyGoesToOneActionOnly) {
    RaceKeys t;
    // A free key moves, and the old one is free after it.
    EXPECT_EQ(AssignKey(t, RaceAction::Launch, KeyCode::Enter).result, Assigned::Done);
    EXPECT_EQ(t.of(RaceAction::Launch), KeyCode::Enter);
    EXPECT_EQ(ActionOfKey(t, KeyCode::Space), std::nullopt);
    EXPECT_EQ(AssignKey(t, RaceAction::Nitrous, KeyCode::Space).result, Assigned::Done);
    EXPECT_EQ(ActionOfKey(t, KeyCode::Space), RaceAction::Nitrous);

    // A key another action has is refused and nothing changes.
    const RaceKeys before = t;
    // Launch took Enter above, so Pause asking for it is refused, and holder names Launch so that
    // a caller can tell which action is in the way.
    const Assignment taken = AssignKey(t, RaceAction::Pause, KeyCode::Enter);
    EXPECT_EQ(taken.result, Assigned::Taken);
    EXPECT_EQ(taken.holder, RaceAction::Launch);
    EXPECT_EQ(AssignKey(t, RaceAction::Left, KeyCode::Up).holder, RaceAction::Revs);
    // An action cannot be emptied through AssignKey: None is turned down with a result of its own,
    // apart from Taken.
    EXPECT_EQ(AssignKey(t, RaceAction::Launch, KeyCode::None).result, Assigned::NotAKey);
    // One comparison of the whole table covers all three refusals above, so a half-done swap would
    // show up here.
    EXPECT_EQ(t, before);

    // An action keeping its own key is no conflict.
    EXPECT_EQ(AssignKey(t, RaceAction::GiveUp, KeyCode::Esc).result, Assigned::Done);
    EXPECT_EQ(t, before);
}

// The loop counts through the enum's numbers, so it needs Space to be the first real key, Digit9
// the last, and no gaps between them. A key placed after Digit9 would not be tested.
TEST(RaceKeyTable, EveryKeyHasOneNameInTheFileAndOneOnScreen) {
    std::set<std::string> names;
    for (int k = int(KeyCode::Space); k <= int(KeyCode::Digit9); ++k) {
        const auto code = static_cast<KeyCode>(k);
        const std::string name(KeyName(code));
        // An assertion and not an expectation, because the checks below look the name up again,
        // and an empty name reads back as None.
        ASSERT_FALSE(name.empty()) << k;
        EXPECT_FALSE(KeyLabel(code).empty()) << name;
        // The second half of insert's result is false when the name is already in the set. Two
        // keys under one name could not be told apart when the file is read.
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(KeyNamed(name), code) << name;
    }
    // The word None gets the same answer as an unknown name, so a caller that sees KeyCode::None
    // knows that the text names no usable key.
    EXPECT_EQ(KeyNamed("None"), KeyCode::None);
    EXPECT_EQ(KeyNamed(""), KeyCode::None);
    // Files written before stay readable: these names never change.
    EXPECT_EQ(KeyName(KeyCode::Space), "Space");
    EXPECT_EQ(KeyName(KeyCode::Enter), "Enter");
    EXPECT_EQ(KeyName(KeyCode::Digit0), "0");
    EXPECT_EQ(KeyName(KeyCode::F12), "F12");
    EXPECT_EQ(KeyName(KeyCode::Z), "Z");
}

TEST(RaceKeysFile, ReadsBackWhatItWrote) {
    RaceKeys t;
    // The five new keys are no action's starting key, so none of these calls meets a conflict.
    // Left and Right keep theirs, which puts both changed and unchanged actions in the file.
    AssignKey(t, RaceAction::Launch, KeyCode::Enter);
    AssignKey(t, RaceAction::Revs, KeyCode::W);
    AssignKey(t, RaceAction::Pause, KeyCode::F5);
    AssignKey(t, RaceAction::Nitrous, KeyCode::Digit1);
    AssignKey(t, RaceAction::GiveUp, KeyCode::Backspace);
    const std::vector<std::string> lines = WriteRaceKeys(t);
    EXPECT_EQ(lines.front(), "launch Enter");
    EXPECT_EQ(ParseRaceKeys(lines), t);
    EXPECT_EQ(ParseRaceKeys(WriteRaceKeys(RaceKeys{})), RaceKeys{});

    // Through the folder: CRLF line ends and the atomic writer.
    test::TempFolder dir;
    const Folder folder(dir.path());
    ASSERT_TRUE(folder.WriteLines(kRaceKeysFile, lines));
    const auto read = folder.ReadLines(kRaceKeysFile);
    ASSERT_TRUE(read);
    EXPECT_EQ(ParseRaceKeys(*read), t);
}

// The seven actions are all here but out of order, with leading, trailing and doubled spaces, a
// tab as the separator, a stray carriage return and blank lines at the end. Only launch differs
// from the starting keys.
TEST(RaceKeysFile, TakesItsLinesInAnyOrderWithBlanksAround) {
    RaceKeys expected;
    AssignKey(expected, RaceAction::Launch, KeyCode::Enter);
    const std::vector<std::string> lines = {
        "giveup Esc", "  pause   P\r", "nitrous\tCtrl",  "right Right",
        "left Left",  "revs Up",       "launch Enter  ", "",
        "  "};
    EXPECT_EQ(ParseRaceKeys(lines), expected);
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits
// only.
struct DamagedKeys {
    const char* name;
    std::vector<std::string> lines;
};

// GoogleTest finds this through the namespace of its argument, so it must stay beside DamagedKeys.
// It keeps raw bytes such as those of the Garbage case out of the test output.
void PrintTo(const DamagedKeys& d, std::ostream* os) { *os << d.name; }

class DamagedKeysFile : public ::testing::TestWithParam<DamagedKeys> {};

// One bad line spoils the whole file: the result is nullopt, not a table filled with the lines
// that could be read.
TEST_P(DamagedKeysFile, IsNotRead) { EXPECT_EQ(ParseRaceKeys(GetParam().lines), std::nullopt); }

// The damaged files start from what the writer gives, so each one is off only by the change its
// case makes.
std::vector<std::string> Defaults() { return WriteRaceKeys(RaceKeys{}); }
std::vector<std::string> DefaultsWith(std::size_t line, const std::string& text) {
    auto lines = Defaults();
    lines[line] = text;
    return lines;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedKeysFile,
    ::testing::Values(DamagedKeys{"Empty", {}}, DamagedKeys{"OnlyBlanks", {"", " "}},
                      DamagedKeys{"ALineShort",
                                  [] {
                                      auto l = Defaults();
                                      l.pop_back();
                                      return l;
                                  }()},
                      DamagedKeys{"ALineTooMany",
                                  [] {
                                      // The added line repeats launch with the key it already has,
                                      // so even a harmless repeat is refused.
                                      auto l = Defaults();
                                      l.push_back("launch Space");
                                      return l;
                                  }()},
                      DamagedKeys{"ABlankLineInside",
                                  [] {
                                      // A blank goes in and the last line comes off, so the number
                                      // of lines stays right while one action is missing. Counting
                                      // lines alone would let this through.
                                      auto l = Defaults();
                                      l.insert(l.begin() + 3, "");
                                      l.pop_back();
                                      return l;
                                  }()},
                      DamagedKeys{"UnknownAction", DefaultsWith(1, "gear Up")},
                      DamagedKeys{"ActionTwice", DefaultsWith(1, "launch Up")},
                      DamagedKeys{"UnknownKey", DefaultsWith(0, "launch Välilyönti")},
                      DamagedKeys{"KeyInWrongCase", DefaultsWith(0, "launch space")},
                      DamagedKeys{"NoKeyAtAll", DefaultsWith(0, "launch")},
                      DamagedKeys{"NoKeyName", DefaultsWith(0, "launch None")},
                      DamagedKeys{"AToolkitNumber", DefaultsWith(0, "launch 16777220")},
                      DamagedKeys{"SomethingAfterTheKey", DefaultsWith(0, "launch Space Enter")},
                      DamagedKeys{"KeyTwice", DefaultsWith(0, "launch Up")},
                      DamagedKeys{"Garbage", std::vector<std::string>(7, "\xff\xfe")}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorsti

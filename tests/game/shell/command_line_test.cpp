/*
 * Checks two steps apart: ReadCommandLine sorts an argument list into play, help or version, and
 * CommandLineAnswer turns such a choice into text. The second test passes the choice and made-up
 * folders in directly, so it doesn't depend on the parsing.
 */
#include "game/shell/command_line.h"

#include <gtest/gtest.h>

namespace vorsti {
namespace {

TEST(CommandLine, OnlyHelpAndVersionAreAnsweredBeforeTheGame) {
    // Version holds when "-v" comes before "--help", and a "--" ends the options, so the "--help"
    // after it still means Play.
    const struct {
        std::vector<std::string> args;
        CommandLineAsk ask;
    } cases[] = {
        {{"vorsti"}, CommandLineAsk::Play},
        {{"vorsti", "--help"}, CommandLineAsk::Help},
        {{"vorsti", "-h"}, CommandLineAsk::Help},
        {{"vorsti", "--version"}, CommandLineAsk::Version},
        {{"vorsti", "-v", "--help"}, CommandLineAsk::Version},
        // Qt's own options start the game as before.
        {{"vorsti", "-platform", "offscreen"}, CommandLineAsk::Play},
        {{"vorsti", "--", "--help"}, CommandLineAsk::Play},
        // The program's own name is no option.
        {{"--help"}, CommandLineAsk::Play},
    };
    for (const auto& c : cases) {
        std::string shown;
        // The joined arguments tell which row failed.
        for (const auto& a : c.args) shown += a + " ";
        EXPECT_EQ(ReadCommandLine(c.args), c.ask) << shown;
    }
}

TEST(CommandLine, TheAnswerNamesTheVersionAndTheFoldersInUse) {
    GameFolders installed;
    installed.game = "/usr/share/vorsti";
    installed.player = "/home/pelaaja/.local/share/vorsti";
    const std::string version =
        CommandLineAnswer(CommandLineAsk::Version, "vorsti", "1.5", installed);
    // Searching back from position 0 can match only at the very start.
    EXPECT_EQ(version.rfind("vorsti 1.5\n", 0), 0u) << version;
    // The newline pins the end of the path, so a longer path below this folder would not match.
    EXPECT_NE(version.find("/usr/share/vorsti\n"), std::string::npos);
    EXPECT_NE(version.find("/home/pelaaja/.local/share/vorsti/Data/Tilanteet\n"),
              std::string::npos);

    const std::string help = CommandLineAnswer(CommandLineAsk::Help, "aloita", "1.5", installed);
    EXPECT_NE(help.find("aloita [--help | --version]"), std::string::npos) << help;
    EXPECT_NE(help.find("/home/pelaaja/.local/share/vorsti\n"), std::string::npos);
    EXPECT_NE(help.find("pelaajan kansioon"), std::string::npos);

    GameFolders inPlace;
    // With one shared folder, the help must drop the wording it has when the two differ.
    inPlace.game = inPlace.player = "/home/pelaaja/vorsti";
    EXPECT_EQ(
        CommandLineAnswer(CommandLineAsk::Help, "vorsti", "1.5", inPlace).find("pelaajan kansioon"),
        std::string::npos);
    EXPECT_EQ(CommandLineAnswer(CommandLineAsk::Play, "vorsti", "1.5", inPlace), "");
}

}  // namespace
}  // namespace vorsti

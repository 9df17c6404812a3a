#include "game/core/game_folders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "temp_folder.h"

namespace vorsti {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The player's files over the shipped ones: written apart, read there first,
// and the shipped folder never touched.
class PlayerOverShipped : public ::testing::Test {
protected:
    PlayerOverShipped() : folder(player.path(), shipped.path()) {
        shipped.write("Topten.dat", "shipped top ten");
        shipped.write("data/musiikki.dat", "shipped music");
        shipped.write("data/divari1.div", "names");
        shipped.write("Data/Tilanteet/Mallipeli", "shipped save");
        shipped.write("Data/Talli/Vanha.car", "shipped car");
    }
    test::TempFolder player, shipped;
    Folder folder;
};

TEST_F(PlayerOverShipped, WritesGoToThePlayerAndAreReadFirst) {
    // What the game ships is read until the player has a file of the name.
    ASSERT_TRUE(folder.Find("/TOPTEN.DAT"));
    EXPECT_EQ(Contents(*folder.Find("/TOPTEN.DAT")), "shipped top ten");
    EXPECT_EQ(folder.ReadLines("/data/musiikki.dat"), (std::vector<std::string>{"shipped music"}));

    ASSERT_TRUE(folder.WriteBytes("/Topten.dat", "player's top ten"));
    ASSERT_TRUE(folder.WriteLines("/data/musiikki.dat", {"0", "1"}));
    ASSERT_TRUE(folder.WriteBytes("Data/Tilanteet/Oma", "mine"));
    EXPECT_EQ(player.read("Topten.dat"), "player's top ten");
    EXPECT_EQ(player.read("data/musiikki.dat"), "0\r\n1\r\n");
    EXPECT_EQ(player.read("Data/Tilanteet/Oma"), "mine");
    EXPECT_EQ(Contents(*folder.Find("/topten.dat")), "player's top ten");
    EXPECT_EQ(folder.ReadLines("/DATA/MUSIIKKI.DAT"), (std::vector<std::string>{"0", "1"}));

    // The shipped files are as they were, and nothing new is beside them.
    EXPECT_EQ(shipped.read("Topten.dat"), "shipped top ten");
    EXPECT_EQ(shipped.read("data/musiikki.dat"), "shipped music");
    EXPECT_FALSE(fs::exists(shipped.path() / "Data" / "Tilanteet" / "Oma"));
    EXPECT_EQ(folder.Resolve("Data/Talli/Uusi.car"), player.path() / "Data" / "Talli" / "Uusi.car");
}

TEST_F(PlayerOverShipped, ListsShowBothAndEachNameOnce) {
    ASSERT_TRUE(folder.WriteBytes("Data/Tilanteet/Oma", "mine"));
    ASSERT_TRUE(folder.WriteBytes("Data/Tilanteet/MALLIPELI", "mine too"));
    // The shipped file's name in another case is that file, as in one folder.
    EXPECT_EQ(folder.List("Data/Tilanteet", ""), (std::vector<std::string>{"Mallipeli", "Oma"}));
    EXPECT_EQ(Contents(*folder.Find("Data/Tilanteet/MALLIPELI")), "mine too");
    EXPECT_EQ(player.read("Data/Tilanteet/Mallipeli"), "mine too");
    // A folder only the shipped files have is listed too.
    EXPECT_EQ(folder.List("data/Talli", ".CAR"), (std::vector<std::string>{"Vanha.car"}));
}

TEST_F(PlayerOverShipped, ShippedFilesAreNeverRemovedOrMoved) {
    EXPECT_FALSE(folder.Remove("Data/Talli/Vanha.car"));
    EXPECT_FALSE(folder.Rename("Data/Tilanteet/Mallipeli", "Data/Tilanteet/Edelliset/Mallipeli"));
    EXPECT_TRUE(fs::exists(shipped.path() / "Data" / "Talli" / "Vanha.car"));
    EXPECT_TRUE(fs::exists(shipped.path() / "Data" / "Tilanteet" / "Mallipeli"));

    // The player's own are.
    ASSERT_TRUE(folder.WriteBytes("Data/Talli/Oma.car", "car"));
    EXPECT_TRUE(folder.Rename("Data/Talli/Oma.car", "Data/Talli/Toinen.car"));
    EXPECT_EQ(player.read("Data/Talli/Toinen.car"), "car");
    EXPECT_TRUE(folder.Remove("Data/Talli/Toinen.car"));
    EXPECT_FALSE(folder.Exists("Data/Talli/Toinen.car"));

    // A shipped file of the target's name is what the game reads: a move
    // onto it would be hidden, so it counts as taken.
    ASSERT_TRUE(folder.WriteBytes("data/Topten.old", "old"));
    EXPECT_FALSE(folder.MoveUnlessTaken("data/Topten.old", "Topten.dat"));
    EXPECT_TRUE(folder.MoveUnlessTaken("data/Topten.old", "Data/Topten.old"));
    EXPECT_EQ(player.read("Data/Topten.old"), "old");
}

TEST(GameFolders, TheGameDataIsBesideTheProgramOrInTheInstalledLayout) {
    test::TempFolder dir;
    const fs::path copy = dir.path() / "game";
    const fs::path bin = dir.path() / "usr" / "bin";
    const fs::path share = dir.path() / "usr" / "share" / "vorsti";
    dir.write("game/data/divari1.div", "x");
    dir.write("usr/share/vorsti/DATA/Divari1.div", "x");
    fs::create_directories(bin);
    fs::create_directories(dir.path() / "empty" / "bin");

    EXPECT_EQ(LocateGameData(copy), copy);
    EXPECT_EQ(LocateGameData(bin), share);
    // Neither: the program's own folder, where the game says what it misses.
    EXPECT_EQ(LocateGameData(dir.path() / "empty" / "bin"), dir.path() / "empty" / "bin");
}

TEST(GameFolders, WritingIsTriedNotGuessed) {
    test::TempFolder dir;
    EXPECT_TRUE(CanWriteIn(dir.path()));
    EXPECT_TRUE(fs::is_empty(dir.path()));  // the trial leaves nothing behind
    EXPECT_FALSE(CanWriteIn(dir.path() / "missing"));
    // Even root cannot make files here.
    EXPECT_FALSE(CanWriteIn("/proc/self"));
    if (geteuid() != 0) {
        fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(CanWriteIn(dir.path()));
        fs::permissions(dir.path(), fs::perms::owner_all);
    }
}

TEST(GameFolders, PlayerFilesGoToTheDataHomeUnlessTheCopyIsWritable) {
    test::TempFolder dir;
    dir.write("game/data/divari1.div", "x");
    dir.write("usr/share/vorsti/data/divari1.div", "x");
    fs::create_directories(dir.path() / "usr" / "share" / "vorsti" / "Data" / "Tilanteet");
    fs::create_directories(dir.path() / "usr" / "bin");
    const fs::path home = dir.path() / "home" / ".local" / "share";

    // A copy unpacked where the player can write plays in place.
    const GameFolders copy = ChooseGameFolders(dir.path() / "game", home);
    EXPECT_EQ(copy.player, dir.path() / "game");
    EXPECT_FALSE(copy.apart());

    // An installed game's folder belongs to the package manager.
    const GameFolders installed = ChooseGameFolders(dir.path() / "usr" / "bin", home);
    EXPECT_EQ(installed.game, dir.path() / "usr" / "share" / "vorsti");
    EXPECT_EQ(installed.player, home / "vorsti");
    EXPECT_TRUE(installed.apart());
    // One installed in the user's own data folder is that folder.
    const fs::path userShare = dir.path() / "usr" / "share";
    EXPECT_FALSE(ChooseGameFolders(dir.path() / "usr" / "bin", userShare).apart());

    // A copy in a folder nobody may write: its files go home too.
    const GameFolders readOnly = ChooseGameFolders("/proc/self", home);
    EXPECT_EQ(readOnly.player, home / "vorsti");
    // No data folder known: the game's own folder, as before.
    EXPECT_EQ(ChooseGameFolders(dir.path() / "usr" / "bin", {}).player,
              dir.path() / "usr" / "share" / "vorsti");

    // What the installed game writes lands in the player's folder.
    const Folder f = installed.open();
    ASSERT_TRUE(f.WriteBytes("Data/Tilanteet/Peli", "save"));
    EXPECT_TRUE(fs::exists(home / "vorsti" / "Data" / "Tilanteet" / "Peli"));
    EXPECT_TRUE(f.Exists("data/divari1.div"));
}

}  // namespace
}  // namespace vorsti

// The save itself: the automatic save's failure and the list it refreshes.
#include "game/saves/autosave.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "saved_games_fixture.h"

namespace vorsti::test {
namespace {

// The flag and the box are set by hand and SaveGame is called directly, so the failure comes from
// the FailingFiles object. The message differs from the manual save's kSaveFailed because
// Automaattitallennus is set.
TEST_F(SavedGamesTest, AFailedAutomaticSaveSaysSoAndKeepsTheNameBox) {
    g.Asetukset.savenimi = "oma";
    g.Automaattitallennus = true;
    FailingFiles files(folder, 1);
    EXPECT_FALSE(SaveGame(cx, files));
    EXPECT_EQ(g.Asetukset.savenimi, "oma");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, std::string(kAutoSaveFailed));
}

// Runs of digits compare as numbers, so Peli2 comes before peli10. Case is ignored, which puts
// AutoSave after abc, and Ö follows z.
TEST_F(SavedGamesTest, TheListIsSortedAsAPlayerReadsIt) {
    for (const char* name : {"peli10", "Peli2", "AutoSave", "abc", "peli1", "Öljy", "zeta"})
        ASSERT_TRUE(folder.WriteBytes(std::string("/Data/Tilanteet/") + name + ".sav", "x"));
    // A file with another ending must stay out of the list.
    ASSERT_TRUE(folder.WriteBytes("/Data/Tilanteet/muu.txt", "x"));
    RefreshFileList(cx);
    EXPECT_EQ(g.Asetukset.File1,
              (std::vector<std::string>{"abc.sav", "AutoSave.sav", "peli1.sav", "Peli2.sav",
                                        "peli10.sav", "zeta.sav", "Öljy.sav"}));
}

}  // namespace
}  // namespace vorsti::test

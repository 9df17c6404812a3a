// The top-ten file's limits.
#include "game/saves/topten_file.h"

#include <gtest/gtest.h>

#include <string>

#include "topten_file.h"

namespace vorsti::test {
namespace {

TEST(ToptenFile, AHugeNameIsCutAndAHugeFileReadOnlyInPart) {
    // The 70-letter name is cut to the limit rather than dropped, and the sevens still come
    // through, though the file is marked damaged.
    const ToptenFile f = ParseTopten(Lines(20, std::string(70, 'N'), "7"));
    EXPECT_TRUE(f.damaged);
    EXPECT_EQ(f.n[9], std::string(kToptenNameLimit, 'N'));
    EXPECT_EQ(f.p, kAll7);
}

}  // namespace
}  // namespace vorsti::test

// The record's texts reach the screens letter for letter: the Finnish
// letters and the accent of the rims' names are UTF-8 in the record, and a
// view into a longer text ends where the view does.
#include "ui/common/text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace vorsti {
namespace {

TEST(RecordText, ShowsTheRecordsLettersAndStopsWhereAViewEnds) {
    const std::string rims = "15´-Aluvanteet";
    EXPECT_EQ(Q(rims), QStringLiteral(u"15´-Aluvanteet"));
    EXPECT_EQ(Q(std::string("Säädöt ÄÖÅ")), QStringLiteral(u"Säädöt ÄÖÅ"));
    EXPECT_EQ(Q("Työstö"), QStringLiteral(u"Työstö"));
    EXPECT_TRUE(Q(std::string()).isEmpty());

    // The middle of a text: no letter from beyond the view.
    const std::string line = "Konin säädettävä alusta";
    EXPECT_EQ(Q(std::string_view(line).substr(6, 14)), QStringLiteral(u"säädettävä"));
    EXPECT_EQ(Q(std::string_view(line).substr(0, 0)), QString());
    // A NUL inside a text is kept, as std::string keeps it.
    EXPECT_EQ(Q(std::string("a\0b", 3)).size(), 3);
}

}  // namespace
}  // namespace vorsti

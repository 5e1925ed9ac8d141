#include "summary/text_table.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvaro::summary {
namespace {

// Each column as wide as its longest value or heading, numbers (and their heading) to the
// right; a row short of values ends early, and no line ends in blanks.
TEST(TextTable, ColumnsFitTheirLongestValue) {
    TextTable table({{"Id", Align::right}, {"Name"}, {"Clans", Align::right}, {"Note"}});
    table.add_row({"1", "Ceti Alpha one", "173", "cap"});
    table.add_row({"133", "Kugo", "24172"});
    table.add_row({"", "Total", "1234567"});
    EXPECT_EQ(table.lines(), (std::vector<std::string>{
                                 " Id Name             Clans Note",
                                 "  1 Ceti Alpha one     173 cap",
                                 "133 Kugo             24172",
                                 "    Total          1234567",
                             }));
}

TEST(TextTable, AnEmptyTableIsItsHeading) {
    EXPECT_EQ(TextTable({{"Id", Align::right}, {"Planet"}}).lines(),
              std::vector<std::string>{"Id Planet"});
}

}  // namespace
}  // namespace kelvaro::summary

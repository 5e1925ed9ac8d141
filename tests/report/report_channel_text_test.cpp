#include "report/report_channel_text.hpp"

#include <gtest/gtest.h>

namespace kelvaro::report {
namespace {

TEST(ReportChannelText, TypedNamesBecomeUtf8Names) {
    EXPECT_EQ(file_system_name("ship 1.txt"), "ship 1.txt");
    EXPECT_EQ(file_system_name("r\x84\x9b\xE1.txt"), "r\u00e4\u00a2\u00df.txt");  // ä ¢ ß
    EXPECT_EQ(file_system_name("\xB0\xFF"), "\u2591\u00a0");  // a shade block, no-break space
}

}  // namespace
}  // namespace kelvaro::report

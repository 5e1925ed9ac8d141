// The real program under a locale that writes numbers with a decimal comma: typed numbers and
// reports still use the decimal point.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "e2e/pty_session.hpp"
#include "e2e/dialogue_steps.hpp"
#include "support/temp_files.hpp"

namespace kelvaro::e2e {
namespace {

namespace fs = std::filesystem;

TEST(NumericLocale, ADecimalCommaLocaleChangesNeitherTypedNumbersNorReports) {
    // Machines carry few compiled locales; one is made here from the system's locale sources.
    testing::TempDir dir;
    const fs::path locales = dir.path() / "locales";
    fs::create_directories(locales);
    const std::string make = "localedef -i de_DE -f UTF-8 '" + (locales / "de_DE.UTF-8").string() +
                             "' >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0 || !fs::exists(locales / "de_DE.UTF-8" / "LC_NUMERIC")) {
        GTEST_SKIP() << "localedef cannot make de_DE.UTF-8 here (the locales package is missing)";
    }

    Options o;
    o.cwd = dir.path().string();
    o.env = {{"LOCPATH", locales.string()}, {"LC_ALL", "de_DE.UTF-8"}, {"LANG", "de_DE.UTF-8"}};
    PtySession s(o);
    open_entry(s, 2);
    answer(s, 5, "Defensive Outposts on Planet = ", "2.5");
    answer(s, 6, "Starbase Defenses ( -1 for no Star Base) = ", "0");
    answer(s, 7, "Beam Tech Level On Star Base = ", "1");
    answer(s, 8, "Fighters on Star Base = ", "0");
    report_to_file(s, 4, "defence.txt");
    ASSERT_TRUE(shows(s, "Check Another Planet ?")) << s.screen_text();

    EXPECT_EQ(testing::read_file(dir / "defence.txt"),
              "Total Beam Tech Level is = 1 \r\n"
              "Total Number of Defensive Beams = 1 \r\n"
              "Total Number of Fighters = 2  of Which  2  are Regenerated.\r\n"
              "The planet has shield equal to that of a 102.5 KT ship\r\n");
}

}  // namespace
}  // namespace kelvaro::e2e

// A report file that the system refuses to let grow (the file size limit) is answered by the
// alert box, not by the program being killed with the terminal still in its modes.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "e2e/pty_session.hpp"
#include "e2e/dialogue_steps.hpp"

namespace kelvaro::e2e {
namespace {

TEST(ReportWriteLimit, AFileOverTheSizeLimitIsAlertedAndTheReportGoesElsewhere) {
    Options o;
    o.argv = {"sh", "-c", "ulimit -f 0 && exec \"$0\"", KELVARO_BINARY};
    PtySession s(o);
    open_entry(s, 2);
    answer(s, 5, "Defensive Outposts on Planet = ", "100");
    answer(s, 6, "Starbase Defenses ( -1 for no Star Base) = ", "-1");
    report_to_file(s, 4, "defence.txt");

    ASSERT_TRUE(shows(s, "File too large")) << s.screen_text();
    EXPECT_TRUE(shows(s, "E  R  R  O  R")) << s.screen_text();
    s.key(Key::enter);  // OK: the destination menu again
    ASSERT_TRUE(s.wait_for([&] {
        return on_screen(s, "PRINT TO....") && !on_screen(s, "File too large");
    })) << s.screen_text();
    s.send("S");
    s.key(Key::enter);
    ASSERT_TRUE(shows(s, "Press any key to continue...")) << s.screen_text();
    EXPECT_EQ(s.row_text(14, 5, 28), "Total Beam Tech Level is = 7");
}

}  // namespace
}  // namespace kelvaro::e2e

// The summary's window: scrolled to its end and sideways, and P sending the same lines to a
// file through the destination menu without "Screen...".

#include "summary/summary_screen.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/screen_picture.hpp"
#include "support/scripted_screen.hpp"
#include "support/temp_files.hpp"

namespace kelvaro::summary {
namespace {

using platform::scan::kEnd;
using platform::scan::kRight;

// Thirty lines, the last two wider than the window.
std::vector<std::string> sample_lines() {
    std::vector<std::string> lines;
    for (int k = 1; k <= 28; ++k) lines.push_back("Line " + std::to_string(k));
    lines.push_back(std::string(80, '-') + "|81");
    lines.push_back("Total");
    return lines;
}

class SummaryScreen : public testing::ScriptedTest {
protected:
    std::vector<std::string> lines = sample_lines();
    int print_choice = 1;
};

TEST_F(SummaryScreen, ScrolledToItsEndAndSideways) {
    script.extended(kEnd).extended(kRight);
    EXPECT_THROW(show_summary(lines, print_choice), platform::scripted::ScriptExhausted);
    // The widest line is 83 long: Right goes as far as its end, 8 columns.
    const std::string dashes(72, '-');
    std::string expected = "┌──────────────────────────────[Turn Summary]───────────────────────────────┐\n";
    for (int k = 10; k <= 28; ++k) {
        expected += "│" + std::string(75, ' ') + "│\n";
    }
    expected += "│" + dashes + "|81│\n";
    expected += "│" + std::string(75, ' ') + "│\n";
    expected += "└────────────────── Lines 10-30 of 30, columns 9-83 of 83 ──────────────────┘\n";
    EXPECT_EQ(testing::picture(1, 3, 77, 23), expected);
    EXPECT_NE(testing::row_trimmed(25).find("Arrows PgUp PgDn Home End: move  P: print  Esc: back"),
              std::string::npos);
}

TEST_F(SummaryScreen, PrintsToAFileAndComesBack) {
    const testing::TempDir dir;
    script.extended(kEnd).type("p");
    script.extended(platform::scan::kDown).type("\r");  // Printer.., File.....
    script.type((dir / "summary.txt").string() + "\r");
    script.type("\x1b");
    show_summary(lines, print_choice);
    std::string expected;
    for (const std::string& line : lines) expected += line + "\r\n";
    EXPECT_EQ(testing::read_file(dir / "summary.txt"), expected);
    EXPECT_EQ(print_choice, 2);
    // Back in the window where it was, then Esc.
    EXPECT_EQ(testing::row_text(22, 4, 7), "Total  ");
}

// A P pressed by mistake: Esc at the menu, nothing written, and the window as it was.
TEST_F(SummaryScreen, EscAtTheDestinationMenuGivesPrintingUp) {
    script.extended(kEnd).type("p\x1b");
    EXPECT_THROW(show_summary(lines, print_choice), platform::scripted::ScriptExhausted);
    EXPECT_EQ(testing::row_text(1, 34, 14), "[Turn Summary]");
    EXPECT_EQ(testing::row_text(22, 4, 7), "Total  ");
    EXPECT_EQ(print_choice, 1);
}

// The window is the screen's report: the menu offers the other two.
TEST_F(SummaryScreen, TheDestinationMenuOffersPrinterAndFile) {
    script.type("P");
    EXPECT_THROW(show_summary(lines, print_choice), platform::scripted::ScriptExhausted);
    EXPECT_EQ(testing::picture(1, 22, 14, 6),
              "╒════════════╕\n"
              "│PRINT TO....│\n"
              "│════════════│\n"
              "│Printer..   │\n"
              "│File.....   │\n"
              "╘════════════╛\n");
}

}  // namespace
}  // namespace kelvaro::summary

/*
 * Checks how the notice for a terminal that is too small is wrapped: the lines from size_message()
 * are joined back with single spaces and compared with the full text, so no word may be lost,
 * reordered or needlessly split.
 */
#include "platform/terminal/size_message.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvaro::platform::terminal {
namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += (all.empty() ? "" : " ") + line;
    return all;
}

TEST(SizeMessage, SaysBothSizesAndTheWayOutOnAnyWidth) {
    const std::string whole =
        "Kelvaro needs 80x25; this terminal is W. Make it larger to carry on, or press Ctrl-C to leave.";
    struct Case {
        int cols, rows;
        std::size_t max_lines;
    };
    const Case cases[] = {{79, 25, 2}, {60, 20, 3}, {40, 25, 4}, {20, 10, 7}};
    for (const Case& c : cases) {
        const std::vector<std::string> lines = size_message(c.cols, c.rows, 80, 25);
        std::string want = whole;
        // The first capital W in the text is the placeholder, so the first case turns it into
        // "79x25". Wording with an earlier W would put the size in the wrong place.
        want.replace(want.find('W'), 1, std::to_string(c.cols) + "x" + std::to_string(c.rows));
        EXPECT_EQ(joined(lines), want) << c.cols;
        EXPECT_LE(lines.size(), c.max_lines) << c.cols;
        for (const std::string& line : lines) EXPECT_LE(line.size(), static_cast<std::size_t>(c.cols)) << line;
    }
    // Each sentence starts a line of its own.
    EXPECT_EQ(size_message(79, 25, 80, 25).front(), "Kelvaro needs 80x25; this terminal is 79x25.");
}

TEST(SizeMessage, CutsOnlyAWordWiderThanTheTerminal) {
    const std::vector<std::string> lines = size_message(4, 3, 80, 25);
    for (const std::string& line : lines) EXPECT_LE(line.size(), 4u) << line;
    // The seven letters of "Kelvaro" do not fit four columns, so the word breaks after the fourth.
    EXPECT_EQ(lines[0], "Kelv");
    EXPECT_EQ(lines[1], "aro");
    EXPECT_TRUE(size_message(0, 3, 80, 25).empty());
}

}  // namespace
}  // namespace kelvaro::platform::terminal

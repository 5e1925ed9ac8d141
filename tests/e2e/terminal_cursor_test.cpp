// The terminal's cursor follows the program's: shown where a typed line goes, hidden in menus.

#include <gtest/gtest.h>

#include <string>

#include "e2e/dialogue_steps.hpp"
#include "e2e/pty_session.hpp"

namespace kelvaro::e2e {
namespace {

TEST(TerminalCursor, ShownAtTheTypedLineWhereEachKeyCostsItsCellAndHiddenAgainInMenus) {
    PtySession s;
    ASSERT_TRUE(s.wait_for([&] { return s.row_text(14, 23, 8) == "Starship"; })) << s.screen_text();
    EXPECT_FALSE(s.cursor_visible());
    s.key(Key::down);
    s.key(Key::enter);  // the tax calculator's first question
    const std::string prompt = "Tax Rate Imposed = ";
    const int col = 20 + static_cast<int>(prompt.size());
    ASSERT_TRUE(s.wait_for([&] { return s.row_text(5, 20, static_cast<int>(prompt.size())) == prompt && s.cursor_visible(); }))
        << s.screen_text();
    EXPECT_EQ(s.cursor_row(), 5);
    EXPECT_EQ(s.cursor_col(), col);
    // Where the cursor stands and in the field's colours already: a typed digit is the digit.
    std::size_t before = s.output().size();
    s.send("1");
    ASSERT_TRUE(s.wait_for([&] { return s.row_text(5, col, 1) == "1" && s.cursor_col() == col + 1; }))
        << s.screen_text();
    EXPECT_EQ(s.output().substr(before), "1");
    s.send("2");
    ASSERT_TRUE(s.wait_for([&] { return s.row_text(5, col, 2) == "12" && s.cursor_col() == col + 2; }))
        << s.screen_text();
    EXPECT_TRUE(s.cursor_visible());
    before = s.output().size();
    s.send("\b");
    ASSERT_TRUE(s.wait_for([&] { return s.row_text(5, col, 2) == "1 " && s.cursor_col() == col + 1; }))
        << s.screen_text();
    EXPECT_EQ(s.output().substr(before), "\b \b");
    s.send("0\r25\r100\r");  // tax rate, natives, colonists: then the government menu
    ASSERT_TRUE(shows(s, "Select Goverment ...")) << s.screen_text();
    EXPECT_FALSE(s.cursor_visible());
}

}  // namespace
}  // namespace kelvaro::e2e

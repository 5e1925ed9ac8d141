/*
 * Checks the 25 by 80 screen model through its cells and cursor: colours packed into attribute
 * bytes, clearing, wrapping at the right edge and scrolling.
 */
#include "platform/screen.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kelvaro::platform {
namespace {

TEST(Screen, PrintColourAttributes) {
    EXPECT_EQ(print_attribute(0, 15), 0x70);  // background 15 acts as 7
    // Blink sets the high bit, background 1 gives 0x10 and 31 - 16 = 15 gives the low digit: 0x80
    // + 0x10 + 0x0F.
    EXPECT_EQ(print_attribute(31, 1), 0x9F);  // 16-31 blink
    EXPECT_EQ(print_attribute(3, 1), 0x13);
}

TEST(Screen, ClearFillsWithThePrintColourAndHomesTheCursor) {
    Screen s;
    s.color(3, 1);
    s.locate(10, 10);
    s.cls();
    EXPECT_EQ(s.at(25, 80), (Cell{' ', 0x13}));
    EXPECT_EQ(s.cursor_row(), 1);
    EXPECT_EQ(s.cursor_col(), 1);
}

TEST(Screen, PrintWrapsAtColumn80OnlyWhenTheNextCharacterComes) {
    Screen s;
    s.locate(3, 79);
    s.print("ab");
    EXPECT_EQ(s.cursor_row(), 3);  // the wrap is still pending
    s.line_end();
    EXPECT_EQ(s.cursor_row(), 4);  // one line end, not two
    s.locate(3, 80);
    s.print("xy");
    EXPECT_EQ(s.at(4, 1).ch, 'y');
    EXPECT_EQ(s.cursor_col(), 2);
}

TEST(Screen, LineEndOnRow24ScrollsRowsOneTo24Only) {
    Screen s;
    s.color(7, 0);
    s.locate(1, 1);
    s.print("top");
    s.locate(25, 1);
    s.print("status");
    s.locate(24, 1);
    s.print("bottom");
    // This moves rows 2 to 24 up by one, so "bottom" lands on row 23, "top" is lost and row 24
    // becomes blank.
    s.line_end();
    EXPECT_EQ(s.text(23, 1, 6), "bottom");
    EXPECT_EQ(s.text(24, 1, 6), "      ");
    EXPECT_EQ(s.text(25, 1, 6), "status");
    EXPECT_EQ(s.text(1, 1, 3), "   ");
    EXPECT_EQ(s.cursor_row(), 24);
}

}  // namespace
}  // namespace kelvaro::platform

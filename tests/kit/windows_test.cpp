/*
 * Draws with the window kit's routines on a scripted screen and compares the resulting cells and
 * colours with expected pictures. Characters and attributes are checked separately, through
 * picture and colour_picture, both of which take row, column, width and height, counted from 1.
 * Several tests first flood the screen with marked dots, so a cell drawn outside the expected area
 * shows up in either picture. Where a screen is drawn more than once for comparison, it has to be
 * refilled in between, or remains of the first drawing would take part in the second result.
 */
#include "kit/windows.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/attributes.hpp"
#include "support/screen_picture.hpp"
#include "support/scripted_screen.hpp"

namespace kelvaro::kit {
namespace {

using testing::colour_picture;
using testing::picture;
using testing::screen_dump;
using testing::whole_screen;

// Cells no routine here draws in: dots in yellow on magenta.
constexpr std::uint8_t kMarked = 0x5E;
constexpr std::uint8_t kYellowOnBlue = 0x1E;

class Windows : public testing::ScriptedTest {
protected:
    // A screen of marked dots, so every cell a routine touches stands out.
    void fill_marked() { testing::fill_screen('.', kMarked); }
};

TEST_F(Windows, WrittenCellsTakeTheCodesInReadingOrderWithoutMovingTheCursor) {
    fill_marked();
    platform::locate(5, 5);
    // Six cells from column 79: a and b end row 3, then the codes 0x0F and 0x1E, c and d fill
    // columns 1 to 4 of row 4. The text is split before "cd" because c and d are hex digits, which
    // an unbroken literal would take into the \x1e escape.
    write_cells(std::string("ab\x0f\x1e", 4) + "cd", 3, 79, kYellowOnBlue);
    // Past column 80 the next row follows.
    EXPECT_EQ(picture(3, 77, 4, 2),
              "..ab\n"
              "....\n");
    EXPECT_EQ(picture(4, 1, 5, 1), "☼▲cd.\n");
    EXPECT_EQ(colour_picture(4, 1, 5, 1, {{kYellowOnBlue, 'y'}, {kMarked, '.'}}), "yyyy.\n");
    // Still where locate put it, so a caller can write cells without saving and restoring the
    // print position.
    EXPECT_EQ(platform::screen().cursor_row(), 5);
    EXPECT_EQ(platform::screen().cursor_col(), 5);

    // Empty text must change no cell, not even the colour of the one at the start position.
    const std::string before = whole_screen();
    write_cells("", 1, 1, kYellowOnBlue);
    EXPECT_EQ(whole_screen(), before);
}

TEST_F(Windows, PlainWindowDrawsExactlyItsRectangle) {
    fill_marked();
    // The interior is top, left, bottom, right, all inclusive: rows 5-7 and columns 10-14. The
    // frame lies one cell outside it, on rows 4-8 and columns 9-15, and the pictures below take in
    // one more ring of dots around that. Background 1 x 16 + foreground 14 gives 0x1E,
    // kYellowOnBlue.
    show_window({.interior = {5, 10, 7, 14}, .fg = 14, .bg = 9});  // bg 9 acts as 1
    EXPECT_EQ(picture(3, 8, 9, 7),
              ".........\n"
              ".┌─────┐.\n"
              ".│     │.\n"
              ".│     │.\n"
              ".│     │.\n"
              ".└─────┘.\n"
              ".........\n");
    EXPECT_EQ(colour_picture(3, 8, 9, 7, {{kYellowOnBlue, 'w'}, {kMarked, '.'}}),
              ".........\n"
              ".wwwwwww.\n"
              ".wwwwwww.\n"
              ".wwwwwww.\n"
              ".wwwwwww.\n"
              ".wwwwwww.\n"
              ".........\n");
}

TEST_F(Windows, FrameLinesAndAFrameValueOutsideTheTable) {
    struct Case {
        FrameLines frame;
        const char* shown;
    };
    const Case cases[] = {
        {FrameLines::blank, "    \n    \n    \n"},
        {FrameLines::single, "┌──┐\n│  │\n└──┘\n"},
        {FrameLines::double_lines, "╔══╗\n║  ║\n╚══╝\n"},
        {FrameLines::double_sides, "╓──╖\n║  ║\n╙──╜\n"},
        {FrameLines::double_top, "╒══╕\n│  │\n╘══╛\n"},
        {static_cast<FrameLines>(7), "    \n    \n    \n"},
    };
    // The dots are laid again for each case, so a frame that was not drawn cannot pass on what the
    // case before it left. The value 7 has to look like the blank frame, whose border cells still
    // take the window's colour.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.frame));
        fill_marked();
        show_window({.interior = {10, 10, 10, 11}, .frame = c.frame});
        EXPECT_EQ(picture(9, 9, 4, 3), c.shown);
        EXPECT_EQ(colour_picture(9, 9, 4, 3, {{testing::attr::kWindow, 'w'}}), "wwww\nwwww\nwwww\n");
    }
}

TEST_F(Windows, TitleWindowAndItsShadowOverTheBackdrop) {
    platform::color(kBackdrop);
    platform::cls();
    write_cells("under", 4, 11, kit_attribute(platform::kLightCyan, platform::kBlue));
    show_window({.interior = {3, 14, 4, 70}, .grow = true, .shadow = true});

    // Columns 14 to 70 make 57 interior cells, and the frame brings the window to 59.
    const std::string bar(57, ' ');
    std::string line;
    // The line character takes several bytes in UTF-8, so the fill constructor of std::string,
    // which repeats a single char, cannot build this run.
    for (int i = 0; i < 57; ++i) line += "─";
    // "under" from column 11: the frame covers all of it but "un", left in the shadow.
    EXPECT_EQ(picture(2, 10, 63, 6),
              "   ┌" + line + "┐ \n" +
              "   │" + bar + "│ \n" +
              " un│" + bar + "│ \n" +
              "   └" + line + "┘ \n" +
              std::string(63, ' ') + "\n" +
              std::string(63, ' ') + "\n")
        << screen_dump();
    // The shadow: two columns left of the frame from the row below its top down to the row
    // below its bottom, then that row across to the column before the frame's right edge.
    const testing::ColourLegend legend{{testing::attr::kWindow, 'w'},
                                       {testing::attr::kShadow, 's'},
                                       {testing::attr::kBackdrop, '.'}};
    // In the fourth row of the screen the two shadow cells still show "un" while their attribute
    // is the shadow's: a shadow recolours what it falls on and keeps the characters.
    const std::string window(59, 'w');
    EXPECT_EQ(colour_picture(2, 10, 63, 6, legend),
              "..." + window + ".\n" +
              ".ss" + window + ".\n" +
              ".ss" + window + ".\n" +
              ".ss" + window + ".\n" +
              ".ss" + std::string(58, 's') + "..\n" +
              std::string(63, '.') + "\n");
}

// A growing window leaves no trail: once grown it shows exactly what the same window drawn at
// once shows, whatever stood beneath it.
TEST_F(Windows, GrowingWindowsEndAsTheWindowDrawnAtOnce) {
    const WindowRequest windows[] = {
        {.interior = {3, 14, 4, 70}, .shadow = true},         // the main screen's title
        {.interior = {8, 19, 17, 65}},                        // About
        {.interior = {5, 10, 8, 78}, .title = "Torpedos"},    // the torpedo order
        {.interior = {11, 23, 11, 23}, .shadow = true},       // a single cell
    };
    // Each request is copied, so grow can be switched on for the second drawing while all else
    // stays equal. Both drawings start from the same dots, which leaves the growing as the one
    // possible source of a difference.
    for (WindowRequest window : windows) {
        SCOPED_TRACE(window.interior.top);
        fill_marked();
        show_window(window);
        const std::string at_once = whole_screen();
        fill_marked();
        window.grow = true;
        show_window(window);
        EXPECT_EQ(whole_screen(), at_once) << screen_dump();
    }
}

TEST_F(Windows, TitleIsShownWhenItFitsAndLeftOutWhole) {
    // Interior 10..19: w = 10, a top line of 12 cells; titles up to 7 characters fit.
    const auto titled = [](int right, std::string_view title) {
        // Frame, rows and left column stay fixed; the right column alone sets the room for the
        // title.
        show_window({.interior = {5, 10, 6, right}, .frame = FrameLines::double_lines, .title = title});
    };
    // With its brackets the title takes 9 of the 10 interior cells, columns 10 to 18, and one line
    // cell remains at column 19.
    titled(19, "Seven..");
    EXPECT_EQ(picture(4, 9, 12, 1), "╔[Seven..]═╗\n");
    // Eight characters and two brackets would fill all 10 cells, and the title is dropped whole
    // instead of being cut. The window is drawn over the previous one, so the unbroken line also
    // shows that the old title is gone.
    titled(19, "Eight...");
    EXPECT_EQ(picture(4, 9, 12, 1), "╔══════════╗\n");

    // The interior is now 69 cells wide and the bracketed title 10: it starts at column 39, with
    // 29 line cells before it and 30 after, the odd cell falling on the right.
    titled(78, "Torpedos");
    EXPECT_EQ(picture(4, 37, 14, 1), "══[Torpedos]══\n");
    EXPECT_EQ(colour_picture(4, 39, 10, 1, {{testing::attr::kWindow, 'w'}}), "wwwwwwwwww\n");
}

TEST_F(Windows, ShadowNeedsRoomOnTheLeft) {
    const testing::ColourLegend legend{
        {testing::attr::kWindow, 'w'}, {testing::attr::kShadow, 's'}, {kMarked, '.'}};
    // Interior columns 4-10: the shadow's columns are 1 and 2.
    fill_marked();
    // The frame stands at column 3, so columns 1 and 2 are just enough for the shadow.
    show_window({.interior = {5, 4, 6, 10}, .shadow = true});
    EXPECT_EQ(colour_picture(4, 1, 12, 5, legend),
              "..wwwwwwwww.\n"
              "sswwwwwwwww.\n"
              "sswwwwwwwww.\n"
              "sswwwwwwwww.\n"
              "ssssssssss..\n");
    // Shadowed cells keep their dots; only their attribute changed.
    EXPECT_EQ(picture(5, 1, 2, 1), "..\n");

    // From column 3 the shadow would start at column 0: there is none.
    fill_marked();
    // The shadow is dropped as a whole, including the row below the window where there would be
    // room; it is not clipped to the columns that exist.
    show_window({.interior = {5, 3, 6, 10}, .shadow = true});
    EXPECT_EQ(colour_picture(4, 1, 12, 5, legend),
              ".wwwwwwwwww.\n"
              ".wwwwwwwwww.\n"
              ".wwwwwwwwww.\n"
              ".wwwwwwwwww.\n"
              "............\n");
}

TEST_F(Windows, QuadrantCentres) {
    struct Case {
        Quadrant quadrant;
        int width, height;
        CellPoint centre;
    };
    // Sizes stand on both sides of the limits at which a centre moves. Around column 60 a width of
    // 38 reaches 79 and stays, while 40 would reach 80 and moves to 59. Around row 18 a height of
    // 10 stays, while 12 would reach row 24 and moves up to 17. On the left, a half width above 20
    // becomes the column itself: 42 gives 21 and 44 gives 22.
    const Case cases[] = {
        {Quadrant::centre, 70, 30, {12, 40}},
        {Quadrant::upper_left, 10, 4, {7, 20}},
        {Quadrant::upper_left, 40, 14, {8, 20}},   // 7 - 7 < 1 gives 8; 20 >= 20 gives 20
        {Quadrant::upper_left, 42, 12, {7, 21}},
        {Quadrant::upper_right, 40, 10, {7, 59}},
        {Quadrant::upper_right, 38, 10, {7, 60}},
        {Quadrant::lower_right, 10, 10, {18, 60}},
        {Quadrant::lower_right, 10, 12, {17, 60}},
        {Quadrant::lower_left, 44, 11, {18, 22}},
    };
    for (const Case& c : cases) {
        const CellPoint centre = quadrant_centre(c.quadrant, c.width, c.height);
        const int q = static_cast<int>(c.quadrant);
        EXPECT_EQ(centre.row, c.centre.row) << q << " " << c.width << "x" << c.height;
        EXPECT_EQ(centre.col, c.centre.col) << q << " " << c.width << "x" << c.height;
    }
}

TEST_F(Windows, StatusLineWithoutMessageLeavesThePrintColour) {
    // A known print colour is set first, one whose attribute equals kWindow, so the last check can
    // tell an untouched colour from the kAfterStatus that a message leaves behind.
    platform::color(kForm);
    show_status_line("");
    EXPECT_EQ(picture(25, 1, 80, 1), std::string(80, ' ') + "\n");
    EXPECT_EQ(colour_picture(25, 1, 80, 1, {{testing::attr::kStatusRow, 'r'}}),
              std::string(80, 'r') + "\n");
    EXPECT_EQ(platform::screen().print_attr(), testing::attr::kWindow);
}

TEST_F(Windows, StatusLineCentresItsMessageBetweenSuns) {
    const std::string message = "Thirty characters long message";
    // The columns below hold for exactly this length, so a different one stops the test here.
    ASSERT_EQ(message.size(), 30u);
    show_status_line(message);
    // The first sun belongs at 40 - 15 - 3.5 = 21.5, which rounds to column 22. The message then
    // fills columns 25 to 54, and the second sun stands at 57.
    EXPECT_EQ(picture(25, 21, 38, 1), " ☼  " + message + "  ☼ \n");
    // The message colour runs over 32 cells, the 30 characters and the two blanks after them; the
    // two blanks before the message have the sun's colour.
    EXPECT_EQ(colour_picture(25, 21, 38, 1,
                             {{testing::attr::kStatusRow, '.'},
                              {testing::attr::kStatusSun, 's'},
                              {testing::attr::kStatusMessage, 'm'}}),
              ".sss" + std::string(32, 'm') + "s.\n");
    EXPECT_EQ(platform::screen().print_attr(), testing::attr::kAfterStatus);
    // One column past the second sun, where printing stopped.
    EXPECT_EQ(platform::screen().cursor_col(), 58);

    // A half-way column rounds to even: 40 - 2.5 - 3.5 = 34, and 40 - 3 - 3.5 = 33.5 gives 34.
    show_status_line("abcde");
    EXPECT_EQ(picture(25, 33, 2, 1), " ☼\n");
    show_status_line("abcdef");
    EXPECT_EQ(picture(25, 33, 2, 1), " ☼\n");
    show_status_line("abcdefg");  // 40 - 3.5 - 3.5 = 33
    EXPECT_EQ(picture(25, 33, 2, 1), "☼ \n");
}

}  // namespace
}  // namespace kelvaro::kit

#include "kit/windows.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/scripted_screen.hpp"

namespace kelvaro::kit {
namespace {

using testing::attr_at;
using testing::char_at;
using testing::row_text;

class Windows : public testing::ScriptedTest {
protected:
    // A screen of dots in yellow on magenta, so every cell a routine touches stands out.
    void fill_marked() { testing::fill_screen('.', kMarked); }
    static constexpr std::uint8_t kMarked = 0x5E;
};

TEST_F(Windows, CellWriteStoresCodesInReadingOrderWithoutMovingTheCursor) {
    platform::locate(5, 5);
    write_cells(std::string("ab\x0f\x1e", 4) + "cd", 3, 79, 0x1F);
    EXPECT_EQ(row_text(3, 79, 2), "ab");
    EXPECT_EQ(row_text(4, 1, 4), "\x0f\x1e" "cd");  // past column 80 the next row follows
    EXPECT_EQ(attr_at(4, 4), 0x1F);
    EXPECT_EQ(platform::screen().cursor_row(), 5);
    EXPECT_EQ(platform::screen().cursor_col(), 5);
    const auto before = platform::screen().version();
    write_cells("", 1, 1, 0x1F);
    EXPECT_EQ(platform::screen().version(), before);
}

TEST_F(Windows, PlainWindowDrawsExactlyItsRectangle) {
    fill_marked();
    show_window({.interior = {5, 10, 7, 14}, .fg = 14, .bg = 9});  // bg 9 acts as 1
    EXPECT_EQ(row_text(4, 9, 7), "\xda\xc4\xc4\xc4\xc4\xc4\xbf");
    for (int r = 5; r <= 7; ++r) EXPECT_EQ(row_text(r, 9, 7), "\xb3     \xb3");
    EXPECT_EQ(row_text(8, 9, 7), "\xc0\xc4\xc4\xc4\xc4\xc4\xd9");
    for (int r = 1; r <= platform::kRows; ++r) {
        for (int c = 1; c <= platform::kCols; ++c) {
            const bool inside = r >= 4 && r <= 8 && c >= 9 && c <= 15;
            ASSERT_EQ(attr_at(r, c), inside ? 0x1E : kMarked) << r << "," << c;
            if (!inside) {
                ASSERT_EQ(char_at(r, c), '.') << r << "," << c;
            }
        }
    }
}

TEST_F(Windows, FrameStylesAndAnInvalidStyle) {
    struct Case {
        FrameLines frame;
        const char* top;
        const char* side;
        const char* bottom;
    };
    const Case cases[] = {
        {FrameLines::blank, "    ", "    ", "    "},
        {FrameLines::single, "\xda\xc4\xc4\xbf", "\xb3  \xb3", "\xc0\xc4\xc4\xd9"},
        {FrameLines::double_lines, "\xc9\xcd\xcd\xbb", "\xba  \xba", "\xc8\xcd\xcd\xbc"},
        {FrameLines::double_sides, "\xd6\xc4\xc4\xb7", "\xba  \xba", "\xd3\xc4\xc4\xbd"},
        {FrameLines::double_top, "\xd5\xcd\xcd\xb8", "\xb3  \xb3", "\xd4\xcd\xcd\xbe"},
        {static_cast<FrameLines>(7), "    ", "    ", "    "},
    };
    for (const Case& c : cases) {
        const int frame = static_cast<int>(c.frame);
        fill_marked();
        show_window({.interior = {10, 10, 10, 11}, .frame = c.frame});
        EXPECT_EQ(row_text(9, 9, 4), c.top) << frame;
        EXPECT_EQ(row_text(10, 9, 4), c.side) << frame;
        EXPECT_EQ(row_text(11, 9, 4), c.bottom) << frame;
        EXPECT_EQ(attr_at(9, 9), 0x70) << frame;
    }
}

TEST_F(Windows, TitleWindowGrowsInTenStepsAndCastsItsShadow) {
    platform::color(3, 1);
    platform::cls();
    write_cells("under", 4, 11, 0x1B);  // text beneath the shadow stays readable
    const auto before = platform::screen().version();
    show_window({.interior = {3, 14, 4, 70}, .grow = true, .shadow = true});

    // Every cell store counts once. Interior widths 7, 13, ..., 55 and then 57, each frame
    // four rows of w + 2 cells, then 66 shadow cells: exactly ten growing steps.
    int expected = 0;
    for (int w = 7; w <= 55; w += 6) expected += (w + 2) * 4;
    expected += (57 + 2) * 4 + 66;
    EXPECT_EQ(platform::screen().version() - before, static_cast<std::uint64_t>(expected));

    EXPECT_EQ(row_text(2, 13, 59), "\xda" + std::string(57, '\xc4') + "\xbf");
    EXPECT_EQ(row_text(5, 13, 59), "\xc0" + std::string(57, '\xc4') + "\xd9");
    EXPECT_EQ(row_text(3, 13, 59), "\xb3" + std::string(57, ' ') + "\xb3");
    for (int c = 13; c <= 71; ++c) EXPECT_EQ(attr_at(2, c), 0x70);

    for (int r = 3; r <= 6; ++r) {
        EXPECT_EQ(attr_at(r, 11), 0x07) << r;
        EXPECT_EQ(attr_at(r, 12), 0x07) << r;
    }
    for (int c = 11; c <= 70; ++c) EXPECT_EQ(attr_at(6, c), 0x07) << c;
    EXPECT_EQ(attr_at(6, 71), 0x13);
    EXPECT_EQ(attr_at(2, 11), 0x13);
    EXPECT_EQ(attr_at(7, 11), 0x13);
    EXPECT_EQ(row_text(4, 11, 2), "un");
    EXPECT_EQ(row_text(4, 13, 3), "\xb3  ");
}

TEST_F(Windows, TallWindowGrowsOneRowAndThreeColumnsPerSideEachStep) {
    // Interior rows 8-17, columns 19-65: from rows 12-13 and column 42 the rows are full after
    // four steps, the columns after eight (the last one stopping at 19 and 65).
    const auto before = platform::screen().version();
    show_window({.interior = {8, 19, 17, 65}, .grow = true});
    struct Step {
        int w, h;
    };
    const Step steps[] = {{7, 4}, {13, 6}, {19, 8}, {25, 10}, {31, 10}, {37, 10}, {43, 10}, {47, 10}};
    int expected = 0;
    for (const Step& s : steps) expected += (s.w + 2) * (s.h + 2);
    EXPECT_EQ(platform::screen().version() - before, static_cast<std::uint64_t>(expected));
    EXPECT_EQ(char_at(7, 18), 0xDA);
    EXPECT_EQ(char_at(18, 66), 0xD9);
}

TEST_F(Windows, TitleIsShownWhenItFitsAndLeftOutWhole) {
    // Interior 10..19: w = 10, a top line of 12 cells; titles up to 7 characters fit.
    const auto titled = [](int right, std::string_view title) {
        show_window({.interior = {5, 10, 6, right}, .frame = FrameLines::double_lines, .title = title});
    };
    titled(19, "Seven..");
    EXPECT_EQ(row_text(4, 9, 12), "\xc9[Seven..]\xcd\xbb");
    titled(19, "Eight...");
    EXPECT_EQ(row_text(4, 9, 12), "\xc9" + std::string(10, '\xcd') + "\xbb");

    titled(78, "Torpedos");
    EXPECT_EQ(row_text(4, 39, 10), "[Torpedos]");
    EXPECT_EQ(char_at(4, 38), 0xCD);
    EXPECT_EQ(char_at(4, 49), 0xCD);
    EXPECT_EQ(attr_at(4, 40), 0x70);
}

TEST_F(Windows, GrowingWindowShowsItsTitleAtTheEnd) {
    show_window({.interior = {5, 10, 8, 78}, .grow = true, .title = "Torpedos"});
    EXPECT_EQ(row_text(4, 39, 10), "[Torpedos]");
    EXPECT_EQ(row_text(9, 9, 3), "\xc0\xc4\xc4");
}

TEST_F(Windows, ShadowNeedsRoomOnTheLeft) {
    fill_marked();
    show_window({.interior = {5, 4, 6, 10}, .shadow = true});
    EXPECT_EQ(attr_at(5, 1), 0x07);
    EXPECT_EQ(char_at(5, 1), '.');
    EXPECT_EQ(attr_at(8, 10), 0x07);
    EXPECT_EQ(attr_at(8, 11), kMarked);
    EXPECT_EQ(attr_at(4, 1), kMarked);

    fill_marked();
    show_window({.interior = {5, 3, 6, 10}, .shadow = true});
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(attr_at(r, 1), kMarked) << r;
    EXPECT_EQ(attr_at(8, 5), kMarked);
}

TEST_F(Windows, QuadrantCentres) {
    struct Case {
        int quadrant;
        int width, height;
        CellPoint centre;
    };
    const Case cases[] = {
        {0, 70, 30, {12, 40}},
        {1, 10, 4, {7, 20}},
        {1, 40, 14, {8, 20}},   // 7 - 7 < 1 gives 8; 20 >= 20 gives 20
        {1, 42, 12, {7, 21}},
        {2, 40, 10, {7, 59}},
        {2, 38, 10, {7, 60}},
        {3, 10, 10, {18, 60}},
        {3, 10, 12, {17, 60}},
        {4, 44, 11, {18, 22}},
        {5, 10, 10, {12, 40}},
        {-1, 10, 10, {12, 40}},
    };
    for (const Case& c : cases) {
        const CellPoint centre = quadrant_centre(c.quadrant, c.width, c.height);
        EXPECT_EQ(centre.row, c.centre.row) << c.quadrant << " " << c.width << "x" << c.height;
        EXPECT_EQ(centre.col, c.centre.col) << c.quadrant << " " << c.width << "x" << c.height;
    }
}

TEST_F(Windows, StatusLineWithoutMessageLeavesThePrintColour) {
    platform::color(0, 15);
    show_status_line("");
    EXPECT_EQ(row_text(25, 1, 80), std::string(80, ' '));
    for (int c = 1; c <= 80; ++c) EXPECT_EQ(attr_at(25, c), 0x19);
    EXPECT_EQ(platform::screen().print_attr(), 0x70);
}

TEST_F(Windows, StatusLineCentresItsMessageBetweenSuns) {
    const std::string message = "Thirty characters long message";
    ASSERT_EQ(message.size(), 30u);
    show_status_line(message);
    EXPECT_EQ(row_text(25, 22, 36), "\x0f  " + message + "  \x0f");
    EXPECT_EQ(char_at(25, 21), ' ');
    EXPECT_EQ(char_at(25, 58), ' ');
    EXPECT_EQ(attr_at(25, 21), 0x19);
    EXPECT_EQ(attr_at(25, 22), 0x9F);
    EXPECT_EQ(attr_at(25, 24), 0x9F);
    EXPECT_EQ(attr_at(25, 25), 0x1F);
    EXPECT_EQ(attr_at(25, 56), 0x1F);
    EXPECT_EQ(attr_at(25, 57), 0x9F);
    EXPECT_EQ(attr_at(25, 58), 0x19);
    EXPECT_EQ(platform::screen().print_attr(), 0x17);
    EXPECT_EQ(platform::screen().cursor_col(), 58);

    // A half-way column rounds to even: 40 - 2.5 - 3.5 = 34, and 40 - 3 - 3.5 = 33.5 gives 34.
    show_status_line("abcde");
    EXPECT_EQ(char_at(25, 34), 0x0F);
    show_status_line("abcdef");
    EXPECT_EQ(char_at(25, 34), 0x0F);
    show_status_line("abcdefg");  // 40 - 3.5 - 3.5 = 33
    EXPECT_EQ(char_at(25, 33), 0x0F);
}

}  // namespace
}  // namespace kelvaro::kit

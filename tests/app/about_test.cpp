/*
 * Runs the about screen against scripted input and checks what it draws and what ends it. The
 * first test lets one key close the screen and then reads characters and attributes back cell by
 * cell. The second puts clicks ahead of various keys to show that a key is needed to leave.
 */
#include "app/about.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "support/attributes.hpp"
#include "support/screen_picture.hpp"
#include "support/scripted_screen.hpp"

namespace kelvaro::app {
namespace {

using platform::Key;
using testing::attr_at;
using testing::char_at;
using testing::picture;
using testing::row_text;
using testing::row_trimmed;

class About : public testing::ScriptedTest {};

// Whether text holds a year of 19xx or 20xx as a word of its own.
bool holds_a_year(const std::string& text) {
    // The bounds check lets the loop ask about the place just past the text. The cast keeps bytes
    // above 127, as UTF-8 has, from reaching isalnum as negative values.
    const auto alnum_at = [&](std::size_t i) {
        return i < text.size() && std::isalnum(static_cast<unsigned char>(text[i])) != 0;
    };
    const auto digit_at = [&](std::size_t i) {
        return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    };
    for (std::size_t i = 0; i + 4 <= text.size(); ++i) {
        const bool century = text.compare(i, 2, "19") == 0 || text.compare(i, 2, "20") == 0;
        // Neither neighbour may be a letter or digit: "(1992)" counts, while "v1992" and "19920"
        // do not.
        if (century && digit_at(i + 2) && digit_at(i + 3) && (i == 0 || !alnum_at(i - 1)) &&
            !alnum_at(i + 4)) {
            return true;
        }
    }
    return false;
}

TEST_F(About, WindowStatusLineAndLines) {
    script.type("x");
    about_screen();
    // Nothing left over means the screen waited for the key and took it.
    EXPECT_EQ(script.pending(), 0u);

    // The frame, and a blank inside each side, so no line runs into the frame.
    std::string rule;
    // 47 strokes and two corners fill the 49 columns from 18 to 66.
    for (int i = 0; i < 47; ++i) rule += "─";
    EXPECT_EQ(picture(7, 18, 49, 1), "┌" + rule + "┐\n");
    EXPECT_EQ(picture(18, 18, 49, 1), "└" + rule + "┘\n");
    for (int r = 8; r <= 17; ++r) {
        EXPECT_EQ(picture(r, 18, 2, 1) + picture(r, 65, 2, 1), "│ \n │\n") << r;
    }
    for (int r = 8; r <= 17; ++r) {
        for (int c = 18; c <= 66; ++c) ASSERT_EQ(attr_at(r, c), testing::attr::kWindow) << r << "," << c;
    }
    EXPECT_EQ(row_text(17, 20, 28), "Press any key to continue...");
    for (int r : {8, 9, 10, 13, 16}) EXPECT_EQ(row_text(r, 19, 47), std::string(47, ' ')) << r;
    for (int r : {11, 12, 14, 15}) EXPECT_NE(char_at(r, 20), ' ') << r;
    EXPECT_NE(row_trimmed(12).find("Tim Wisseman"), std::string::npos);
    EXPECT_NE(row_trimmed(14).find("Zarholm"), std::string::npos);
    // The author's and the designer's credits each carry their year.
    EXPECT_TRUE(holds_a_year(row_trimmed(12))) << row_trimmed(12);
    EXPECT_TRUE(holds_a_year(row_trimmed(14))) << row_trimmed(14);

    // Shadow: columns 16-17 on rows 8-18, row 19 from column 16 to 65.
    EXPECT_EQ(attr_at(8, 16), testing::attr::kShadow);
    EXPECT_EQ(attr_at(19, 65), testing::attr::kShadow);
    // This cell and the next lie just outside the shadow, one past its right end and one above its
    // top.
    EXPECT_EQ(attr_at(19, 66), testing::attr::kBackdrop);
    EXPECT_EQ(attr_at(7, 16), testing::attr::kBackdrop);

    // round(40 - 6 - 3.5) = round(30.5) = 30
    EXPECT_EQ(picture(25, 29, 20, 1), " ☼  Version 3.31  ☼ \n");
    EXPECT_EQ(attr_at(25, 29), testing::attr::kStatusRow);
    EXPECT_EQ(attr_at(1, 1), testing::attr::kBackdrop);
}

TEST_F(About, AnyKeyEndsItButClicksDoNot) {
    const Key keys[] = {Key::character('x'), Key::character(platform::kEnter),
                        Key::character(platform::kEsc), Key::extended(platform::scan::kDown),
                        Key::extended(platform::scan::kF1)};
    for (const Key& key : keys) {
        // Names the failing key as one number: 'x' is 120, so with scan code 0 it would read
        // 120000.
        SCOPED_TRACE(static_cast<int>(key.ch) * 1000 + key.scan);
        platform::install(&script);
        script.click(10, 30).click(25, 1, platform::Button::right).key(key);
        about_screen();
        // The key comes last in the script, so reaching 0 shows that both clicks were read without
        // ending the screen.
        EXPECT_EQ(script.pending(), 0u);
    }
    platform::install(&script);
    script.click(10, 30);
    // With only a click to read, the screen must ask for more input and run the script dry; had
    // the click closed it, nothing would be thrown.
    EXPECT_THROW(about_screen(), platform::scripted::ScriptExhausted);
}

}  // namespace
}  // namespace kelvaro::app

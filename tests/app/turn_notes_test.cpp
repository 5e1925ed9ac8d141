#include "app/turn_notes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/attributes.hpp"
#include "support/screen_picture.hpp"
#include "support/scripted_screen.hpp"

namespace kelvaro::app {
namespace {

using testing::screen_dump;

class TurnNoteBox : public testing::ScriptedTest {};

TEST_F(TurnNoteBox, NothingToSayShowsNothing) {
    EXPECT_FALSE(show_turn_notes({}));  // no key read: the script is empty
}

TEST_F(TurnNoteBox, TwoNotesInTheBoxCellForCellAndInItsColours) {
    // The dots tell untouched cells from the blanks that the box itself draws.
    testing::fill_screen('.', testing::attr::kBackdrop);
    script.type("\r");
    // The longer note fits the width exactly: 44 characters, two blank cells on each side and the
    // frame make 44 + 4 + 2 = 50.
    EXPECT_TRUE(show_turn_notes(std::vector<std::string>{
        "pdata7.dat: planet 1 is player 3's, left out", "starbase 271 has no planet of player 7"}));
    // Centred, the notes two cells in from the frame, OK lit; the shadow below and to the left.
    EXPECT_EQ(testing::picture(7, 15, 50, 11),
              "┌────────────────────────────────────────────────┐\n"
              "│════════════════════════════════════════════════│\n"
              "│                  N  O  T  E                    │\n"
              "│════════════════════════════════════════════════│\n"
              "│                                                │\n"
              "│  pdata7.dat: planet 1 is player 3's, left out  │\n"
              "│  starbase 271 has no planet of player 7        │\n"
              "│                   ┌────────┐                   │\n"
              "│                   │   OK   │                   │\n"
              "│                   └────────┘                   │\n"
              "└────────────────────────────────────────────────┘\n")
        << screen_dump();
    // The area starts one row above and one column left of the box to take in the shadow, which is
    // the box's shape moved one down and one left: 50 cells along the bottom, columns 14 to 63.
    // All three rows of the button are lit, its frame included.
    EXPECT_EQ(testing::colour_picture(6, 14, 53, 13, {{testing::attr::kBackdrop, '.'},
                                                     {testing::attr::kShadow, 's'},
                                                     {testing::attr::kQueryBox, 'b'},
                                                     {testing::attr::kLitButton, 'h'}}),
              ".....................................................\n"
              ".bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..\n"
              "sbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..\n"
              "sbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..\n"
              "sbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..\n"
              "sbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..\n"
              "sbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..\n"
              "sbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..\n"
              "sbbbbbbbbbbbbbbbbbbbbhhhhhhhhhhbbbbbbbbbbbbbbbbbbbb..\n"
              "sbbbbbbbbbbbbbbbbbbbbhhhhhhhhhhbbbbbbbbbbbbbbbbbbbb..\n"
              "sbbbbbbbbbbbbbbbbbbbbhhhhhhhhhhbbbbbbbbbbbbbbbbbbbb..\n"
              "sbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..\n"
              "ssssssssssssssssssssssssssssssssssssssssssssssssss...\n")
        << screen_dump();
}

TEST_F(TurnNoteBox, TheLongestNotesFitTheScreenWithHowManyMore) {
    // The longest lines the checks write, eleven of them: eight and a count of the rest.
    const std::string longest =
        "Not unpacked: player11.rst (turn 32767) read, not gen11.dat (turn 32767)";
    // A note of 72 characters, with the margins of the box above, needs 72 + 4 + 2 = 78 of the 80
    // columns.
    std::vector<std::string> notes(11, longest);
    // This note takes the first of the eight places, which leaves 8 - 1 = 7 for copies of longest;
    // the other 11 - 8 = 3 are only counted.
    notes[0] = "bdata11.dat: starbase 500 has negative parts in store, taken as none";
    script.type("\r");
    EXPECT_TRUE(show_turn_notes(notes));
    const std::string screen = screen_dump();
    EXPECT_NE(screen.find(" ... and 3 more "), std::string::npos) << screen;
    EXPECT_NE(screen.find(" " + longest + " "), std::string::npos) << screen;
    EXPECT_NE(screen.find("N  O  T  E"), std::string::npos) << screen;
    EXPECT_NE(screen.find("   OK   "), std::string::npos) << screen;
    // Eight notes stand, each whole, and the box's right frame still on the screen.
    std::size_t shown = 0;
    for (std::size_t at = screen.find(longest); at != std::string::npos; at = screen.find(longest, at + 1)) {
        ++shown;
    }
    EXPECT_EQ(shown, 7u) << screen;
    // The box's frame on either side of each.
    const char frame = static_cast<char>(0xB3);
    for (int row = 1; row <= 25; ++row) {
        // row_text gives one byte for a cell, so the frame is looked for as a single byte, not as
        // the UTF-8 text that picture gives.
        const std::string cells = testing::row_text(row, 1, 80);
        const std::size_t at = cells.find(longest);
        // The count of 7 above makes sure that this does not pass over all the rows.
        if (at == std::string::npos) continue;
        EXPECT_NE(cells.substr(0, at).find(frame), std::string::npos) << "row " << row << "\n" << screen;
        EXPECT_NE(cells.find(frame, at + longest.size()), std::string::npos) << "row " << row << "\n" << screen;
    }
}

// A note longer than a row (a fault quoted in full, the reason a file cannot be read) goes on
// at the next row, indented, and still counts as one note.
TEST_F(TurnNoteBox, ALongNoteIsBrokenOntoRowsInsideTheBox) {
    const std::string fault =
        "Not read: player11.rst: the starbase records do not match their checksum (damaged on the way?)";
    const std::string unbroken(80, 'x');
    EXPECT_EQ(turn_note_lines(std::vector<std::string>{fault, "short"}),
              (std::vector<std::string>{
                  " Not read: player11.rst: the starbase records do not match their checksum ",
                  "   (damaged on the way?) ", " short "}));
    EXPECT_EQ(turn_note_lines(std::vector<std::string>{unbroken}),
              (std::vector<std::string>{" " + std::string(72, 'x') + " ", "   " + std::string(8, 'x') + " "}));
    // Eight rows hold four notes of two rows each: the fifth is counted.
    const std::vector<std::string> lines = turn_note_lines(std::vector<std::string>(5, fault));
    EXPECT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines.back(), " ... and 1 more ");

    script.type("\r");
    EXPECT_TRUE(show_turn_notes(std::vector<std::string>(5, fault)));
    const char frame = static_cast<char>(0xB3);
    for (int row = 1; row <= 25; ++row) {
        const std::string cells = testing::row_text(row, 1, 80);
        if (cells.find("damaged on the way") == std::string::npos) continue;
        EXPECT_EQ(std::count(cells.begin(), cells.end(), frame), 2) << "row " << row << "\n" << screen_dump();
    }
}

}  // namespace
}  // namespace kelvaro::app

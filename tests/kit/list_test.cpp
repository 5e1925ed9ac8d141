#include "kit/list.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "kit/mouse.hpp"
#include "support/attributes.hpp"
#include "support/keys.hpp"
#include "support/screen_picture.hpp"
#include "support/scripted_screen.hpp"

namespace kelvaro::kit {
namespace {

using platform::Key;
using namespace testing::keys;
using testing::attr_at;
using testing::char_at;
using testing::colour_picture;
using testing::picture;
using testing::row_text;

constexpr std::uint8_t kBox = testing::attr::kWindow;
// The shadow beside and below the box has this same attribute, so a cell of this colour is the bar
// only if it lies inside the frame.
constexpr std::uint8_t kBar = testing::attr::kMenuBar;

class List : public testing::ScriptedTest {
protected:
    // Only queues the keys. Nothing is shown until one of the list calls below runs and reads
    // them.
    void keys(std::initializer_list<Key> ks) {
        for (const Key& k : ks) script.key(k);
    }
    // Counts one beep per melody over the whole life of the script, so tests with several runs
    // take the difference before and after each run.
    int beeps() const { return static_cast<int>(script.melodies().size()); }

    // The main menu's own request: frame rows 11-20, columns 22-51, items on rows 14-19.
    std::optional<int> menu(int start = 0) {
        // No page size is given, so all six items show and the list behaves as a menu. The
        // 28-character title is wider than the longest item and sets the interior to columns
        // 23-50.
        return choose_from_list(
            {.title = " Make a selection Please ...", .items = kMenu, .place = CellPoint{.row = 12, .col = 23}, .start = start});
    }

    // 20 items of 7 characters under a 13-character title, 5 at a time: interior columns
    // 12-24, title row 3, separator row 4, items on rows 5-9, bottom frame row 10.
    std::optional<int> scrolling(int start = 0) {
        std::vector<std::string> items;
        // The numbers are padded to two digits so that they stand in the same two columns for
        // every item, where first_shown reads them.
        for (int i = 1; i <= 20; ++i) items.push_back("Item " + std::string(i < 10 ? "0" : "") + std::to_string(i));
        // The place is the title's first cell; the frame's corner lies one row above and one
        // column to the left, at row 2, column 11.
        return choose_from_list({.title = "Pick one item",
                                 .items = items,
                                 .place = CellPoint{.row = 3, .col = 12},
                                 .page_size = 5,
                                 .start = start});
    }
    // A list of items with its title at row 6, column 10, in the given colours, all shown at once unless page_size says.
    std::optional<int> at_5_10(std::string_view title, const std::vector<std::string>& items,
                               std::optional<int> page_size = {}, int title_fg = 15,
                               int title_bg = 1, int start = 0) {
        // Frame from row 5, column 9, title on row 6, rule on row 7, items from row 8.
        return choose_from_list({.title = title,
                                 .items = items,
                                 .place = CellPoint{.row = 6, .col = 10},
                                 .page_size = page_size,
                                 .title_fg = title_fg,
                                 .title_bg = title_bg,
                                 .start = start});
    }
    // Reads the digits of the top item in the scrolling list, so "Item 06" gives 6. This works
    // after the call has returned because the list is left standing on the screen.
    int first_shown() const { return std::stoi(row_text(5, 17, 2)); }
    // Gives the first row in the range whose cell at col has the bar's colour. The column has to
    // be an interior one, or the shadow would match as well.
    int bar_row(int first, int last, int col) const {
        for (int r = first; r <= last; ++r) {
            if (attr_at(r, col) == kBar) return r;
        }
        // No bar in the range. The item rows asked about start at 5, so 0 cannot be taken for one
        // of them.
        return 0;
    }

    // Two items begin with P and only one with S, which the letter-search cases build on; changing
    // a text can change the item numbers they expect.
    const std::vector<std::string> kMenu{"Starship Builder Utility", "Planetary Tax Utility",
                                         "Planetary Defense Utility", "XY Distance Calculator",
                                         "About Kelvaro", "Exit"};
};

TEST_F(List, MenuBoxLayout) {
    // One colour over the whole screen makes the edge of the shadow visible in the colour picture
    // below.
    platform::color(15, 1);
    platform::cls();
    keys({kEnter});
    EXPECT_EQ(menu(), 1);
    EXPECT_EQ(picture(11, 22, 30, 10),
              "╒════════════════════════════╕\n"
              "│ Make a selection Please ...│\n"
              "│════════════════════════════│\n"
              "│Starship Builder Utility    │\n"
              "│Planetary Tax Utility       │\n"
              "│Planetary Defense Utility   │\n"
              "│XY Distance Calculator      │\n"
              "│About Kelvaro               │\n"
              "│Exit                        │\n"
              "╘════════════════════════════╛\n");
    // Title (t), box (w), the bar on the first item and the shadow (both s: light grey on
    // black): columns 20-21 on rows 12-21, row 21 from column 20 to 50. The screen around
    // stays bright white on blue, as the title.
    const testing::ColourLegend legend{{testing::attr::kMenuTitle, 't'}, {kBox, 'w'}, {kBar, 's'}};
    // Covers rows 10-21 and columns 19-52, so a row above the box and a column on either side of
    // box and shadow are in the picture and must stay as they were.
    EXPECT_EQ(colour_picture(10, 19, 34, 12, legend),
              "tttttttttttttttttttttttttttttttttt\n"
              "tttwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwt\n"
              "tsswttttttttttttttttttttttttttttwt\n"
              "tsswwwwwwwwwwwwwwwwwwwwwwwwwwwwwwt\n"
              "tsswsssssssssssssssssssssssssssswt\n"
              "tsswwwwwwwwwwwwwwwwwwwwwwwwwwwwwwt\n"
              "tsswwwwwwwwwwwwwwwwwwwwwwwwwwwwwwt\n"
              "tsswwwwwwwwwwwwwwwwwwwwwwwwwwwwwwt\n"
              "tsswwwwwwwwwwwwwwwwwwwwwwwwwwwwwwt\n"
              "tsswwwwwwwwwwwwwwwwwwwwwwwwwwwwwwt\n"
              "tsswwwwwwwwwwwwwwwwwwwwwwwwwwwwwwt\n"
              "tssssssssssssssssssssssssssssssstt\n");
}

TEST_F(List, MenuKeys) {
    struct Case {
        const char* what;
        int start;
        std::vector<Key> keys;
        int chosen;
        int beeps;
    };
    // Up and Down step and wrap, while PgUp goes to the last item and PgDn to the first, because
    // all items are already on the one page. A letter search starts behind the highlighted item
    // and goes round: from item 1, P gives 2, then 3, then past the end 2 again. Coming back to
    // the item it started from counts as no match, hence the beep for S. A start outside 1-6 opens
    // on item 1.
    const Case cases[] = {
        {"down", 0, {kDown}, 2, 0},
        {"down past the end wraps", 6, {kDown}, 1, 0},
        {"up before the start wraps", 1, {kUp}, 6, 0},
        {"up", 4, {kUp, kUp}, 2, 0},
        {"pgup goes to the last", 2, {kPgUp}, 6, 0},
        {"pgup on the last beeps", 6, {kPgUp}, 6, 1},
        {"pgdn goes to the first", 4, {kPgDn}, 1, 0},
        {"pgdn on the first beeps", 1, {kPgDn}, 1, 1},
        {"end", 1, {kEnd}, 6, 0},
        {"end on the last beeps", 6, {kEnd}, 6, 1},
        {"home", 5, {kHome}, 1, 0},
        {"home on the first beeps", 1, {kHome}, 1, 1},
        {"a key without a meaning beeps", 3, {kF1, ch('\t')}, 3, 2},
        {"starting item kept", 5, {}, 5, 0},
        {"starting item out of range", 9, {}, 1, 0},
        {"negative starting item", -2, {}, 1, 0},
        {"P", 1, {ch('P')}, 2, 0},
        {"P twice", 1, {ch('P'), ch('P')}, 3, 0},
        {"P three times wraps", 1, {ch('P'), ch('P'), ch('P')}, 2, 0},
        {"lower case p", 1, {ch('p')}, 2, 0},
        {"search wraps past the end", 5, {ch('s')}, 1, 0},
        {"S on the only S item beeps", 1, {ch('S')}, 1, 1},
        {"no match beeps", 2, {ch('z')}, 2, 1},
        {"a typed character never ends the list", 1, {ch('9'), kDown}, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::install(&script);
        const int beeps_before = beeps();
        for (const Key& k : c.keys) script.key(k);
        // Enter ends each run, so the value returned is the item the keys led to.
        script.key(kEnter);
        EXPECT_EQ(menu(c.start), c.chosen);
        EXPECT_EQ(beeps() - beeps_before, c.beeps);
        // Nothing left over shows that the list stayed open for all the keys and ended on the
        // Enter.
        EXPECT_EQ(script.pending(), 0u);
        // The bar is drawn on the chosen item's row.
        EXPECT_EQ(attr_at(13 + c.chosen, 30), kBar);
    }
    // back() below needs at least one melody, so the test stops here if none was recorded.
    ASSERT_FALSE(script.melodies().empty());
    std::vector<std::pair<int, int>> tones;
    for (const platform::Tone& t : script.melodies().back()) tones.emplace_back(t.hertz, t.ticks);
    EXPECT_EQ(tones, (std::vector<std::pair<int, int>>{{1000, 1}, {1500, 2}, {500, 1}}));
}

TEST_F(List, LetterSearchByTextsOtherThanTheItems) {
    // Numbered items found by their names: 'V' finds no item beginning with it, yet the name.
    const std::vector<std::string> items{"Type the values", "  1 Ceti Alpha", "133 Virgo Pegasi",
                                         "363 Vega"};
    // Matched to the items by position, so both lists need the same length; the short list at the
    // end of the test is refused for that reason.
    const std::vector<std::string> names{"Type the values", "Ceti Alpha", "Virgo Pegasi", "Vega"};
    // From item 1 the first v finds Virgo Pegasi, item 3, the second finds Vega, item 4, and Enter
    // takes it.
    script.type("vv\r");
    EXPECT_EQ(choose_from_list({.title = "Select Planet", .items = items, .search_texts = names}), 4);
    // No Enter follows, so after the beep the list asks for more input and the script's exception
    // ends it. Were the items searched instead of the names, 1 would find "133 Virgo Pegasi".
    script.type("1");
    EXPECT_THROW(choose_from_list({.title = "Select Planet", .items = items, .search_texts = names}),
                 platform::scripted::ScriptExhausted);
    EXPECT_EQ(beeps(), 1);  // '1' begins no name
    const std::vector<std::string> too_few{"Type the values"};
    EXPECT_THROW(choose_from_list({.items = items, .search_texts = too_few}), std::invalid_argument);
}

TEST_F(List, LetterSearchSkipsLeadingBlanksAndFoldsTheItemsToo) {
    const std::vector<std::string> items{"  alpha", "Beta", "ghipsoidal", "   ", "Gamma"};
    struct Case {
        const char* what;
        int start;
        std::vector<Key> keys;
        int chosen;
        int beeps;
    };
    // From item 1, g passes Beta and stops at ghipsoidal, item 3; the second g skips the blank
    // item and reaches Gamma, item 5. From item 2, A goes round the end to "  alpha". Case is
    // ignored on both sides, in the typed key and in the item.
    const Case cases[] = {
        {"a lower-case item matches a capital", 1, {ch('G')}, 3, 0},
        {"and the next one after it", 1, {ch('g'), ch('g')}, 5, 0},
        {"leading blanks are passed over", 2, {ch('A')}, 1, 0},
        {"a blank finds nothing, not even the blank item", 1, {ch(' ')}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::install(&script);
        const int beeps_before = beeps();
        for (const Key& k : c.keys) script.key(k);
        script.key(kEnter);
        EXPECT_EQ(at_5_10("Pick", items, {}, 15, 1, c.start), c.chosen);
        EXPECT_EQ(beeps() - beeps_before, c.beeps);
    }
}

TEST_F(List, AMenuClosedWithoutAChoiceOpensAgainOnItsFirstItemOrTheOneGiven) {
    const std::vector<std::string> items{"one", "two", "three"};
    script.key(kEsc).type("\r");
    EXPECT_EQ(choose_until_chosen({.items = items, .start = 3}), 1);
    script.key(kEsc).type("\r");
    EXPECT_EQ(choose_until_chosen({.items = items, .start = 3}, 3), 3);
}

TEST_F(List, EscClosesWithoutAChoice) {
    // Down moves the bar to item 4 first, so the empty result shows that Esc drops the highlight
    // instead of returning it.
    keys({kDown, kEsc});
    EXPECT_EQ(menu(3), std::nullopt);
}

TEST_F(List, AMenuWithoutItemsIsRefusedInsteadOfShownForEver) {
    // An empty list closes at once without a choice, so no number of showings would give one.
    script.type("\r");
    EXPECT_THROW(choose_until_chosen({.title = "Select Ship"}), std::invalid_argument);
}

TEST_F(List, AMovedBarLeavesNoTrace) {
    // End, then Down round to the first item: the screen is the menu as it opens there.
    keys({kEnter});
    menu(1);
    const std::string opened = testing::whole_screen();
    platform::install(&script);
    // The bar goes from 1 to 6 and round to 1 again, and each move has to restore the colours of
    // the row it leaves.
    keys({kEnd, kDown, kEnter});
    EXPECT_EQ(menu(), 1);
    EXPECT_EQ(testing::whole_screen(), opened);

    // Scrolled to the end and back to the top of a scrolling list, likewise.
    platform::install(&script);
    keys({kEnter});
    scrolling(1);
    const std::string first_page = testing::whole_screen();
    platform::install(&script);
    // Here the rows are filled with other items in between, so text left over from items 16-20
    // would show as well.
    keys({kEnd, kHome, kEnter});
    EXPECT_EQ(scrolling(1), 1);
    EXPECT_EQ(testing::whole_screen(), first_page);
}

TEST_F(List, ScrollingListPages) {
    struct Case {
        const char* what;
        int start;
        std::vector<Key> keys;
        int chosen;
        int first_shown;
        int beeps;
    };
    // Six Downs from 1 reach 7 with 3-7 shown, and three Ups lead to 4 with the window unmoved; a
    // page up from there would pass item 1, so PgUp acts as End. With 7 still highlighted it goes
    // to 2, and the window stops at 1-5. A start of 14 opens on 14-18; PgDn would pass the last
    // full page, so 16-20 is shown with item 20 highlighted, not 19. A search from 5 puts item 6
    // on the top row, where Down would scroll by one.
    const Case cases[] = {
        {"down below the window scrolls by one", 1, {kDown, kDown, kDown, kDown, kDown}, 6, 2, 0},
        {"up above the window scrolls by one", 20, {kHome, kDown, kEnd, kUp, kUp, kUp, kUp, kUp},
         15, 15, 0},
        {"pgup too near the top acts as end", 1,
         {kDown, kDown, kDown, kDown, kDown, kDown, kUp, kUp, kUp, kPgUp}, 20, 16, 0},
        {"pgdn past the end shows the last page", 15, {kDown, kDown, kPgDn}, 20, 16, 0},
        {"pgdn in the middle", 3, {kPgDn}, 8, 6, 0},
        {"pgdn near the end", 14, {kPgDn}, 20, 16, 0},
        {"pgdn on the last page acts as home", 18, {kPgDn}, 1, 1, 0},
        {"pgup in the middle", 12, {kPgUp}, 7, 7, 0},
        {"pgup to the first page from a lower window", 1, {kDown, kDown, kDown, kDown, kDown, kDown, kPgUp},
         2, 1, 0},
        {"down on the last item beeps", 20, {kDown}, 20, 16, 1},
        {"up on the first item beeps", 1, {kUp}, 1, 1, 1},
        {"starting item near the end", 19, {}, 19, 16, 0},
        {"starting item in the middle is the top row", 9, {}, 9, 9, 0},
        {"letter search moves the window to the found item", 5, {ch('i')}, 6, 6, 0},
        {"end then home", 1, {kEnd, kHome}, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::install(&script);
        const int beeps_before = beeps();
        for (const Key& k : c.keys) script.key(k);
        script.key(kEnter);
        EXPECT_EQ(scrolling(c.start), c.chosen);
        EXPECT_EQ(first_shown(), c.first_shown);
        EXPECT_EQ(beeps() - beeps_before, c.beeps);
        // The rows below the first must follow on without a gap: with item 2 on top, row 9 has to
        // read 6.
        for (int r = 5; r <= 9; ++r) {
            EXPECT_EQ(std::stoi(row_text(r, 17, 2)), c.first_shown + r - 5) << r;
        }
        // Item 6 with item 2 on top lies on row 5 + 6 - 2 = 9. Column 12 is the first one inside
        // the frame.
        EXPECT_EQ(bar_row(5, 9, 12), 5 + c.chosen - c.first_shown);
    }
}

TEST_F(List, ScrollMarkers) {
    // Moves to items 6-10, a page with more items both above and below it.
    keys({kPgDn, kEnter});
    scrolling(1);
    EXPECT_EQ(picture(2, 11, 15, 9),
              "╒═════════════╕\n"
              "│Pick one item│\n"
              "│═══ ▲ ═ ▼ ═══│\n"
              "│Item 06      │\n"
              "│Item 07      │\n"
              "│Item 08      │\n"
              "│Item 09      │\n"
              "│Item 10      │\n"
              "╘═══ ▲ ═ ▼ ═══╛\n");
    // The up marker is at column 16 and the down marker at column 20, the cells the click cases
    // below aim at. Both keep the colours of the box.
    EXPECT_EQ(attr_at(4, 16), kBox);
    EXPECT_EQ(attr_at(10, 20), kBox);

    // A menu never scrolls and has no markers.
    platform::install(&script);
    keys({kEnter});
    menu();
    EXPECT_EQ(picture(13, 22, 30, 1), "│════════════════════════════│\n");
}

TEST_F(List, ClicksInAScrollingList) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> clicks;
        bool enter;
        std::optional<int> chosen;
        int first_shown;
    };
    // Both markers work on both rows, so the down marker on the separator pages down. Beside the
    // markers the separator means page up and the bottom frame page down; page up from item 1 acts
    // as End, hence 20 with 16 on top. A click on the title, the side or top frame, or outside the
    // box closes the list without a choice, as Esc does.
    const Case cases[] = {
        {"down marker on the separator", {{4, 20}}, true, 6, 6},
        {"up marker on the bottom frame", {{4, 20}, {10, 16}}, true, 1, 1},
        {"elsewhere on the separator is pgup", {{4, 14}}, true, 20, 16},
        {"elsewhere on the bottom frame is pgdn", {{10, 12}}, true, 6, 6},
        {"separator corner column still counts", {{4, 11}}, true, 20, 16},
        {"a click on another item moves the bar", {{7, 15}}, true, 3, 1},
        {"a second click chooses it", {{7, 15}, {7, 20}}, false, 3, 1},
        {"click on the title row", {{3, 15}}, false, std::nullopt, 1},
        {"click on the side frame", {{6, 11}}, false, std::nullopt, 1},
        {"click on the top frame", {{2, 15}}, false, std::nullopt, 1},
        {"click left of the box", {{6, 10}}, false, std::nullopt, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::install(&script);
        for (const auto& [row, col] : c.clicks) script.click(row, col);
        // Only for cases whose clicks leave the list open; where a click ends it, an unread Enter
        // would show up in pending().
        if (c.enter) script.key(kEnter);
        EXPECT_EQ(scrolling(1), c.chosen);
        EXPECT_EQ(first_shown(), c.first_shown);
        EXPECT_EQ(script.pending(), 0u);
    }
}

TEST_F(List, ClicksInAMenu) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> clicks;
        bool enter;
        std::optional<int> chosen;
    };
    // Columns 23 and 50 are the first and last inside the frame, 21 and 52 the nearest ones
    // outside it. Item 1 is highlighted at the start, so a single click on row 14 chooses it.
    // Separator and bottom frame have no paging to do in a menu, and a click there closes it.
    const Case cases[] = {
        {"on the highlighted item", {{14, 40}}, false, 1},
        {"on another item only moves the bar", {{16, 23}}, true, 3},
        {"on another item and again", {{16, 23}, {16, 50}}, false, 3},
        {"left of the box", {{15, 21}}, false, std::nullopt},
        {"right of the box", {{15, 52}}, false, std::nullopt},
        {"on the separator of a menu", {{13, 30}}, false, std::nullopt},
        {"on the bottom frame of a menu", {{20, 30}}, false, std::nullopt},
        {"far away", {{2, 2}}, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::install(&script);
        for (const auto& [row, col] : c.clicks) script.click(row, col);
        if (c.enter) script.key(kEnter);
        EXPECT_EQ(menu(), c.chosen);
        EXPECT_EQ(script.pending(), 0u);
    }
    // Either button chooses.
    platform::install(&script);
    // Row 18 is item 5: the first click moves the bar there and the second chooses it.
    script.click(18, 30, platform::Button::right).click(18, 30, platform::Button::right);
    EXPECT_EQ(menu(), 5);
}

TEST_F(List, WithoutAMouseOnlyKeysCount) {
    // With the mouse off the queued clicks have to be passed over; with it on, the two on row 16
    // would choose item 3 before a key was read.
    script.set_mouse(false);
    script.click(16, 30).click(16, 30).click(2, 2);
    keys({kDown, kEnter});
    EXPECT_EQ(menu(), 2);
}

TEST_F(List, TitleIsCentredAndTheWidestTextSetsTheWidth) {
    const std::vector<std::string> items{"Short", "Twenty-four characters!!"};
    keys({kEnter});
    at_5_10("Ten chars!", items, {}, 14, 4);
    // The 24 cells less the title's 10 leave 14 blanks, 6 on the left and 8 on the right, so the
    // title starts one cell left of the exact middle.
    EXPECT_EQ(picture(6, 9, 26, 1), "│      Ten chars!        │\n");
    // The background is the high half of the byte and the foreground the low half: 4 * 16 + 14 =
    // 0x4E.
    constexpr std::uint8_t kYellowOnRed = 0x4E;  // the title colours asked for
    // The title colours fill the whole interior row, the blanks on both sides included.
    EXPECT_EQ(colour_picture(6, 9, 26, 1, {{kBox, 'w'}, {kYellowOnRed, 't'}}),
              "w" + std::string(24, 't') + "w\n");

    // A title wider than every item sets the width itself.
    platform::install(&script);
    keys({kEnter});
    at_5_10("A title longer than any item", items, {}, 14, 4);
    // The title has 28 characters, so "Short" is followed by 28 - 5 = 23 blanks.
    EXPECT_EQ(picture(8, 9, 30, 1), "│Short" + std::string(23, ' ') + "│\n");
}

TEST_F(List, TextAfterANulIsHidden) {
    // The lengths are passed because a string built from the literal alone would end at its first
    // NUL.
    const std::vector<std::string> items{std::string("Abcde\0hidden", 12), std::string("\0xyz", 4)};
    keys({kDown, kEnter});
    EXPECT_EQ(at_5_10("", items), 2);
    // The box is five wide, the length of "Abcde", so the hidden part does not count toward the
    // width. A NUL in first place does not hide what follows: it shows as @ with xyz after it.
    EXPECT_EQ(picture(5, 9, 7, 6),
              "╒═════╕\n"
              "│     │\n"
              "│═════│\n"
              "│Abcde│\n"
              "│@xyz │\n"
              "╘═════╛\n");
}

TEST_F(List, Places) {
    struct Case {
        const char* what;
        BoxPlace place;
        int frame_top, frame_left;
    };
    // One item of 10 characters, 3 rows shown.
    const Case cases[] = {
        {"a cell", CellPoint{.row = 12, .col = 23}, 11, 22},
        {"centre", Quadrant::centre, 9, 35},
        {"upper right", Quadrant::upper_right, 4, 55},
        {"lower left", Quadrant::lower_left, 15, 15},
    };
    const std::vector<std::string> items{"0123456789", "b", "c"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::install(&script);
        keys({kEnter});
        choose_from_list({.items = items, .place = c.place});
        EXPECT_EQ(picture(c.frame_top, c.frame_left, 12, 7),
                  "╒══════════╕\n"
                  "│          │\n"
                  "│══════════│\n"
                  "│0123456789│\n"
                  "│b         │\n"
                  "│c         │\n"
                  "╘══════════╛\n");
    }
}

TEST_F(List, PageSizeLargerThanTheCountIsCut) {
    const std::vector<std::string> items{"a", "b", "c"};
    keys({kUp, kEnter});
    EXPECT_EQ(at_5_10("", items, 9), 3);  // a menu now, so Up wraps
    // Starts at the second item's row: b, c, the bottom frame, and then a blank row, which shows
    // that no space is kept for the six items a page of 9 would still hold.
    EXPECT_EQ(picture(9, 9, 3, 4), "│b│\n│c│\n╘═╛\n   \n");
}

// Records the pointer as it is whenever the list sits waiting for input.
class PointerWatch : public platform::scripted::ScriptedBackend {
public:
    // One entry for each present call. Entries stay when the backend is installed again, so a
    // second run has to clear them first.
    std::vector<CellPoint> seen;
    // Passes the screen to the base class first and then notes the pointer. Keys already queued
    // bring no entry of their own: with two Downs waiting, the second run below still records just
    // one.
    void present(const platform::Screen& screen) override {
        ScriptedBackend::present(screen);
        seen.push_back(*pointer_cell());
    }
};

TEST(ListPointer, OnTheStartingItemWhileWaitingAndLeftAloneWhileTheBarMoves) {
    PointerWatch watch;
    platform::install(&watch);
    const std::vector<std::string> items{"one", "two", "three", "four", "five", "six"};
    const auto menu = [&](std::string_view title, int start) {
        return choose_from_list({.title = title, .items = items, .place = CellPoint{.row = 12, .col = 23}, .start = start});
    };
    // No input is queued, so the list is drawn, waits once and is ended by the script's exception.
    EXPECT_THROW(menu(" Make a selection Please ...", 5), platform::scripted::ScriptExhausted);
    ASSERT_EQ(watch.seen.size(), 1u);
    // The bar on item 5, column 23 + 28 \ 2.
    EXPECT_EQ(watch.seen[0], (CellPoint{18, 37}));

    // Once the list is drawn the pointer stays where it is while the bar moves.
    platform::install(&watch);
    watch.seen.clear();
    watch.key(Key::extended(platform::scan::kDown)).key(Key::extended(platform::scan::kDown));
    EXPECT_THROW(menu("", 1), platform::scripted::ScriptExhausted);
    ASSERT_EQ(watch.seen.size(), 1u);
    // This is the row of item 1, where the list opened, though the two Downs have taken the bar to
    // item 3 on row 16.
    EXPECT_EQ(watch.seen[0], (CellPoint{14, 25}));  // column 23 + 5 \ 2
    // watch is local to this test, so the platform must not keep a pointer to it once the test
    // ends.
    platform::install(nullptr);
}

// The box's state alone, no screen: what each key does to the highlight and the items shown,
// and what it asks to be drawn again.
TEST(ListBoxState, KeysMoveTheHighlightAndTheWindowAndSayWhatToRedraw) {
    std::vector<std::string> items;
    for (int i = 1; i <= 20; ++i) items.push_back("Item " + std::to_string(i));
    using Rows = ListRedraw::Rows;
    // What has to be redrawn follows the window. Down from 1 stays within 1-5 and needs only the
    // bar; Down from 5 shows 2-6 instead and needs all rows. A refused key, Enter and Esc leave
    // the picture as it is and ask for nothing.
    const struct {
        const char* what;
        int start;
        std::vector<Key> keys;  // the last one's outcome is checked
        int choice, first, last;
        ListResult result;
        Rows rows;
    } cases[] = {
        {"opens on the first page", 0, {}, 1, 1, 5, ListResult::unchanged, Rows::none},
        {"a start past the page is brought into view", 18, {}, 18, 16, 20, ListResult::unchanged, Rows::none},
        {"down inside the page moves the bar", 0, {kDown}, 2, 1, 5, ListResult::moved, Rows::bar},
        {"down past the page scrolls", 5, {kDown}, 6, 2, 6, ListResult::moved, Rows::all},
        {"page down", 0, {kPgDn}, 6, 6, 10, ListResult::moved, Rows::all},
        {"page down on the last page goes home", 20, {kPgDn}, 1, 1, 5, ListResult::moved, Rows::all},
        {"page up on the first page goes to the end", 2, {kPgUp}, 20, 16, 20, ListResult::moved, Rows::all},
        {"end", 0, {kEnd}, 20, 16, 20, ListResult::moved, Rows::all},
        {"end on the last item is refused", 0, {kEnd, kEnd}, 20, 16, 20, ListResult::refused, Rows::none},
        {"home on the first item is refused", 0, {kHome}, 1, 1, 5, ListResult::refused, Rows::none},
        {"up from the first item of a scrolling list is refused", 0, {kUp}, 1, 1, 5, ListResult::refused, Rows::none},
        {"a key with no job is refused", 0, {kF1}, 1, 1, 5, ListResult::refused, Rows::none},
        {"a first letter jumps to the next item with it", 0, {ch('i')}, 2, 1, 5, ListResult::moved, Rows::bar},
        {"a letter no item begins with is refused", 0, {ch('z')}, 1, 1, 5, ListResult::refused, Rows::none},
        {"Enter chooses", 7, {kEnter}, 7, 7, 11, ListResult::chosen, Rows::none},
        {"Esc closes", 7, {kEsc}, 7, 7, 11, ListResult::closed, Rows::none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ListBox box({.items = items, .page_size = 5, .start = c.start});
        // Keeps its default in the rows without keys, which thereby check that a fresh outcome
        // means unchanged with nothing to redraw.
        ListOutcome outcome;
        // Each press overwrites the outcome, so in the row with two Ends the first only leads up
        // to the refusal of the second.
        for (const Key& k : c.keys) outcome = box.press(k);
        EXPECT_EQ(box.choice(), c.choice);
        EXPECT_EQ(box.first_shown(), c.first);
        EXPECT_EQ(box.last_shown(), c.last);
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.redraw.rows, c.rows);
    }
}

TEST(ListBoxState, ABarMovedInsideThePageNamesTheRowToPutBackAndUpWrapsAShortList) {
    const std::vector<std::string> items{"one", "two", "three"};
    // Without a page size all three items show and the box does not scroll, which is what lets Up
    // wrap further down.
    ListBox box({.items = items, .place = CellPoint{.row = 3, .col = 10}});
    EXPECT_FALSE(box.scrolls());
    // Each press changes the box, so these checks depend on their order: Down leaves item 1 for 2,
    // then Up leaves item 2 for 1, and the next Up goes round to 3.
    EXPECT_EQ(box.press(kDown).redraw.old_bar_item, 1);
    EXPECT_EQ(box.bar_row(), 6);  // title 3, rule 4, items from 5
    EXPECT_EQ(box.press(kUp).redraw.old_bar_item, 2);
    box.press(kUp);
    EXPECT_EQ(box.choice(), 3);  // every item shown: up from the first wraps to the last
    EXPECT_EQ(box.item_at({.row = 5, .col = 10}), 1);
    EXPECT_EQ(box.item_at({.row = 4, .col = 10}), std::nullopt);  // the rule
    // "three" fills columns 10-14, so column 15 is already the frame.
    EXPECT_EQ(box.item_at({.row = 7, .col = 15}), std::nullopt);  // past the widest item

    // Drawn onto a screen of its own, no backend installed: the state is the picture.
    platform::Screen screen;
    box.draw(screen);
    // Shorter texts are filled with blanks to the width of the box, five cells here.
    EXPECT_EQ(screen.text(5, 10, 5), "one  ");
    EXPECT_EQ(screen.text(7, 10, 5), "three");
    // After the wrap the bar is on item 3, at row 5 + 2 = 7; item 1, where it stood before, has
    // the plain box colours.
    EXPECT_EQ(screen.at(7, 10).attr, kBar);
    EXPECT_EQ(screen.at(5, 10).attr, kBox);
}

// Digits go to an item by its id, as the planet and starbase lists give them: the first item
// stands for none, and the ids leave gaps.
TEST(ListBoxState, TypedDigitsGoToTheItemOfThatId) {
    const std::vector<std::string> items{"Type the values", "  1 A", "133 B", "135 C", "  2 D", "200 E"};
    const std::vector<int> ids{0, 1, 133, 135, 2, 200};
    using std::chrono::milliseconds;
    const struct {
        const char* what;
        const char* digits;
        int apart_ms;  // between two keys
        int choice;
        ListResult result;  // of the last key
    } cases[] = {
        {"one digit", "2", 0, 5, ListResult::moved},
        {"three digits, each within a second", "133", 900, 3, ListResult::moved},
        {"digits that only begin an id leave the bar", "13", 0, 2, ListResult::unchanged},
        {"a number no id begins with is refused", "7", 0, 1, ListResult::refused},
        {"a number no item has is refused and leaves the bar", "1334", 0, 3, ListResult::refused},
        {"within a second 1, 2 make 12, which no id begins with", "12", 0, 2, ListResult::refused},
        {"after more than a second a digit begins a new number", "12", 1100, 5, ListResult::moved},
        {"after a refused number a digit begins a new one", "13342", 0, 5, ListResult::moved},
        {"0 is nobody's id", "0", 0, 1, ListResult::refused},
        {"200", "200", 0, 6, ListResult::moved},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ListBox box({.items = items, .ids = ids});
        ListBox::Clock::time_point at{};
        ListOutcome outcome;
        for (const char* d = c.digits; *d != '\0'; ++d, at += milliseconds(c.apart_ms)) {
            outcome = box.press(ch(*d), at);
        }
        EXPECT_EQ(box.choice(), c.choice);
        EXPECT_EQ(outcome.result, c.result);
    }
    // A letter still looks at the items' texts, and ends a number being typed.
    ListBox box({.items = items, .ids = ids});
    box.press(ch('1'));
    box.press(ch('T'));
    EXPECT_EQ(box.choice(), 1);
    EXPECT_EQ(box.press(ch('3')).result, ListResult::refused);  // "13" was not kept past the letter
}

}  // namespace
}  // namespace kelvaro::kit

#include "platform/terminal/colour_map.hpp"

#include <gtest/gtest.h>


namespace kelvaro::platform::terminal {
namespace {

TEST(ColourMap, PcColoursSwapRedAndBlue) {
    const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(ansi_colour(pc), expected[pc]) << "pc " << pc;
}

TEST(ColourMap, AttributesOnEachDepth) {
    struct Case {
        std::uint8_t attr;
        ColourDepth depth;
        TerminalStyle style;
    };
    using D = ColourDepth;
    const Case cases[] = {
        {0x13, D::sixteen, {6, 4, false, false, false}},  // cyan on blue
        {0x1F, D::sixteen, {15, 4, false, false, false}}, // bright white on blue: a bright colour
        {0x70, D::sixteen, {0, 7, false, false, false}},
        {0xCE, D::sixteen, {11, 1, false, true, false}},  // blinking yellow on red
        {0x1F, D::eight, {7, 4, true, false, false}},     // bright as bold
        {0x4C, D::eight, {1, 1, true, false, false}},     // light red on red
        {0x00, D::eight, {7, 0, false, false, false, true}},  // black on black: no pair, a blank
        {0x08, D::eight, {7, 0, false, false, false}},
        {0x70, D::none, {-1, -1, false, false, true}},    // light window: reverse video
        {0x07, D::none, {-1, -1, false, false, false}},   // the highlight bar of such a window
        {0x13, D::none, {-1, -1, false, false, false}},
        {0x1F, D::none, {-1, -1, true, false, false}},
        {0xF0, D::none, {-1, -1, false, true, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(terminal_style(c.attr, c.depth), c.style) << "attr " << int(c.attr) << " depth " << int(c.depth);
    }
}

}  // namespace
}  // namespace kelvaro::platform::terminal

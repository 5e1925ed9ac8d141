#include "platform/terminal/terminfo.hpp"

#include <gtest/gtest.h>

#include <string>

#include <curses.h>
#include <term.h>

namespace kelvaro::platform::terminal {
namespace {

// The painter's sequences for the terminals in ncurses' base set, against tparm's own bytes for
// the same capability: the cursor motions and erases made directly, and the colours made once,
// are exactly what the description says.
TEST(Terminfo, SequencesAreTheDescriptionsOwnBytes) {
    for (const char* term : {"xterm-256color", "xterm", "linux", "screen", "vt100", "vt220", "ansi", "dumb"}) {
        int error = 0;
        if (setupterm(term, 1, &error) != OK) {
            ADD_FAILURE() << "no terminfo entry for " << term;
            continue;
        }
        const Sequences q = terminfo_sequences(ColourDepth::sixteen);
        const auto expected = [](const char* cap, long a, long b = 0) {
            return with_parameters(raw_capability(cap), a, b);
        };
        for (int row = 1; row <= 25; ++row) {
            for (int col = 1; col <= 80; ++col) ASSERT_EQ(q.cup(row, col), expected("cup", row - 1, col - 1)) << term;
        }
        for (int n = 1; n <= 80; ++n) {
            if (q.hpa) {
                ASSERT_EQ(q.hpa(n), expected("hpa", n - 1)) << term;
            }
            if (q.vpa) {
                ASSERT_EQ(q.vpa(n), expected("vpa", n - 1)) << term;
            }
            if (q.ech) {
                ASSERT_EQ(q.ech(n), expected("ech", n)) << term;
            }
            ASSERT_EQ(q.cud(n), expected("cud", n)) << term;
            if (n == 1) continue;  // one step may go as cuf1, cub1 or cuu1
            ASSERT_EQ(q.cuf(n), expected("cuf", n)) << term;
            ASSERT_EQ(q.cub(n), expected("cub", n)) << term;
            ASSERT_EQ(q.cuu(n), expected("cuu", n)) << term;
        }
        EXPECT_EQ(static_cast<bool>(q.hpa), !raw_capability("hpa").empty()) << term;
        EXPECT_EQ(static_cast<bool>(q.ech), !raw_capability("ech").empty()) << term;
        for (int colour = 0; colour < 16; ++colour) {
            if (q.setaf) {
                ASSERT_EQ(q.setaf(colour), expected("setaf", colour)) << term;
            }
            if (q.setab) {
                ASSERT_EQ(q.setab(colour), expected("setab", colour)) << term;
            }
        }
        del_curterm(cur_term);
    }
}

}  // namespace
}  // namespace kelvaro::platform::terminal

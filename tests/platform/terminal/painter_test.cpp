#include "platform/terminal/painter.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvaro::platform::terminal {
namespace {

std::string csi(int n, char final) { return "\x1b[" + std::to_string(n) + final; }

// The sequences of an xterm, as its terminfo entry gives them.
Sequences xterm() {
    Sequences q;
    q.cup = [](int r, int c) { return "\x1b[" + std::to_string(r) + ";" + std::to_string(c) + "H"; };
    q.hpa = [](int c) { return csi(c, 'G'); };
    q.vpa = [](int r) { return csi(r, 'd'); };
    q.cuf = [](int n) { return n == 1 ? std::string("\x1b[C") : csi(n, 'C'); };
    q.cub = [](int n) { return n == 1 ? std::string("\b") : csi(n, 'D'); };
    q.cuu = [](int n) { return n == 1 ? std::string("\x1b[A") : csi(n, 'A'); };
    q.cud = [](int n) { return csi(n, 'B'); };
    q.cr = "\r";
    q.cub1 = "\b";
    q.civis = "\x1b[?25l";
    q.cnorm = "\x1b[?25h";
    q.clear = "\x1b[H\x1b[2J";
    q.sgr0 = "\x1b(B\x1b[m";
    q.bold = "\x1b[1m";
    q.blink = "\x1b[5m";
    q.rev = "\x1b[7m";
    q.setaf = [](int c) { return c < 8 ? csi(30 + c, 'm') : csi(90 + c - 8, 'm'); };
    q.setab = [](int c) { return csi(40 + c, 'm'); };
    q.ansi_sgr = true;
    return q;
}

constexpr int kW = 10, kH = 3;

PaintCell cell(char ch, Look look) {
    PaintCell c;
    c.bytes[0] = ch;
    c.look = look;
    return c;
}

const Look kField{0, 7};   // black on light grey
const Look kScreen{6, 4};  // cyan on blue

// A small screen in one look, painted once, so that the painter knows the terminal.
struct Canvas {
    explicit Canvas(Sequences q = xterm()) : painter(std::move(q)), shown(kW * kH), wanted(kW * kH, cell(' ', kScreen)) {
        painter.set_size(kH, kW);
        std::string first;
        painter.clear(first, shown);
        painter.update(first, shown, wanted, kW);
    }
    std::string paint(int cursor_row = 0, int cursor_col = 0) {
        std::string out;
        painter.update(out, shown, wanted, kW);
        if (cursor_row > 0) painter.cursor(out, true, cursor_row, cursor_col);
        return out;
    }
    PaintCell& at(int r, int c) { return wanted[static_cast<std::size_t>((r - 1) * kW + (c - 1))]; }
    Painter painter;
    std::vector<PaintCell> shown;
    std::vector<PaintCell> wanted;
};

TEST(Painter, SmallChangesCostOnlyWhatTheyChange) {
    Canvas s;
    for (int c = 1; c <= 8; ++c) s.at(2, c) = cell(' ', kField);
    s.at(2, 1) = cell('>', kField);
    s.paint(2, 2);
    std::string prepared;
    s.painter.prepare_pen(prepared, kField);
    EXPECT_EQ(prepared, "");  // the pen already holds the field's look

    s.at(2, 2) = cell('1', kField);  // a typed digit, where the cursor stands
    EXPECT_EQ(s.paint(2, 3), "1");
    s.at(2, 2) = cell(' ', kField);  // and taken back
    EXPECT_EQ(s.paint(2, 2), "\b \b");
    s.at(2, 4) = cell('x', kField);  // two cells on: written over rather than moved across
    EXPECT_EQ(s.paint(2, 5), "  x");
    EXPECT_EQ(s.paint(2, 5), "");    // nothing changed, nothing sent
}

TEST(Painter, OnlyThePartOfThePenThatChangesIsSent) {
    struct Case {
        Look look;
        const char* sgr;
    };
    const Case cases[] = {
        {{6, 1}, "\x1b[41m"},                  // the background alone
        {{15, 4}, "\x1b[97m"},                 // a bright foreground alone
        {{0, 7}, "\x1b[30;47m"},               // both
        {{6, 4, true, true}, "\x1b[1;5m"},     // attributes on
        {{-1, -1, false, false, true}, "\x1b[;7m"},  // shorter from a reset
    };
    for (const Case& c : cases) {
        Canvas s;
        s.at(1, 1) = cell('A', c.look);
        // From the end of the last row: back to its start and up, shorter than an absolute move.
        EXPECT_EQ(s.paint(), "\r\x1b[1d" + std::string(c.sgr) + "A") << c.sgr;
    }
}

TEST(Painter, AfterTheLastColumnAndAfterForgettingOnlySureMovesAreUsed) {
    Canvas s;
    s.at(1, kW) = cell('a', kScreen);
    s.at(1, kW - 2) = cell('b', kScreen);
    // b, then a on the last column; the cursor waits to wrap there, so the way back to the
    // row's start is a carriage return, not a relative move.
    std::string out = s.paint(1, 1);
    EXPECT_EQ(out, "\x1b[1;8Hb a\r\x1b[?25h");
    s.painter.forget();
    s.at(3, 3) = cell('c', kScreen);
    EXPECT_EQ(s.paint(), "\x1b[3;3H\x1b[;36;44mc");
}

TEST(Painter, AfterTheLastColumnNoBackspacesLeadBackAlongTheRow) {
    // The cursor waits to wrap on the last column, where a backspace would land one column off
    // (two backspaces would be the shortest way from column 10 to 8): a sure move instead.
    Canvas s;
    s.at(1, kW) = cell('a', kScreen);
    EXPECT_EQ(s.paint(1, kW - 2), "\x1b[1;10Ha\x1b[8G\x1b[?25h");
}

TEST(Painter, BlanksAreErasedWhereTheTerminalFillsInThePensColours) {
    Sequences q = xterm();
    q.el = "\x1b[K";
    q.ech = [](int n) { return csi(n, 'X'); };
    q.bce = true;
    const Look red{7, 1};
    const Look reversed{-1, -1, false, false, true};
    struct Case {
        int first, last;  // the run of blanks on row 2
        Look look;
        const char* sent;
    };
    const Case cases[] = {
        // The first paint erased the last row and left the cursor at its start: one row up.
        {1, kW, red, "\x1b[A\x1b[37;41m\x1b[K"},        // to the line's end
        {1, 9, red, "\x1b[A\x1b[37;41m\x1b[9X"},         // a count of characters
        {1, 4, red, "\x1b[A\x1b[37;41m    "},             // too short to gain by it
        {1, kW, reversed, "\x1b[A\x1b[;7m          "},   // erasing would lose the reverse
    };
    for (const Case& c : cases) {
        Canvas s(q);
        for (int col = c.first; col <= c.last; ++col) s.at(2, col) = cell(' ', c.look);
        EXPECT_EQ(s.paint(), c.sent) << c.first << "-" << c.last;
        EXPECT_EQ(s.shown, s.wanted);
    }
    // A clear in the most common look leaves only the rest to draw.
    Canvas s(q);
    std::string out;
    s.painter.clear(out, s.shown, kScreen);
    EXPECT_EQ(out, "\x1b[H\x1b[2J");  // the pen already holds that look
    EXPECT_EQ(s.paint(), "");
}

TEST(Painter, ATerminalWithoutAnsiColoursGetsItsOwnSequencesWhole) {
    Sequences q = xterm();
    q.ansi_sgr = false;
    q.setaf = [](int c) { return "<fg" + std::to_string(c) + ">"; };
    q.setab = [](int c) { return "<bg" + std::to_string(c) + ">"; };
    q.corner_scrolls = true;
    Canvas s(q);
    s.at(1, 1) = cell('A', Look{0, 7, true});
    s.at(kH, kW) = cell('Z', kField);  // would scroll the whole terminal: left out
    EXPECT_EQ(s.paint(), "\r\x1b[1d\x1b(B\x1b[m\x1b[1m<fg0><bg7>A");
}

}  // namespace
}  // namespace kelvaro::platform::terminal

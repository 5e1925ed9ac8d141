/*
 * Turns a block of the machine's screen into text, one output line per row, either by character or
 * by attribute. Both views read the cells through platform::screen(), so they show the screen as
 * it stands at the call. whole_screen joins the two into one string that a test can keep and
 * compare later.
 */
#include "support/screen_picture.hpp"

#include <array>
#include <utility>

#include "platform/machine.hpp"

namespace kelvaro::testing {

namespace {

constexpr std::array<std::pair<std::uint8_t, const char*>, 25> kGlyphs{{
    {15, "☼"},  {30, "▲"},  {31, "▼"},  {179, "│"}, {183, "╖"}, {184, "╕"}, {186, "║"},
    {187, "╗"}, {188, "╝"}, {189, "╜"}, {190, "╛"}, {191, "┐"}, {192, "└"}, {196, "─"},
    {200, "╚"}, {201, "╔"}, {205, "═"}, {211, "╙"}, {212, "╘"}, {213, "╒"}, {214, "╓"},
    {217, "┘"}, {218, "┌"}, {0, "@"},   {255, "?"},
}};

void append_glyph(std::string& out, std::uint8_t ch) {
    if (ch >= 32 && ch < 127) {
        out.push_back(static_cast<char>(ch));
        return;
    }
    // A glyph takes several bytes of UTF-8, so a line's length in bytes can exceed its width in
    // cells.
    for (const auto& [code, glyph] : kGlyphs) {
        if (code == ch) {
            out += glyph;
            return;
        }
    }
    out.push_back('?');
}

}  // namespace

std::string picture(int row, int col, int width, int height) {
    std::string out;
    for (int r = row; r < row + height; ++r) {
        for (int c = col; c < col + width; ++c) append_glyph(out, platform::screen().at(r, c).ch);
        out.push_back('\n');
    }
    return out;
}

std::string colour_picture(int row, int col, int width, int height, const ColourLegend& legend) {
    std::string out;
    for (int r = row; r < row + height; ++r) {
        for (int c = col; c < col + width; ++c) {
            const auto it = legend.find(platform::screen().at(r, c).attr);
            out.push_back(it != legend.end() ? it->second : '?');
        }
        out.push_back('\n');
    }
    return out;
}

std::string whole_screen() {
    ColourLegend every_attribute;
    // Each attribute stands for itself as a raw byte, so the lookup finds all 256 values and no
    // two colours look alike; the result is for comparing, not for printing.
    for (int a = 0; a < 256; ++a) {
        every_attribute[static_cast<std::uint8_t>(a)] = static_cast<char>(a);
    }
    return picture(1, 1, platform::kCols, platform::kRows) +
           colour_picture(1, 1, platform::kCols, platform::kRows, every_attribute);
}

}  // namespace kelvaro::testing

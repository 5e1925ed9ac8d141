#include "platform/terminal/key_map.hpp"

#include <array>
#include <utility>

#include "platform/cp437.hpp"

#include <curses.h>  // last, for its macros

namespace kelvaro::platform::terminal {

namespace {

// Besides the plain cursor keys, terminals report the keypad's corners (A1 upper left = Home,
// A3 = PgUp, C1 = End, C3 = PgDn) and the VT220 editing block (Find where Home sits, Select
// where End sits) under their own codes.
constexpr std::array<std::pair<int, std::uint8_t>, 29> kExtended{{
    {KEY_UP, scan::kUp},
    {KEY_DOWN, scan::kDown},
    {KEY_LEFT, scan::kLeft},
    {KEY_RIGHT, scan::kRight},
    {KEY_HOME, scan::kHome},
    {KEY_END, scan::kEnd},
    {KEY_PPAGE, scan::kPgUp},
    {KEY_NPAGE, scan::kPgDn},
    {KEY_A1, scan::kHome},
    {KEY_A3, scan::kPgUp},
    {KEY_C1, scan::kEnd},
    {KEY_C3, scan::kPgDn},
    {KEY_FIND, scan::kHome},
    {KEY_SELECT, scan::kEnd},
    {KEY_IC, scan::kInsert},
    {KEY_DC, scan::kDelete},
    {KEY_BTAB, scan::kShiftTab},
    {KEY_F(1), scan::kF1},
    {KEY_F(2), scan::kF2},
    {KEY_F(3), scan::kF3},
    {KEY_F(4), scan::kF4},
    {KEY_F(5), scan::kF5},
    {KEY_F(6), scan::kF6},
    {KEY_F(7), scan::kF7},
    {KEY_F(8), scan::kF8},
    {KEY_F(9), scan::kF9},
    {KEY_F(10), scan::kF10},
    {KEY_F(11), scan::kF11},
    {KEY_F(12), scan::kF12},
}};

}  // namespace

std::optional<Key> key_from_curses(int code) {
    switch (code) {
        case KEY_ENTER: return Key::character(kEnter);
        case KEY_BACKSPACE: return Key::character(kBackspace);
        default: break;
    }
    for (const auto& [curses_code, scan_code] : kExtended) {
        if (curses_code == code) return Key::extended(scan_code);
    }
    return std::nullopt;
}

std::optional<Key> key_from_char(char32_t c) {
    // A NUL would read as the lead-in of an extended key.
    if (c == 0) return std::nullopt;
    if (c == U'\r' || c == U'\n') return Key::character(kEnter);
    if (c == 127 || c == U'\b') return Key::character(kBackspace);
    if (c < 128) return Key::character(static_cast<std::uint8_t>(c));
    if (std::optional<std::uint8_t> code = cp437_from_unicode(c)) return Key::character(*code);
    return std::nullopt;
}

}  // namespace kelvaro::platform::terminal

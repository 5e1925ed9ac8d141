/*
 * Checks how terminal input becomes the PC keys that the program reads. Curses key codes go
 * through key_from_curses and typed characters through key_from_char; both return nothing for
 * input without a PC counterpart.
 */
#include "platform/terminal/key_map.hpp"

#include <gtest/gtest.h>

#include <curses.h>

namespace kelvaro::platform::terminal {
namespace {

TEST(KeyMap, CursesKeysBecomePcScanCodes) {
    // Several curses codes may lead to one PC key: KEY_HOME, KEY_A1 and KEY_FIND all become Home,
    // because terminals report that key differently.
    const std::pair<int, Key> cases[] = {
        {KEY_UP, Key::extended(scan::kUp)},       {KEY_DOWN, Key::extended(scan::kDown)},
        {KEY_LEFT, Key::extended(scan::kLeft)},   {KEY_RIGHT, Key::extended(scan::kRight)},
        {KEY_PPAGE, Key::extended(scan::kPgUp)},  {KEY_NPAGE, Key::extended(scan::kPgDn)},
        {KEY_HOME, Key::extended(scan::kHome)},   {KEY_END, Key::extended(scan::kEnd)},
        {KEY_A1, Key::extended(scan::kHome)},     {KEY_C1, Key::extended(scan::kEnd)},
        {KEY_A3, Key::extended(scan::kPgUp)},     {KEY_C3, Key::extended(scan::kPgDn)},
        {KEY_FIND, Key::extended(scan::kHome)},   {KEY_SELECT, Key::extended(scan::kEnd)},
        {KEY_F(1), Key::extended(scan::kF1)},     {KEY_ENTER, Key::character(13)},
        {KEY_BACKSPACE, Key::character(8)},
        // The PC's own numbers, where nothing in the program reads the key.
        {KEY_F(10), Key::extended(68)},           {KEY_F(11), Key::extended(133)},
        {KEY_F(12), Key::extended(134)},          {KEY_IC, Key::extended(82)},
        {KEY_DC, Key::extended(83)},              {KEY_BTAB, Key::extended(15)},
    };
    for (const auto& [code, key] : cases) {
        // The fatal check comes first because the next line dereferences the optional, which must
        // not be done when it is empty.
        ASSERT_TRUE(key_from_curses(code).has_value()) << "code " << code;
        EXPECT_EQ(*key_from_curses(code), key) << "code " << code;
    }
    EXPECT_EQ(key_from_curses(KEY_MOUSE), std::nullopt);
    EXPECT_EQ(key_from_curses(KEY_B2), std::nullopt);
}

// Both line ends become Enter (13), and both 127 and backspace become 8. Other characters take
// their code page 437 number, so é becomes 130, while € has no code there and gives no key.
TEST(KeyMap, TypedCharacters) {
    const std::pair<char32_t, std::optional<Key>> cases[] = {
        {U'\r', Key::character(13)}, {U'\n', Key::character(13)}, {127, Key::character(8)},
        {U'\b', Key::character(8)},  {27, Key::character(27)},    {U'a', Key::character('a')},
        {U'é', Key::character(130)}, {U'½', Key::character(171)}, {U'€', std::nullopt},
        {0, std::nullopt},
    };
    for (const auto& [c, key] : cases) EXPECT_EQ(key_from_char(c), key) << "char " << int(c);
}

}  // namespace
}  // namespace kelvaro::platform::terminal

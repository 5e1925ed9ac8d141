#pragma once
// What the terminal's keys mean to the program: curses key codes and typed characters turned
// into PC key values.

#include <optional>

#include "platform/input.hpp"

namespace kelvaro::platform::terminal {

// A curses function-key code (KEY_UP, KEY_A1, ...); nothing for keys the PC keyboard lacks.
std::optional<Key> key_from_curses(int code);

// A typed character: Enter as 13 whether the terminal sends CR or LF, Backspace and DEL as 8,
// other characters as the CP437 code showing them; nothing when no code shows it.
std::optional<Key> key_from_char(char32_t c);

}  // namespace kelvaro::platform::terminal

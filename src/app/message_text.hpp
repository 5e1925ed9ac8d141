#pragma once
// What the programs print on standard output and standard error: a line that may quote a name
// the user typed or a game directory holds, none of whose bytes may reach the terminal as a
// control (a title or clear-screen sequence, a bell, a line end inside the line).

#include <cstdio>
#include <string>
#include <string_view>

namespace kelvaro::app {

// text with every control character as '?': the C0 codes and DEL, and the C1 codes whether
// written as UTF-8 characters or as bytes that begin no UTF-8 character. Other bytes stay as
// they are, so a name in the locale's own set still reads as it was typed.
std::string printable_text(std::string_view text);

// "PROGRAM: MESSAGE" and a line end on to, the message printable.
void say(std::FILE* to, std::string_view program, std::string_view message);

}  // namespace kelvaro::app

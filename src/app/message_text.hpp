#pragma once
// What the programs print on standard output and standard error: a line that may quote a name
// the user typed or a game directory holds, none of whose bytes may reach the terminal as a
// control (a title or clear-screen sequence, a bell, a line end inside the line).

#include <cstdio>
#include <string>
#include <string_view>

namespace kelvaro::app {

// "PROGRAM: MESSAGE" and a line end on to, the message without a control character
// (platform::stderr_text).
void say(std::FILE* to, std::string_view program, std::string_view message);

}  // namespace kelvaro::app

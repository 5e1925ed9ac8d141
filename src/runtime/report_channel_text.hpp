#pragma once
// Texts crossing between the program and the system around a report. The program's texts are
// code page 437, as typed and shown on its screen; the system's are UTF-8.

#include <string>
#include <string_view>

namespace kelvaro::runtime {

// A typed file name as the file system's UTF-8 name: a typed "ä" is code 132 and names the
// file "ä", not a name holding one stray byte. ASCII stays as it is.
std::string file_system_name(std::string_view typed);

// A system message (a localised one comes as UTF-8) as the screen can show it: characters
// without a code page 437 code become '?', control codes blanks, broken sequences '?'.
std::string cp437_message(std::string_view text);

}  // namespace kelvaro::runtime

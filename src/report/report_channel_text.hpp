#pragma once
// A typed file name on its way to the file system. The program's texts are code page 437, as
// typed and shown on its screen; the file system's names are UTF-8. (Text from outside on its
// way to the screen, standard error or a report: platform/foreign_text.)

#include <string>
#include <string_view>

namespace kelvaro::report {

// A typed file name as the file system's UTF-8 name: a typed "ä" is code 132 and names the
// file "ä", not a name holding one stray byte. ASCII stays as it is.
std::string file_system_name(std::string_view typed);

}  // namespace kelvaro::report

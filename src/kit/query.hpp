#pragma once
// The query box: a question with two answer buttons.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kelvaro::kit {

// Shows message lines 0..last_line of lines under a title, with two buttons. answer: in, 0
// highlights the first button and 1 the second; out, 0 first, 1 second, -1 cancelled.
// Writes back: position (the "r:c" form normalised), title (trimmed and centred), both labels
// (trimmed and widened). style 1 gives the alert colours.
void QUERY(int last_line, std::span<const std::string> lines, std::string& position,
           std::string& title, std::string& first_label, std::string_view first_hot_keys,
           std::string& second_label, std::string_view second_hot_keys, int style,
           std::int16_t& answer);

// A yes/no QUERY: answer 0 No, 1 Yes, -1 cancelled.
void QUESTION(int last_line, std::span<const std::string> lines, std::string& position,
              std::int16_t& answer);

}  // namespace kelvaro::kit

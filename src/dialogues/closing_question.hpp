#pragma once

#include <cstdint>
#include <string_view>

namespace kelvaro::dialogues {

// The question that ends every calculator pass ("Check Another Planet ?"), asked in the upper
// right quadrant with the calculator's answer variable, which keeps its value from pass to pass.
// Yes clears the screen for the next pass and gives true; No or cancel leaves a cleared screen in
// bright white on black for the main menu and gives false.
bool another_pass(std::string_view question, std::int16_t& answer);

}  // namespace kelvaro::dialogues

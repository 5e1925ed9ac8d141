#pragma once

#include <string_view>

#include "kit/query.hpp"

namespace kelvaro::dialogues {

// The question that ends every calculator pass ("Check Another Planet ?"), asked in the upper
// right quadrant and opening on the reply given to it last (its caller hands that back in).
// Yes clears the screen for the next pass; No or cancel leaves a cleared screen in bright white
// on black for the main menu.
kit::YesNo ask_another_pass(std::string_view question, kit::YesNo last_reply);

}  // namespace kelvaro::dialogues

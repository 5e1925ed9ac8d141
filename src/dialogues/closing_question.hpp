#pragma once

#include <functional>
#include <string_view>

namespace kelvaro::dialogues {

// A calculator's passes until the question that ends each of them ("Check Another Planet ?")
// is answered other than Yes. Each pass is given the item of the last list of the pass before
// (0 for the first) and gives its own. The question stands in the upper right quadrant and
// opens on the reply given to it last; Yes clears the screen for the next pass, No or cancel
// leaves a cleared screen in bright white on black for the main menu.
void repeat_passes(std::string_view question, const std::function<int(int last_choice)>& pass);

}  // namespace kelvaro::dialogues

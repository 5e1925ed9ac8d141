#pragma once

#include <functional>
#include <string_view>

#include "kit/query.hpp"

namespace kelvaro::dialogues {

// What a calculator's passes remember from one to the next.
struct PassMemory {
    // The item the next list opens on: the one chosen in the list shown last, the report's
    // destination menu included (1 screen, 2 printer, 3 file), so a new pass's first list opens
    // where the last destination was chosen. 0 (the first item) before any.
    int list_item = 0;
    // The reply the closing question opens on: the one given to it last.
    kit::YesNo closing_reply = kit::YesNo::no;
};

// A calculator's passes until the question that ends each of them ("Check Another Planet ?")
// is answered other than Yes, each pass given what the passes before left in memory. The
// question stands in the upper right quadrant and opens on the reply given to it last; Yes
// clears the screen for the next pass, No or cancel leaves a cleared screen in bright white on
// black for the main menu.
void repeat_passes(std::string_view question, const std::function<void(PassMemory& memory)>& pass);

// The same for passes that can be left at their first list (Esc there): such a pass gives
// false, and the calculator ends at once on the screen No would leave.
void repeat_passes_until_left(std::string_view question,
                              const std::function<bool(PassMemory& memory)>& pass);

}  // namespace kelvaro::dialogues

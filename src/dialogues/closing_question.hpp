#pragma once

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

// The question that ends each pass of a calculator ("Check Another Planet ?"): true for Yes,
// which clears the screen for the next pass. It stands in the upper right quadrant and opens on
// the reply memory holds, and memory keeps the one given; No or cancel leaves a cleared screen
// in bright white on black for the main menu.
bool ask_another_pass(std::string_view question, PassMemory& memory);

// A calculator left before its closing question (Esc on the list a pass begins with): the
// screen No would leave.
void leave_passes();

}  // namespace kelvaro::dialogues

#pragma once
// The query box: message lines under a title, with two answer buttons.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "kit/place.hpp"

namespace kelvaro::kit {

enum class Answer : std::uint8_t { first, second, cancelled };

struct QueryRequest {
    // At least one line; each is shown as it is.
    std::span<const std::string> lines = {};
    BoxPlace place = Quadrant::centre;
    // Trimmed and centred over the box.
    std::string_view title = {};
    // Labels are trimmed and centred on buttons of one width, at least 8. A hot key of the
    // button that is not highlighted moves the highlight to it.
    std::string_view first_label = {};
    std::string_view first_hot_keys = {};
    // Without a second label the box has one button, under the middle of the box.
    std::string_view second_label = {};
    std::string_view second_hot_keys = {};
    // Bright white on red with a blinking title instead of black on brown.
    bool alert = false;
    // The button lit first. A cancelled answer lights the second, so Enter confirms that one:
    // an answer left over from a cancelled box never comes back as cancelled by itself.
    Answer highlighted = Answer::first;
};

// The button confirmed with Enter or a click on the lit button, or cancelled by Esc or a click
// outside the box. Throws std::invalid_argument for a request without message lines.
Answer ask_query(const QueryRequest& query);

enum class YesNo : std::uint8_t { no, yes, cancelled };

// A yes/no query box under "Q  U  E  S  T  I  O  N" with No first; highlighted as for
// QueryRequest (a cancelled answer lights Yes).
YesNo ask_question(std::span<const std::string> lines, BoxPlace place,
                   YesNo highlighted = YesNo::no);

}  // namespace kelvaro::kit

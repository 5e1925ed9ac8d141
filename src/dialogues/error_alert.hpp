#pragma once

#include <string>
#include <vector>

namespace kelvaro::dialogues {

// A failure the user may put right and try again after: the message lines under "E  R  R  O  R"
// in the alert colours, each with a blank either side to keep it off the frame, and OK and Retry,
// in the middle of the screen. True for Retry; OK and cancel give false.
bool retry_after_error(std::vector<std::string> lines);

}  // namespace kelvaro::dialogues

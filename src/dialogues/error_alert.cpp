/*
 * Shows a failure in an alert box with two buttons and reduces the answer to whether to try again.
 * The lines are taken by value, so padding them leaves the caller's own copy unchanged.
 */
#include "dialogues/error_alert.hpp"

#include "kit/query.hpp"

namespace kelvaro::dialogues {

bool retry_after_error(std::vector<std::string> lines) {
    for (std::string& line : lines) line = " " + line + " ";  // a margin inside the frame
    const kit::Answer answer = kit::ask_query({.lines = lines,
                                               .place = kit::Quadrant::centre,
                                               .title = "E  R  R  O  R",
                                               .first_label = "OK",
                                               .first_hot_keys = "Oo",
                                               .second_label = "Retry",
                                               .second_hot_keys = "Rr",
                                               .alert = true});
    // Only the second button, Retry, counts; any other answer means giving up.
    return answer == kit::Answer::second;
}

}  // namespace kelvaro::dialogues

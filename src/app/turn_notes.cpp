/*
 * Turns the notes on a player's turn into padded lines and shows them in one box with a single OK
 * button, capping the lines so that a long list cannot outgrow it.
 */
#include "app/turn_notes.hpp"

#include "kit/query.hpp"

namespace kelvaro::app {

std::vector<std::string> turn_note_lines(std::span<const std::string> notes) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < notes.size() && i < kMostNoteLines; ++i) {
        lines.push_back(" " + notes[i] + " ");  // a margin inside the frame
    }
    // Ten notes give eight lines and " ... and 2 more "; exactly eight give no extra line.
    if (notes.size() > kMostNoteLines) {
        lines.push_back(" ... and " + std::to_string(notes.size() - kMostNoteLines) + " more ");
    }
    return lines;
}

bool show_turn_notes(std::span<const std::string> notes) {
    // False tells the caller that nothing was drawn, so no repaint is needed.
    if (notes.empty()) return false;
    const std::vector<std::string> lines = turn_note_lines(notes);
    kit::ask_query({.lines = lines,
                    .place = kit::Quadrant::centre,
                    .title = "N  O  T  E",
                    .first_label = "OK",
                    .first_hot_keys = "Oo"});
    return true;
}

}  // namespace kelvaro::app

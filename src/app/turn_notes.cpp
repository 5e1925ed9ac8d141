#include "app/turn_notes.hpp"

#include <string_view>

#include "kit/query.hpp"
#include "runtime/text_value.hpp"

namespace kelvaro::app {

namespace {

// A note as the rows it takes: broken at a blank (or, with none, where the row is full) when
// longer than a row, the rest indented under it.
std::vector<std::string> rows_of(std::string_view note) {
    std::vector<std::string> rows;
    std::string indent;
    while (indent.size() + note.size() > kNoteWidth) {
        const std::size_t room = kNoteWidth - indent.size();
        const auto [row, rest] = runtime::broken_once(note, room);
        rows.push_back(indent + std::string(row));
        note = rest;
        indent = "  ";
    }
    rows.push_back(indent + std::string(note));
    return rows;
}

}  // namespace

std::vector<std::string> turn_note_lines(std::span<const std::string> notes) {
    std::vector<std::string> lines;
    std::size_t shown = 0;
    for (; shown < notes.size(); ++shown) {
        std::vector<std::string> rows = rows_of(notes[shown]);
        if (lines.size() + rows.size() > kMostNoteLines) {
            if (!lines.empty()) break;
            rows.resize(kMostNoteLines);  // one note of more rows than the box holds
        }
        // A margin inside the frame.
        for (const std::string& row : rows) lines.push_back(" " + row + " ");
    }
    if (shown < notes.size()) {
        lines.push_back(" ... and " + std::to_string(notes.size() - shown) + " more ");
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

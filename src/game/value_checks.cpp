#include "game/value_checks.hpp"

namespace kelvaro::game {

std::string off_range_note(std::string_view subject, const ValueCheck& check, std::int64_t value) {
    std::string note = std::string(subject) + ": " + std::string(check.field) + " " +
                       std::to_string(value);
    if (!check.unit.empty()) note.append(" ").append(check.unit);
    const std::string low = std::to_string(check.range.low);
    if (check.range.high) {
        note += " is not " + low + " to " + std::to_string(*check.range.high);
    } else {
        note += " is below " + low;
    }
    if (!check.outcome.empty()) note.append(", ").append(check.outcome);
    return note;
}

bool check_value(std::string_view subject, const ValueCheck& check, std::int64_t value,
                 std::vector<std::string>& notes) {
    if (check.range.holds(value)) return true;
    notes.push_back(off_range_note(subject, check, value));
    return false;
}

}  // namespace kelvaro::game

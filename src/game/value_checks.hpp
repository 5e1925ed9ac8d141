#pragma once
// A value from a game file checked against the range the figures that use it take. A value off
// its range is never used as it stands: the start-up note names it, one line in one form for
// every reader of the game's files, and says what is done instead:
//   "planet 133: colonist tax 150 % is not 0 to 100, left out"
//   "planet 133: money -5 MC is below 0, taken as 0"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro::game {

struct ValueRange {
    std::int64_t low = 0;
    std::optional<std::int64_t> high = std::nullopt;  // none: no upper limit
    bool holds(std::int64_t value) const { return value >= low && (!high || value <= *high); }
};

// What is done with a value off its range, as the note's last words say it.
inline constexpr std::string_view kAskedFor = "asked for";   // stands typed, and Enter refuses it
inline constexpr std::string_view kLeftOut = "left out";     // the line that would use it goes
inline constexpr std::string_view kTakenAsNone = "taken as none";
inline constexpr std::string_view kTakenAs0 = "taken as 0";

struct ValueCheck {
    std::string_view field;         // "colonist tax"
    ValueRange range = {};
    std::string_view unit = {};     // after the value, a blank between: "%", "MC", "kt"
    std::string_view outcome = {};  // kAskedFor, kLeftOut...; nothing said when empty
};

// "<subject>: <field> <value> <unit> is not <low> to <high>, <outcome>" ("is below <low>"
// without a high); subject names the record ("planet 133").
std::string off_range_note(std::string_view subject, const ValueCheck& check, std::int64_t value);

// Whether value lies in the check's range; when not, its note goes into notes.
bool check_value(std::string_view subject, const ValueCheck& check, std::int64_t value,
                 std::vector<std::string>& notes);

}  // namespace kelvaro::game

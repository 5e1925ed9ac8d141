#pragma once
// Which form of a player's turn is read when the game directory holds both, decided from what
// each form is known to hold: a newer result file is read over a stale unpacked set even when
// that set is damaged, and a damaged form is refused only when it is the one that would be read.

#include <optional>
#include <string>
#include <vector>

#include "game/player_turn.hpp"

namespace kelvaro::game {

// One form of the turn as far as it could be read.
struct TurnFormState {
    // The file a note names for it: genN.dat (pdataN.dat without one) or playerN.rst.
    std::string name;
    // The turn its gen record names when that record could be read, whatever else is damaged.
    std::optional<int> turn = {};
    // When the host ran that turn (YYYYMMDDHHMMSS), empty when unknown.
    std::string host_run = {};
    // Why it cannot be used, as the note says it ("pdata7.dat: a count of -1 planets is not 0
    // to 500"); empty for a sound form.
    std::string fault = {};
    // False for an unpacked set missing genN.dat or pdataN.dat.
    bool complete = true;

    bool sound() const { return complete && fault.empty(); }
};

struct TurnFormChoice {
    TurnSource form = TurnSource::unpacked;
    // The chosen form is damaged: the turn is refused with its fault.
    bool refused = false;
    // The start-up note's first lines: why the other form is not read.
    std::vector<std::string> notes = {};
};

// At least one form is given. The form of the higher turn is the one read, the unpacked set at
// the same turn (it holds the player's own changes), with a note when the host has run that turn
// again since. A damaged form is refused when it is the one read, or when its turn cannot be
// told; one known to be older is passed over and named in the note. An incomplete unpacked set
// gives way to a sound result file, whatever its turn.
TurnFormChoice choose_turn_form(const std::optional<TurnFormState>& unpacked,
                                const std::optional<TurnFormState>& result);

}  // namespace kelvaro::game

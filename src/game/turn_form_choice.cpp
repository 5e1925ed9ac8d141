#include "game/turn_form_choice.hpp"

namespace kelvaro::game {

namespace {

std::string turn_of(const TurnFormState& form) {
    return form.name + " (turn " + std::to_string(*form.turn) + ")";
}

std::string read_not(const TurnFormState& read, const TurnFormState& passed, TurnSource form) {
    // A result file read over the unpacked set: the host has run since it was unpacked.
    return (form == TurnSource::result_file ? "Not unpacked: " : "") + turn_of(read) + " read, not " +
           turn_of(passed);
}

// The one form there is: read, or refused with its fault.
TurnFormChoice alone(const TurnFormState& form, TurnSource source) {
    return {.form = source, .refused = !form.sound()};
}

// Whether the unpacked set is the one read when both forms tell their turn.
bool unpacked_wins(const TurnFormState& unpacked, const TurnFormState& result) {
    return *unpacked.turn >= *result.turn;
}

// Both forms sound: the higher turn, the unpacked set at the same.
TurnFormChoice both_sound(const TurnFormState& unpacked, const TurnFormState& result) {
    if (!unpacked_wins(unpacked, result)) {
        return {.form = TurnSource::result_file,
                .notes = {read_not(result, unpacked, TurnSource::result_file)}};
    }
    TurnFormChoice choice{.form = TurnSource::unpacked};
    // At the same turn the unpacked files hold the player's own changes, even when the host has
    // run the turn again since they were unpacked; the player is told.
    if (*unpacked.turn == *result.turn && !unpacked.host_run.empty() &&
        result.host_run > unpacked.host_run) {
        choice.notes.push_back(unpacked.name + " read, but " + result.name +
                               " is of a later host run of turn " + std::to_string(*result.turn));
    }
    return choice;
}

}  // namespace

TurnFormChoice choose_turn_form(const std::optional<TurnFormState>& unpacked,
                                const std::optional<TurnFormState>& result) {
    if (!result) return alone(*unpacked, TurnSource::unpacked);
    if (!unpacked) return alone(*result, TurnSource::result_file);
    if (!unpacked->complete) {
        TurnFormChoice choice = alone(*result, TurnSource::result_file);
        choice.notes.push_back(unpacked->name + " is incomplete: " + result->name + " is read");
        return choice;
    }
    if (unpacked->sound() && result->sound()) return both_sound(*unpacked, *result);
    // A damaged form whose turn cannot be told may be the newer one: it is not passed over.
    if (!unpacked->turn) return {.form = TurnSource::unpacked, .refused = true};
    if (!result->turn) return {.form = TurnSource::result_file, .refused = true};
    const bool unpacked_read = unpacked_wins(*unpacked, *result);
    const TurnFormState& read = unpacked_read ? *unpacked : *result;
    const TurnFormState& passed = unpacked_read ? *result : *unpacked;
    const TurnSource form = unpacked_read ? TurnSource::unpacked : TurnSource::result_file;
    if (!read.sound()) return {.form = form, .refused = true};
    return {.form = form,
            .notes = {read_not(read, passed, form), "Not read: " + passed.fault}};
}

}  // namespace kelvaro::game

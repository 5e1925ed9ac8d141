#pragma once
// The "Select Planet" list a pass of the tax or defence calculator begins with when the player's
// turn is loaded: "Type the values" first, then every planet of the player in id order.

#include "dialogues/calculator_pass.hpp"
#include "dialogues/turn_record_list.hpp"
#include "game/player_turn.hpp"
#include "kit/cells.hpp"
#include "report/report_line.hpp"

namespace kelvaro::planets {

class PlanetList {
public:
    // Without a turn there is no list, and every pass is one of typed values.
    explicit PlanetList(const game::PlayerTurn* turn);

    // A pass's start: the frame painted and, with a turn, the list over it, opening on the item
    // chosen last, then the frame afresh, so the questions meet it as in a pass without a list.
    // False for Esc on the list, which ends the calculator.
    bool begin_pass(const dialogues::PassFrame& frame) { return list_.begin_pass(frame); }
    // Whether passes begin with the list: a pass given up goes back to it, and without it to
    // the main menu.
    bool listed() const { return list_.listed(); }
    // After a planet's pass the list opens on the next planet in id order, the last one's on
    // "Type the values".
    void step_to_next() { list_.step_to_next(); }
    // The planet of this pass; none for "Type the values" or without a turn.
    const game::TurnPlanet* planet() const;
    // The pass's report: a planet's begins with its heading on the row above the lines, and
    // stands in planet_window, which has room for it.
    void send_report(const dialogues::PassFrame& frame, report::ReportLines lines,
                     const kit::Rect& planet_window, dialogues::PassMemory& memory) const;

private:
    const game::PlayerTurn* turn_;
    dialogues::TurnRecordList list_;
};

}  // namespace kelvaro::planets

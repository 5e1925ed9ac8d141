#pragma once
// The "Select Ship" list a pass of the distance calculator begins with when the player's turn is
// loaded: "Type the values" first, then every ship of the player in id order, and a ship's
// position, waypoint, warp and accelerators as the answers already typed.

#include <optional>
#include <string>

#include "dialogues/calculator_pass.hpp"
#include "dialogues/question.hpp"
#include "dialogues/turn_record_list.hpp"
#include "game/host_configuration.hpp"
#include "game/player_turn.hpp"
#include "game/ship_list.hpp"
#include "kit/side_panel.hpp"

namespace kelvaro::travel {

// The player's ships and what their trips are worked out with.
struct TurnShips {
    const game::PlayerTurn& turn;
    const game::ShipList& list;
    const game::HostConfiguration& host;
};

// "104 C.C.S.S. Atlantis  w9 1393,2654": the id right-aligned in three columns, the ship's own
// name or else its hull's, its warp and where it is.
std::string ship_item(const game::TurnShip& ship, const game::ShipList& list);

// The ship's own name, or its hull's when it has none.
std::string ship_name(const game::TurnShip& ship, const game::ShipList& list);

// A ship's answers to the calculator's questions: its position as the start, its waypoint as
// the destination (nothing typed when it has none), its warp, and "y" or "n" for its hull's
// gravitonic accelerators.
struct ShipAnswers {
    std::optional<dialogues::TypedAnswer> start_x, start_y, end_x, end_y, warp;
    std::string gravitonic;
};
ShipAnswers ship_answers(const game::TurnShip& ship);

// What the panel beside the Select Ship list shows of a ship: hull, engine, warp, position,
// waypoint, fuel and mass.
inline constexpr int kShipPanelRows = 7;
kit::PanelText ship_panel(const game::TurnShip& ship, const game::ShipList& list);

class ShipChoice {
public:
    // Without a turn there is no list, and every pass is one of typed values.
    explicit ShipChoice(const TurnShips* ships);

    // A pass's start: the frame painted and, with a turn, the list over it, opening on the item
    // chosen last, then the frame afresh. False for Esc on the list, which ends the calculator.
    bool begin_pass(const dialogues::PassFrame& frame) { return list_.begin_pass(frame); }
    // After a ship's pass the list opens on the next ship in id order, the last one's on "Type
    // the values".
    void step_to_next() { list_.step_to_next(); }
    // The ship of this pass; none for "Type the values" or without a turn.
    const game::TurnShip* ship() const;

private:
    const TurnShips* ships_;
    dialogues::TurnRecordList list_;
};

}  // namespace kelvaro::travel

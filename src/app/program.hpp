#pragma once

namespace kelvaro::app {

struct GameSession;

// The main program: the main screen and menu, dispatching to the calculators and the About
// screen until Exit. With a game, the main screen names it.
void run_program(const GameSession* game = nullptr);

}  // namespace kelvaro::app

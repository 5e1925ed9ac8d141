#pragma once

namespace kelvaro::app {

// The main program: the main screen and menu, dispatching to the calculators and the About
// screen until Exit.
void run_program();

}  // namespace kelvaro::app

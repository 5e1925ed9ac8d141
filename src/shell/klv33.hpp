#pragma once

namespace kelvaro::shell {

// The main program: the main screen and menu, dispatching to the calculators and the About
// screen until Exit.
void KLV33();

}  // namespace kelvaro::shell

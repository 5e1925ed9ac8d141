#pragma once

namespace kelvaro::ships {

// The whole dialogue of this calculator, pass after pass, until the user declines to go on.
void ship_builder();

}  // namespace kelvaro::ships

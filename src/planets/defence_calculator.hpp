#pragma once

namespace kelvaro::planets {

// The whole dialogue of this calculator, pass after pass, until the user declines to go on.
void defence_calculator();

}  // namespace kelvaro::planets

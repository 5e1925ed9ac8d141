#pragma once

namespace kelvaro::travel {

// The whole dialogue of this calculator, pass after pass, until the user declines to go on.
void travel_calculator();

}  // namespace kelvaro::travel

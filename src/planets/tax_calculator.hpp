#pragma once

namespace kelvaro::planets {

// The whole dialogue of this calculator, pass after pass, until the user declines to go on.
void tax_calculator();

}  // namespace kelvaro::planets

#include "planets/tax_calculator.hpp"

namespace kelvaro::planets {

void tax_calculator() {}

}  // namespace kelvaro::planets

#include "planets/defence_calculator.hpp"

namespace kelvaro::planets {

void defence_calculator() {}

}  // namespace kelvaro::planets

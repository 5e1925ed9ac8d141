#include "travel/travel_calculator.hpp"

namespace kelvaro::travel {

void travel_calculator() {}

}  // namespace kelvaro::travel

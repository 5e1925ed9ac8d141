#include "ships/ship_builder.hpp"

namespace kelvaro::ships {

void ship_builder() {}

}  // namespace kelvaro::ships

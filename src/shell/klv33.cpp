#include "shell/klv33.hpp"

namespace kelvaro::shell {

void KLV33() {}

}  // namespace kelvaro::shell

/*
 * Sounds the error beep by handing a constant tone table to the platform.
 */
#include "kit/beep.hpp"

#include <array>

#include "platform/machine.hpp"

namespace kelvaro::kit {

void error_beep() {
    static constexpr std::array<platform::Tone, 3> kTones{{{1000, 1}, {1500, 2}, {500, 1}}};
    platform::play(kTones);
}

}  // namespace kelvaro::kit

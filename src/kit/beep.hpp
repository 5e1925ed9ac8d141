#pragma once

namespace kelvaro::kit {

// The error beep: 1000 Hz for 1 tick, 1500 Hz for 2 ticks, 500 Hz for 1 tick.
void error_beep();

}  // namespace kelvaro::kit

#pragma once

namespace kelvaro::app {

// The version on the status line and the credits in a window, until any key.
void about_screen();

}  // namespace kelvaro::app

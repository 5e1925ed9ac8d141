#pragma once

namespace kelvaro::shell {

// The version on the status line and the credits in a window, until any key.
void about_screen();

}  // namespace kelvaro::shell

#include "app/about.hpp"

#include <array>
#include <string>
#include <string_view>

#include "app/version.hpp"
#include "kit/windows.hpp"
#include "kit/palette.hpp"
#include "platform/machine.hpp"

namespace kelvaro::app {

namespace {

// Each line with the number of rows it moves down from the one before.
struct AboutLine {
    int advance;
    std::string_view text;
};

constexpr std::array<AboutLine, 7> kLines{{
    {0, ""},
    {1, " "},
    {2, "The game VGA Planets is the work"},
    {1, "of its author, Tim Wisseman, 1992."},
    {2, "Designed by Zarholm; this Linux build, 2026."},
    {1, "Thanks to Tim Wisseman and to Zarholm."},
    {2, "Press any key to continue..."},
}};

}  // namespace

void about_screen() {
    platform::color(kit::kBackdrop);
    platform::cls();
    kit::show_status_line("Version " + std::string(kVersion));

    int row = 8;
    platform::color(kit::kForm);
    kit::show_dialogue_window({.top = 8, .left = 19, .bottom = 17, .right = 65});
    for (const AboutLine& line : kLines) {
        row += line.advance;
        platform::locate(row, 20);
        platform::print(line.text);
        platform::line_end();
    }

    // Clicks only move the pointer state; any key, ordinary or extended, ends the screen.
    platform::wait_key();
}

}  // namespace kelvaro::app

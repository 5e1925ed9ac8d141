#include "app/about.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/version.hpp"
#include "kit/windows.hpp"
#include "platform/machine.hpp"

namespace kelvaro::app {

namespace {

// Each line with the number of rows it moves down from the one before.
struct AboutLine {
    std::int16_t advance;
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
    platform::color(3, 1);
    platform::cls();
    std::int16_t status = 0;
    kit::ROW25("Version " + std::string(kVersion), status);

    std::int16_t row = 8;
    platform::color(0, 15);
    kit::framed_window(8, 19, 17, 65, "");
    for (const AboutLine& line : kLines) {
        row = static_cast<std::int16_t>(row + line.advance);
        platform::locate(row, 20);
        platform::print(line.text);
        platform::line_end();
    }

    // Clicks only move the pointer state; any key, ordinary or extended, ends the screen.
    platform::wait_key();
}

}  // namespace kelvaro::app

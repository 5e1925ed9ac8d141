#include "platform/terminal/terminal_choices.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kelvaro::platform::terminal {
namespace {

TEST(TerminalChoices, ColourDepthFromTheDescriptionAndNoColor) {
    const struct {
        ColourAbilities terminal;
        ColourDepth depth;
    } cases[] = {
        {{.sets_colours = true, .colours = 256, .pairs = 65536}, ColourDepth::sixteen},  // xterm-256color
        {{.sets_colours = true, .colours = 16, .pairs = 129}, ColourDepth::sixteen},     // every pair
        {{.sets_colours = true, .colours = 16, .pairs = 128}, ColourDepth::eight},       // one pair short
        {{.sets_colours = true, .colours = 8, .pairs = 64}, ColourDepth::eight},         // linux, xterm
        {{.sets_colours = true, .colours = 8, .pairs = 63}, ColourDepth::none},
        {{.sets_colours = true, .colours = 2, .pairs = 64}, ColourDepth::none},
        {{.sets_colours = true, .colours = -1, .pairs = -1}, ColourDepth::none},
        {{.sets_colours = false, .colours = 256, .pairs = 65536}, ColourDepth::none},  // no setaf
        {{.no_color = true, .sets_colours = true, .colours = 256, .pairs = 65536}, ColourDepth::none},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(colour_depth(c.terminal), c.depth)
            << c.terminal.colours << " colours, " << c.terminal.pairs << " pairs, NO_COLOR "
            << c.terminal.no_color << ", sets colours " << c.terminal.sets_colours;
    }
}

TEST(TerminalChoices, MouseReportsSwitchedTheTerminalsOwnWay) {
    const struct {
        std::string xm;
        std::string on;
        std::string off;
    } cases[] = {
        {"", "\x1b[?1000h", "\x1b[?1000l"},
        // xterm's: SGR coordinates besides the reports of presses.
        {"\x1b[?1006;1000%?%p1%{1}%=%th%el%;", "\x1b[?1006;1000h", "\x1b[?1006;1000l"},
    };
    for (const auto& c : cases) {
        const MouseSwitch mouse = mouse_switch(c.xm);
        EXPECT_EQ(mouse.on, c.on) << c.xm;
        EXPECT_EQ(mouse.off, c.off) << c.xm;
    }
}

TEST(TerminalChoices, SequencesThatTakeTheTerminalOverAndGiveItBack) {
    // xterm-256color's, and the Linux console's, which has no alternate screen or keypad mode.
    const ScreenCapabilities xterm{.alternate_screen = true,
                                   .smcup = "\x1b[?1049h\x1b[22;0;0t",
                                   .rmcup = "\x1b[?1049l\x1b[23;0;0t",
                                   .smkx = "\x1b[?1h\x1b=",
                                   .rmkx = "\x1b[?1l\x1b>",
                                   .sgr0 = "\x1b(B\x1b[m",
                                   .cnorm = "\x1b[?12l\x1b[?25h",
                                   .clear = "\x1b[H\x1b[2J"};
    const ScreenCapabilities linux_console{
        .sgr0 = "\x1b[m\x0f", .cnorm = "\x1b[?25h\x1b[?0c", .clear = "\x1b[H\x1b[J"};
    const MouseSwitch sgr{.on = "\x1b[?1006;1000h", .off = "\x1b[?1006;1000l"};
    const std::string all_mouse_modes_off = "\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l";
    const struct {
        const char* name;
        ScreenCapabilities screen;
        std::optional<MouseSwitch> mouse;
        TerminalSequences expected;
    } cases[] = {
        {"xterm with a mouse", xterm, sgr,
         {.enter = xterm.smcup + xterm.smkx + sgr.on,
          .leave = sgr.off + xterm.sgr0 + xterm.cnorm + xterm.rmkx,
          .leave_tail = xterm.clear + xterm.rmcup,
          .restore = "\x18" + all_mouse_modes_off + sgr.off + xterm.sgr0 + xterm.cnorm + xterm.rmkx +
                     xterm.clear + xterm.rmcup}},
        {"xterm without one", xterm, std::nullopt,
         {.enter = xterm.smcup + xterm.smkx,
          .leave = xterm.sgr0 + xterm.cnorm + xterm.rmkx,
          .leave_tail = xterm.clear + xterm.rmcup,
          .restore = "\x18" + xterm.sgr0 + xterm.cnorm + xterm.rmkx + xterm.clear + xterm.rmcup}},
        // Nothing to clear or leave: the program's last screen stays, the prompt below it.
        {"the Linux console", linux_console, std::nullopt,
         {.enter = "",
          .leave = linux_console.sgr0 + linux_console.cnorm,
          .leave_tail = "",
          .restore = "\x18" + linux_console.sgr0 + linux_console.cnorm}},
    };
    for (const auto& c : cases) {
        const TerminalSequences got = terminal_sequences(c.screen, c.mouse);
        EXPECT_EQ(got.enter, c.expected.enter) << c.name;
        EXPECT_EQ(got.leave, c.expected.leave) << c.name;
        EXPECT_EQ(got.leave_tail, c.expected.leave_tail) << c.name;
        EXPECT_EQ(got.restore, c.expected.restore) << c.name;
    }
}

}  // namespace
}  // namespace kelvaro::platform::terminal

#pragma once
// The machine as the rest of the program sees it: one screen, one keyboard, one mouse, one
// speaker, reached through free functions. One backend is installed at a time (the terminal in
// main, a script in tests).

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "platform/backend.hpp"
#include "platform/colours.hpp"
#include "platform/input.hpp"
#include "platform/screen.hpp"

namespace kelvaro::platform {

// Installs a backend and gives it a fresh screen, keyboard and mouse. The backend must outlive
// its use; install(nullptr) detaches it.
void install(Backend* backend);

Screen& screen();

// Text display.
void put_cell(int row, int col, std::uint8_t ch, std::uint8_t attr);
std::uint8_t char_at(int row, int col);
void locate(int row, int col);
void color(int fg, int bg);
void color(Pen pen);
void cls();
void print(std::string_view text);
void line_end();

// Keyboard: a key without waiting, or nothing. A pending click or pointer move is applied to
// the mouse state on the way, one event per call, so clicks and keys keep their order.
std::optional<Key> key_if_typed();
// Mirrors the screen, then sleeps until input arrives; returns at once when the last key_if_typed()
// took a click or pointer move, so the caller looks at the mouse before sleeping.
void idle();
// What the mouse did as the key it stands for, or nothing.
using MouseKey = std::function<std::optional<Key>()>;
// Waits for a key: each time round mouse_key first (when given), then key_if_typed(), and idle() when
// neither gave anything. Without mouse_key clicks meanwhile only update the mouse state.
Key wait_key(const MouseKey& mouse_key = {});
// idle(), which also returns once fd is readable or limit has passed: a wait on something
// outside the program (a child process) that keeps keys, signals and Ctrl-Z working meanwhile.
void idle_or_ready(int fd, std::chrono::milliseconds limit);

// Process groups of the child programs being waited on (lp handing over a print job). None may
// outlive the program: end_child_groups() kills them all, and the terminal backend calls it on
// every way out, its signal handlers included. All three are async-signal-safe.
void add_child_group(pid_t group);
void remove_child_group(pid_t group);
void end_child_groups();

// Mouse driver state. Positions are virtual pixels, kCellPixels per cell.
inline constexpr int kCellPixels = 8;
struct Mouse {
    bool present = false;
    int x = 0;
    int y = 0;
    int left_presses = 0;
    int right_presses = 0;

    // The pointer to the top left pixel of a cell (rows and columns from 1).
    void point_at(int row, int col) {
        x = (col - 1) * kCellPixels;
        y = (row - 1) * kCellPixels;
    }
};
Mouse& mouse();
// Asks the backend whether a mouse is there; presses so far are dropped.
bool reset_mouse();

// Speaker.
void play(std::span<const Tone> tones);

}  // namespace kelvaro::platform

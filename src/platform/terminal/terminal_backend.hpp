#pragma once
// The real terminal, through ncursesw: mirrors the 80x25 cell screen (only the cells that
// changed), turns keys and mouse presses into input events, and sleeps in poll() until the
// terminal or a signal has something.

#include <array>
#include <cstdint>
#include <deque>
#include <span>

#include "platform/backend.hpp"
#include "platform/terminal/colour_map.hpp"

namespace kelvaro::platform::terminal {

class TerminalBackend : public Backend {
public:
    // Starts curses: locale, signals, colours, keypad, mouse. Only one may exist at a time.
    TerminalBackend();
    // Gives the terminal back as it was (also reached through restore()).
    ~TerminalBackend() override;
    TerminalBackend(const TerminalBackend&) = delete;
    TerminalBackend& operator=(const TerminalBackend&) = delete;

    void present(const Screen& screen) override;
    std::optional<InputEvent> poll_event() override;
    void wait_event() override;
    void wait_event_or(int fd, int timeout_ms) override;
    bool has_mouse() override { return mouse_; }
    void play(std::span<const Tone> tones) override;

    // Leaves curses; safe to call more than once.
    void restore();

private:
    void read_input();
    void handle_signals();
    void handle_signal(int sig);
    void suspend();
    // Takes the terminal again after a stop (our own or from outside).
    void resume();
    void check_size();
    // Asks the terminal for its size, which curses is then told of; then check_size().
    void take_window_size();
    void repaint_all();
    void paint();
    void paint_too_small();
    void draw_cell(int row, int col, const Cell& cell);
    void take_mouse_event();

    bool active_ = false;
    bool utf8_ = true;
    bool mouse_ = false;
    bool too_small_ = false;
    ColourDepth depth_ = ColourDepth::sixteen;
    int cursor_state_ = -1;  // what curs_set was last given

    // The screen as last handed over, and what the terminal shows now (valid only when
    // shown_valid_; a resize or a return from suspension makes it invalid).
    std::array<Cell, kRows * kCols> model_{};
    bool model_cursor_ = false;
    int model_row_ = 1;
    int model_col_ = 1;
    std::array<Cell, kRows * kCols> shown_{};
    bool shown_valid_ = false;

    std::deque<InputEvent> queue_;
};

}  // namespace kelvaro::platform::terminal

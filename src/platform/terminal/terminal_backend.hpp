#pragma once
// The real terminal: mirrors the 80x25 cell screen (only the cells that changed, written from
// the terminal's terminfo description), turns keys and mouse presses into input events
// (through ncursesw), and sleeps in poll() until the terminal or a signal has something.

#include <termios.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "platform/backend.hpp"
#include "platform/terminal/colour_map.hpp"
#include "platform/terminal/painter.hpp"

struct _win_st;  // curses' WINDOW, named as curses.h names it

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
    // The user's character set, and numbers always with a decimal point.
    void take_locale();
    // Curses on the terminal (refused where it is none or cannot place the cursor), reading
    // keys through a pad.
    void start_curses();
    void read_input();
    void handle_signals();
    void handle_signal(int sig);
    void suspend();
    // Takes the terminal again after a stop (our own or from outside).
    void resume();
    void set_program_modes();
    // Takes the program's modes off the terminal (the screen is left as it is).
    void leave_terminal();
    // Asks the terminal for its size.
    void measure_size();
    // measure_size(), then everything drawn again.
    void take_window_size();
    void repaint_all();
    void paint();
    void paint_too_small();
    PaintCell paint_cell(const Cell& cell) const;
    // How each attribute and each code looks on this terminal, worked out once.
    void make_cell_tables();
    // The look the terminal is cleared in before a whole screen is drawn.
    Look clearing_look() const;
    void take_mouse_event();
    // Writes what has gathered for the terminal, in one write.
    void flush();

    bool active_ = false;
    bool entered_ = false;  // the terminal has been put into the program's modes
    bool utf8_ = true;
    bool ascii_input_ = false;  // the locale has no character for a byte above 127
    bool mouse_ = false;
    bool too_small_ = false;
    bool suspended_ = false;  // stopped by Ctrl-Z and not yet given the terminal back
    // The terminal, or curses' own buffer, may hold input not yet read.
    bool input_may_wait_ = true;
    bool has_alt_screen_ = false;
    ColourDepth depth_ = ColourDepth::sixteen;
    int rows_ = kRows;
    int cols_ = kCols;
    // Where the screen's first row and column stand on a larger terminal, less one.
    int row_offset_ = 0;
    int col_offset_ = 0;
    termios shell_modes_{};
    std::FILE* curses_out_ = nullptr;
    // Where curses reads keys from (a curses WINDOW).
    ::_win_st* input_ = nullptr;
    // The size the terminal's description gives, for a tty that reports none.
    std::pair<int, int> described_size_{0, 0};

    std::string out_;
    std::string enter_;
    std::string leave_;
    std::string leave_tail_;  // after the cursor is put on the bottom line
    std::string bell_;
    std::unique_ptr<Painter> painter_;

    // The screen as last handed over, as the terminal is to show it, and what the terminal
    // shows now (valid only when shown_valid_; a resize or a return from suspension makes it
    // invalid).
    bool have_model_ = false;
    bool model_cursor_ = false;
    int model_row_ = 1;
    int model_col_ = 1;
    std::array<Cell, kRows * kCols> handed_{};
    std::array<PaintCell, kRows * kCols> wanted_{};
    // The rows of wanted_ that changed since they were last painted (none: first > last).
    int changed_first_row_ = kRows + 1;
    int changed_last_row_ = 0;
    struct CellLook {
        Look look;
        bool blank = false;  // drawn as a blank whatever its character
    };
    std::array<CellLook, 256> looks_{};
    std::array<PaintCell, 256> glyphs_{};
    std::array<PaintCell, kRows * kCols> shown_{};
    bool shown_valid_ = false;

    std::deque<InputEvent> queue_;
};

}  // namespace kelvaro::platform::terminal

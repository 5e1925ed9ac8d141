#include "platform/terminal/terminal_backend.hpp"

#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "platform/cp437.hpp"
#include "platform/environment_value.hpp"
#include "platform/machine.hpp"
#include "platform/terminal/key_map.hpp"
#include "platform/terminal/size_message.hpp"
#include "platform/terminal/terminal_choices.hpp"
#include "platform/terminal/terminal_signals.hpp"
#include "platform/terminal/terminfo.hpp"

// Last: curses defines function-like macros (move, among others) that must not meet the
// standard headers.
#include <curses.h>

namespace kelvaro::platform::terminal {

namespace {

constexpr mmask_t kPresses = BUTTON1_PRESSED | BUTTON3_PRESSED;

// Cursor and editing keys in the forms terminals send outside keypad mode (and the few that
// terminfo entries often leave out), for terminals whose description does not list them.
constexpr std::pair<const char*, int> kExtraKeys[] = {
    {"\x1b[A", KEY_UP},    {"\x1b[B", KEY_DOWN},  {"\x1b[C", KEY_RIGHT}, {"\x1b[D", KEY_LEFT},
    {"\x1bOA", KEY_UP},    {"\x1bOB", KEY_DOWN},  {"\x1bOC", KEY_RIGHT}, {"\x1bOD", KEY_LEFT},
    {"\x1b[H", KEY_HOME},  {"\x1b[F", KEY_END},   {"\x1bOH", KEY_HOME},  {"\x1bOF", KEY_END},
    {"\x1b[1~", KEY_HOME}, {"\x1b[4~", KEY_END},  {"\x1b[7~", KEY_HOME}, {"\x1b[8~", KEY_END},
    {"\x1b[5~", KEY_PPAGE}, {"\x1b[6~", KEY_NPAGE},
};

// Whether the locale reads the bytes above 127 as characters: every 8-bit character set and
// UTF-8 do, the C locale's ASCII does not.
bool high_bytes_are_characters() {
    if (MB_CUR_MAX > 1) return true;
    const char byte = static_cast<char>(0xE9);
    wchar_t wc = 0;
    std::mbstate_t state{};
    return std::mbrtowc(&wc, &byte, 1, &state) == 1;
}

// A whole number above 0 in the environment, as curses reads LINES and COLUMNS.
std::optional<int> positive_environment_value(const char* name) {
    const char* text = std::getenv(name);
    if (text == nullptr) return std::nullopt;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value <= 0 || value > 10'000) return std::nullopt;
    return static_cast<int>(value);
}

// Why the terminal cannot be driven, the signal handlers taken off again.
std::runtime_error refusal() {
    remove_signal_handlers();
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0') return std::runtime_error("cannot drive this terminal (TERM is not set)");
    return std::runtime_error(std::string("cannot drive this terminal (TERM=") + term + ")");
}

}  // namespace

TerminalBackend::TerminalBackend() {
    take_locale();
    install_signal_handlers();
    start_curses();
    depth_ = colour_depth(colour_abilities_of_terminal());
    painter_ = std::make_unique<Painter>(terminfo_sequences(depth_));
    make_cell_tables();

    mouseinterval(0);  // a press is reported as it happens, not held back to detect clicks
    mouse_ = mousemask(kPresses, nullptr) != 0;
    const ScreenCapabilities screen = screen_capabilities_of_terminal();
    has_alt_screen_ = screen.alternate_screen;
    const TerminalSequences sequences = terminal_sequences(
        screen, mouse_ ? std::optional(mouse_switch(raw_capability("XM"))) : std::nullopt);
    enter_ = sequences.enter;
    leave_ = sequences.leave;
    leave_tail_ = sequences.leave_tail;
    set_restore_sequence(sequences.restore);

    set_program_modes();
    measure_size();
    bell_ = capability("bel");
    if (bell_.empty()) bell_ = "\a";
    // Nothing is drawn until the program hands over its first screen, so that the first
    // frame goes out in one piece with the modes.
    out_ = enter_;
}

void TerminalBackend::take_locale() {
    std::setlocale(LC_ALL, "");
    // Only the character set is the user's: numbers are read and written with a decimal point
    // whatever the locale says (a decimal comma would garble every report).
    std::setlocale(LC_NUMERIC, "C");
    utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    ascii_input_ = !high_bytes_are_characters();
}

void TerminalBackend::start_curses() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO) || tcgetattr(STDIN_FILENO, &shell_modes_) != 0) {
        throw refusal();
    }
    // Curses reads the keys and the mouse and holds the terminal's description; what it would
    // write goes nowhere. The screen goes out from here, each update in one write, with the
    // pen and the cursor left where the last update put them.
    // "e": closed on exec, like every descriptor the program opens, so that lp gets none of it.
    curses_out_ = std::fopen("/dev/null", "we");
    described_size_ = described_size();
    {
        // Nor does it need windows of the terminal's size, which it would keep three of; the
        // size is measured here.
        const EnvironmentValue lines("LINES", "1"), columns("COLUMNS", "1");
        if (curses_out_ == nullptr || newterm(nullptr, curses_out_, stdin) == nullptr) throw refusal();
    }
    // A terminal that cannot place the cursor (TERM=dumb) would get the screen as a stream of
    // lines: refused as well, before anything is drawn.
    if (raw_capability("cup").empty()) {
        endwin();
        throw refusal();
    }
    active_ = true;
    // Esc alone must answer at once; ESCDELAY in the environment (read by curses) wins.
    constexpr int kEscDelayMs = 25;
    if (std::getenv("ESCDELAY") == nullptr) set_escdelay(kEscDelayMs);
    // Keys are read through a pad: reading from a window would refresh it first (output that
    // goes nowhere, every key), and curses would echo every character typed into it.
    noecho();
    input_ = newpad(1, 1);
    if (input_ == nullptr) {
        endwin();
        throw refusal();
    }
    keypad(input_, TRUE);
    nodelay(input_, TRUE);
    // Eight bits a byte: curses, whose own output goes nowhere, would otherwise judge from that
    // and cut the top bit off every byte it reads.
    meta(input_, TRUE);
    for (const auto& [seq, code] : kExtraKeys) {
        if (key_defined(seq) == 0) define_key(seq, code);
    }
}

TerminalBackend::~TerminalBackend() { restore(); }

void TerminalBackend::set_program_modes() {
    // Keys one at a time without echo, Enter as it comes; not raw: Ctrl-C and Ctrl-Z keep
    // sending their signals.
    termios t = shell_modes_;
    t.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ECHONL));
    t.c_lflag |= ISIG;
    t.c_iflag &= static_cast<tcflag_t>(~ICRNL);
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSADRAIN, &t);
}

void TerminalBackend::leave_terminal() {
    out_ += leave_;
    // Without an alternate screen the shell's prompt comes back on the bottom line.
    if (!has_alt_screen_) out_ += with_parameters(raw_capability("cup"), rows_ - 1, 0);
    out_ += leave_tail_;
    flush();
    tcsetattr(STDIN_FILENO, TCSADRAIN, &shell_modes_);
}

void TerminalBackend::restore() {
    // Whichever way the program ends, what it started ends with it.
    end_child_groups();
    if (!active_) return;
    active_ = false;
    if (mouse_) mousemask(0, nullptr);
    if (entered_) {
        leave_terminal();
    } else {
        // The terminal was never drawn on: nothing of ours to take away but its modes.
        out_.clear();
        tcsetattr(STDIN_FILENO, TCSADRAIN, &shell_modes_);
    }
    if (input_ != nullptr) delwin(input_);
    input_ = nullptr;
    endwin();
    remove_signal_handlers();
}

void TerminalBackend::flush() {
    const char* p = out_.data();
    std::size_t n = out_.size();
    while (n > 0) {
        const ssize_t w = ::write(STDOUT_FILENO, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN) {
                pollfd out{STDOUT_FILENO, POLLOUT, 0};
                ::poll(&out, 1, 1000);
                continue;
            }
            break;  // the terminal has gone; the hang-up follows
        }
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    out_.clear();
    entered_ = true;
}

void TerminalBackend::present(const Screen& screen) {
    // Only the rows that changed since the last screen handed over are looked at again: a key
    // changes a row or two of the 25.
    for (int r = 1; r <= kRows; ++r) {
        const std::size_t at = static_cast<std::size_t>((r - 1) * kCols);
        const Cell* row = &screen.at(r, 1);
        static_assert(sizeof(Cell) == 2, "cells compare as bytes");
        if (have_model_ && std::memcmp(row, &handed_[at], kCols * sizeof(Cell)) == 0) continue;
        std::copy(row, row + kCols, &handed_[at]);
        for (std::size_t c = 0; c < static_cast<std::size_t>(kCols); ++c) wanted_[at + c] = paint_cell(row[c]);
        changed_first_row_ = std::min(changed_first_row_, r);
        changed_last_row_ = std::max(changed_last_row_, r);
    }
    model_cursor_ = screen.cursor_visible();
    model_row_ = screen.cursor_row();
    model_col_ = screen.cursor_col();
    have_model_ = true;
    paint();
}

PaintCell TerminalBackend::paint_cell(const Cell& cell) const {
    const CellLook& look = looks_[cell.attr];
    PaintCell out = look.blank ? glyphs_[' '] : glyphs_[cell.ch];
    out.look = look.look;
    return out;
}

void TerminalBackend::make_cell_tables() {
    for (std::size_t attr = 0; attr < looks_.size(); ++attr) {
        const TerminalStyle style = terminal_style(static_cast<std::uint8_t>(attr), depth_);
        looks_[attr] = {Look{static_cast<std::int8_t>(style.fg), static_cast<std::int8_t>(style.bg), style.bold,
                             style.blink, style.reverse},
                        style.blank};
    }
    for (std::size_t code = 0; code < glyphs_.size(); ++code) {
        PaintCell& glyph = glyphs_[code];
        if (!utf8_) {
            glyph.bytes[0] = kCp437Ascii[code];
            continue;
        }
        const std::string_view utf8 = cp437_utf8(static_cast<std::uint8_t>(code));
        std::copy(utf8.begin(), utf8.end(), glyph.bytes.begin());
    }
}

Look TerminalBackend::clearing_look() const {
    // A terminal larger than the screen keeps its own colours around it.
    if (rows_ != kRows || cols_ != kCols) return Look{};
    // Otherwise the look of most blanks: the clear paints them all at once.
    std::array<int, 17 * 17> count{};
    Look best;
    int most = 0;
    for (const PaintCell& cell : wanted_) {
        if (cell.text() != " " || cell.look.bold || cell.look.blink || cell.look.reverse) continue;
        const int key = (cell.look.fg + 1) * 17 + (cell.look.bg + 1);
        if (key < 0 || key >= 17 * 17) continue;
        if (++count[static_cast<std::size_t>(key)] > most) {
            most = count[static_cast<std::size_t>(key)];
            best = cell.look;
        }
    }
    return best;
}

void TerminalBackend::paint() {
    if (!active_) return;
    if (too_small_) {
        if (!shown_valid_) paint_too_small();
        return;
    }
    if (!have_model_) return;
    if (!shown_valid_) {
        painter_->clear(out_, shown_, clearing_look());
        changed_first_row_ = 1;
        changed_last_row_ = kRows;
    }
    // The rows outside the changed ones show what is wanted already.
    if (changed_first_row_ <= changed_last_row_) {
        const std::size_t from = static_cast<std::size_t>((changed_first_row_ - 1) * kCols);
        const std::size_t count = static_cast<std::size_t>((changed_last_row_ - changed_first_row_ + 1) * kCols);
        painter_->update(out_, std::span(shown_).subspan(from, count), std::span(wanted_).subspan(from, count), kCols,
                         changed_first_row_ + row_offset_, 1 + col_offset_);
    }
    changed_first_row_ = kRows + 1;
    changed_last_row_ = 0;
    shown_valid_ = true;
    const int row = std::clamp(model_row_, 1, kRows), col = std::clamp(model_col_, 1, kCols);
    // A shown cursor is where typing goes: the pen is left in the look of that cell.
    if (model_cursor_) painter_->prepare_pen(out_, wanted_[static_cast<std::size_t>((row - 1) * kCols + (col - 1))].look);
    painter_->cursor(out_, model_cursor_, row + row_offset_, col + col_offset_);
    flush();
}

void TerminalBackend::repaint_all() {
    if (!active_) return;
    shown_valid_ = false;
    painter_->forget();
    paint();
}

void TerminalBackend::paint_too_small() {
    painter_->forget();
    painter_->clear(out_, shown_);
    painter_->cursor(out_, false, 1, 1);
    const std::vector<std::string> lines = size_message(cols_, rows_, kCols, kRows);
    const int count = static_cast<int>(lines.size());
    const int top = count < rows_ ? (rows_ - count) / 2 : 0;
    for (int i = 0; i < count && top + i < rows_; ++i) {
        const std::string& line = lines[static_cast<std::size_t>(i)];
        const int len = static_cast<int>(line.size());
        painter_->text_at(out_, top + i + 1, (len < cols_ ? (cols_ - len) / 2 : 0) + 1, line);
    }
    // The cells are blank now, and the whole screen is drawn again once it fits.
    shown_valid_ = false;
    flush();
}

void TerminalBackend::measure_size() {
    // As curses takes it: LINES and COLUMNS where they are set, else the tty's size, else the
    // description's.
    winsize ws{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0) ws = winsize{};
    const int tty_rows = ws.ws_row > 0 ? ws.ws_row : described_size_.first;
    const int tty_cols = ws.ws_col > 0 ? ws.ws_col : described_size_.second;
    rows_ = positive_environment_value("LINES").value_or(tty_rows);
    cols_ = positive_environment_value("COLUMNS").value_or(tty_cols);
    painter_->set_size(rows_, cols_);
    too_small_ = rows_ < kRows || cols_ < kCols;
    // A larger terminal shows the screen in its middle.
    row_offset_ = too_small_ ? 0 : (rows_ - kRows) / 2;
    col_offset_ = too_small_ ? 0 : (cols_ - kCols) / 2;
}

void TerminalBackend::take_window_size() {
    measure_size();
    repaint_all();
}

void TerminalBackend::take_mouse_event() {
    MEVENT ev{};
    if (getmouse(&ev) != OK) return;
    // Positions reported while the message about the size is up, or outside the 80x25 screen,
    // point at nothing the program shows.
    const int x = ev.x - col_offset_, y = ev.y - row_offset_;
    if (too_small_ || x < 0 || y < 0 || x >= kCols || y >= kRows) return;
    if (ev.bstate & BUTTON1_PRESSED) {
        queue_.push_back(Click{y + 1, x + 1, Button::left});
    } else if (ev.bstate & BUTTON3_PRESSED) {
        queue_.push_back(Click{y + 1, x + 1, Button::right});
    }
}

void TerminalBackend::read_input() {
    // Once curses has said there is nothing more, nothing comes until the wait sees the terminal
    // readable: asking again would cost system calls on every key for nothing.
    if (!active_ || !input_may_wait_) return;
    // Drains what curses has already read from the terminal as well as what is waiting there,
    // so nothing is left behind in curses' own buffer when the wait goes to sleep.
    for (;;) {
        wint_t wc = 0;
        int r = OK;
        if (ascii_input_) {
            // Byte by byte: curses would take a byte that is no character here, and everything
            // read after it, as one broken character and drop them all.
            const int c = wgetch(input_);
            if (c == ERR) {
                input_may_wait_ = false;
                break;
            }
            if (c >= KEY_MIN) r = KEY_CODE_YES;
            else if (c >= 0x80) continue;  // part of a letter this locale has no code for
            wc = static_cast<wint_t>(c);
        } else {
            r = wget_wch(input_, &wc);
            if (r == ERR) {
                input_may_wait_ = false;
                break;
            }
        }
        std::optional<Key> key;
        if (r == KEY_CODE_YES) {
            if (wc == KEY_MOUSE) {
                take_mouse_event();
            } else if (wc == KEY_RESIZE) {
                // Curses' echo of the size it was told; the size itself is measured here.
            } else {
                key = key_from_curses(static_cast<int>(wc));
            }
        } else {
            key = key_from_char(static_cast<char32_t>(wc));
        }
        // Keys typed while the size message stands were typed at a screen nobody could see:
        // kept for later, they would choose blind. A resize that came before the key and is
        // still waiting is taken first: the key was typed at the screen it brings back.
        if (key && too_small_) handle_signals();
        if (key && !too_small_) queue_.push_back(*key);
    }
}

void TerminalBackend::handle_signals() {
    // Resizes are merged: a window dragged, or a storm of notices from outside, is drawn once
    // for the size that stands when they have stopped for a moment.
    constexpr int kResizeQuietMs = 10;
    bool resized = false;
    for (;;) {
        while (int sig = take_signal()) {
            if (sig == SIGWINCH) {
                resized = true;
            } else {
                handle_signal(sig);
            }
        }
        if (!resized) break;
        // Each signal that strikes during the wait cuts it short (EINTR): it is news, so the
        // wait starts again.
        pollfd more{signal_fd(), POLLIN, 0};
        int r;
        do {
            r = ::poll(&more, 1, kResizeQuietMs);
        } while (r < 0 && errno == EINTR);
        if (r <= 0) break;
    }
    if (resized) take_window_size();
    if (suspended_) resume();
}

void TerminalBackend::handle_signal(int sig) {
    switch (sig) {
        case SIGCONT:
            // Stopped and continued from outside: the terminal may have been used meanwhile,
            // and resized without a word to us (the shell had it then).
            resume();
            break;
        case SIGTSTP: suspend(); break;
        case SIGINT:
        case SIGTERM:
        case SIGHUP:
            restore();
            std::_Exit(128 + sig);
        default: break;
    }
}

void TerminalBackend::suspend() {
    {
        // Under a wrapper in the same job (sh -c, a script, make) the shell sees the job stop
        // with the wrapper and takes the terminal back while this is still being written; a
        // stop for SIGTTOU here would be followed by a second one for SIGTSTP after fg.
        TtouBlocked blocked;
        leave_terminal();
    }
    // Stop as the key asked, with the default action; this returns once the shell continues us.
    signal(SIGTSTP, SIG_DFL);
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
    raise(SIGTSTP);
    install_signal_handlers();
    // Continued: the SIGCONT waiting in the pipe takes the terminal back, once (or
    // handle_signals() does, where the stop was refused and no SIGCONT came).
    suspended_ = true;
}

void TerminalBackend::resume() {
    suspended_ = false;
    input_may_wait_ = true;
    // Continued in the background (bg): stay stopped until brought to the foreground, as any
    // job that wants the terminal does, rather than draw over the shell.
    const pid_t owner = tcgetpgrp(STDIN_FILENO);
    if (owner > 0 && owner != getpgrp()) raise(SIGTTOU);
    TtouBlocked blocked;
    set_program_modes();
    out_ += enter_;
    measure_size();
    repaint_all();
}

std::optional<InputEvent> TerminalBackend::poll_event() {
    // Signals first: the keys and clicks that came after a resize are read in its size.
    handle_signals();
    read_input();
    if (too_small_ || queue_.empty()) return std::nullopt;
    InputEvent event = queue_.front();
    queue_.pop_front();
    return event;
}

void TerminalBackend::wait_event() { wait_event_or(-1, -1); }

void TerminalBackend::wait_event_or(int fd, int timeout_ms) {
    WaitingFlag waiting;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        handle_signals();
        read_input();
        if (!too_small_ && !queue_.empty()) return;
        int left = -1;
        if (timeout_ms >= 0) {
            const auto rest = std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (rest.count() <= 0) return;
            left = static_cast<int>(rest.count());
        }
        pollfd fds[3] = {{STDIN_FILENO, POLLIN, 0}, {signal_fd(), POLLIN, 0}, {fd, POLLIN, 0}};
        const int r = ::poll(fds, 3, left);
        if (r < 0 && errno != EINTR) throw std::system_error(errno, std::generic_category(), "poll");
        if (r > 0 && fds[0].revents != 0) input_may_wait_ = true;
        // A terminal that has gone away stays readable for ever; treat it as the hang-up it is.
        if (r > 0 && (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) handle_signal(SIGHUP);
        if (r > 0 && fds[2].revents != 0) return;
    }
}

void TerminalBackend::play(std::span<const Tone> tones) {
    if (!active_ || tones.empty()) return;
    out_ += bell_;
    flush();
}

}  // namespace kelvaro::platform::terminal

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
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "platform/terminal/key_map.hpp"
#include "platform/terminal/size_message.hpp"
#include "platform/terminal/terminal_signals.hpp"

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

std::string cap(const char* name) {
    const char* s = tigetstr(name);
    if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return {};
    return s;
}

// SIGTTOU held back for a scope: terminal calls made then go through even when the shell has
// the terminal.
class TtouBlocked {
public:
    TtouBlocked() {
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGTTOU);
        sigprocmask(SIG_BLOCK, &set, &old_);
    }
    ~TtouBlocked() { sigprocmask(SIG_SETMASK, &old_, nullptr); }
    TtouBlocked(const TtouBlocked&) = delete;
    TtouBlocked& operator=(const TtouBlocked&) = delete;

private:
    sigset_t old_{};
};

class WaitingFlag {
public:
    WaitingFlag() { set_waiting(true); }
    ~WaitingFlag() { set_waiting(false); }
    WaitingFlag(const WaitingFlag&) = delete;
    WaitingFlag& operator=(const WaitingFlag&) = delete;
};

}  // namespace

TerminalBackend::TerminalBackend() {
    std::setlocale(LC_ALL, "");
    // Only the character set is the user's: numbers are read and written with a decimal point
    // whatever the locale says (a decimal comma would garble every report).
    std::setlocale(LC_NUMERIC, "C");
    utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    install_signal_handlers();
    const auto refuse = [] {
        remove_signal_handlers();
        const char* term = std::getenv("TERM");
        if (term == nullptr || *term == '\0') return std::runtime_error("cannot drive this terminal (TERM is not set)");
        return std::runtime_error(std::string("cannot drive this terminal (TERM=") + term + ")");
    };
    if (newterm(nullptr, stdout, stdin) == nullptr) throw refuse();
    // A terminal that cannot place the cursor (TERM=dumb) would get the screen as a stream of
    // lines: refused as well, before anything is drawn.
    if (cap("cup").empty()) {
        endwin();
        throw refuse();
    }
    active_ = true;
    // Esc alone must answer at once; ESCDELAY in the environment (read by curses) wins.
    if (std::getenv("ESCDELAY") == nullptr) set_escdelay(25);
    cbreak();  // not raw: Ctrl-C and Ctrl-Z keep sending their signals
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    for (const auto& [seq, code] : kExtraKeys) {
        if (key_defined(seq) == 0) define_key(seq, code);
    }

    const char* no_color = std::getenv("NO_COLOR");
    if (no_color != nullptr && *no_color != '\0') {
        depth_ = ColourDepth::none;
    } else if (has_colors() && start_color() == OK) {
        if (COLORS >= 16 && COLOR_PAIRS >= colour_pairs_needed(ColourDepth::sixteen)) {
            depth_ = ColourDepth::sixteen;
        } else if (COLORS >= 8 && COLOR_PAIRS >= colour_pairs_needed(ColourDepth::eight)) {
            depth_ = ColourDepth::eight;
        } else {
            depth_ = ColourDepth::none;
        }
    } else {
        depth_ = ColourDepth::none;
    }
    const int fgs = depth_ == ColourDepth::sixteen ? 16 : 8;
    if (depth_ != ColourDepth::none) {
        for (int bg = 0; bg < 8; ++bg) {
            for (int fg = 0; fg < fgs; ++fg) {
                const int pair = colour_pair(fg, bg, depth_);
                if (pair > 0) init_pair(static_cast<short>(pair), static_cast<short>(fg), static_cast<short>(bg));
            }
        }
    }

    mouseinterval(0);  // a press is reported as it happens, not held back to detect clicks
    mouse_ = mousemask(kPresses, nullptr) != 0;

    // CAN first: a signal may strike in the middle of an escape sequence curses was writing.
    std::string reset = "\x18";
    if (mouse_) reset += "\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l";
    reset += cap("sgr0") + cap("cnorm") + cap("rmkx") + cap("rmcup");
    set_restore_sequence(reset);

    cursor_state_ = curs_set(0) == ERR ? -1 : 0;
    too_small_ = LINES < kRows || COLS < kCols;
    repaint_all();
}

TerminalBackend::~TerminalBackend() { restore(); }

void TerminalBackend::restore() {
    // Whichever way the program ends, what it started ends with it.
    end_child_groups();
    if (!active_) return;
    active_ = false;
    if (mouse_) mousemask(0, nullptr);
    curs_set(1);
    endwin();
    remove_signal_handlers();
}

void TerminalBackend::present(const Screen& screen) {
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kCols; ++c) model_[(r - 1) * kCols + (c - 1)] = screen.at(r, c);
    }
    model_cursor_ = screen.cursor_visible();
    model_row_ = screen.cursor_row();
    model_col_ = screen.cursor_col();
    paint();
}

void TerminalBackend::paint() {
    if (!active_ || too_small_) return;
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kCols; ++c) {
            const std::size_t i = static_cast<std::size_t>((r - 1) * kCols + (c - 1));
            if (shown_valid_ && shown_[i] == model_[i]) continue;
            draw_cell(r, c, model_[i]);
            shown_[i] = model_[i];
        }
    }
    shown_valid_ = true;
    const int want = model_cursor_ ? 1 : 0;
    if (want != cursor_state_ && curs_set(want) != ERR) cursor_state_ = want;
    move(std::clamp(model_row_, 1, kRows) - 1, std::clamp(model_col_, 1, kCols) - 1);
    refresh();
}

void TerminalBackend::draw_cell(int row, int col, const Cell& cell) {
    const TerminalStyle style = terminal_style(cell.attr, depth_);
    attr_t attrs = A_NORMAL;
    if (style.bold) attrs |= A_BOLD;
    if (style.blink) attrs |= A_BLINK;
    if (style.reverse) attrs |= A_REVERSE;
    const short pair = depth_ == ColourDepth::none ? 0 : static_cast<short>(colour_pair(style.fg, style.bg, depth_));
    const std::uint8_t code = style.blank ? ' ' : cell.ch;
    if (utf8_) {
        const wchar_t text[2] = {static_cast<wchar_t>(kCp437Unicode[code]), L'\0'};
        cchar_t cc;
        setcchar(&cc, text, attrs, pair, nullptr);
        mvadd_wch(row - 1, col - 1, &cc);
    } else {
        mvaddch(row - 1, col - 1, static_cast<chtype>(static_cast<unsigned char>(kCp437Ascii[code])) | attrs | COLOR_PAIR(pair));
    }
}

void TerminalBackend::repaint_all() {
    if (!active_) return;
    shown_valid_ = false;
    clearok(curscr, TRUE);
    erase();
    if (too_small_) {
        paint_too_small();
    } else {
        paint();
    }
}

void TerminalBackend::paint_too_small() {
    const std::vector<std::string> lines = size_message(COLS, LINES, kCols, kRows);
    const int count = static_cast<int>(lines.size());
    const int top = count < LINES ? (LINES - count) / 2 : 0;
    curs_set(0);
    cursor_state_ = 0;
    for (int i = 0; i < count && top + i < LINES; ++i) {
        const int len = static_cast<int>(lines[static_cast<std::size_t>(i)].size());
        mvaddnstr(top + i, len < COLS ? (COLS - len) / 2 : 0, lines[static_cast<std::size_t>(i)].c_str(), COLS);
    }
    refresh();
}

void TerminalBackend::check_size() {
    too_small_ = LINES < kRows || COLS < kCols;
    repaint_all();
}

void TerminalBackend::take_window_size() {
    winsize ws{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
        resizeterm(ws.ws_row, ws.ws_col);
    }
    check_size();
}

void TerminalBackend::take_mouse_event() {
    MEVENT ev{};
    if (getmouse(&ev) != OK) return;
    // Positions reported while the message about the size is up, or outside the 80x25 screen,
    // point at nothing the program shows.
    if (too_small_ || ev.x < 0 || ev.y < 0 || ev.x >= kCols || ev.y >= kRows) return;
    if (ev.bstate & BUTTON1_PRESSED) {
        queue_.push_back(Click{ev.y + 1, ev.x + 1, Button::left});
    } else if (ev.bstate & BUTTON3_PRESSED) {
        queue_.push_back(Click{ev.y + 1, ev.x + 1, Button::right});
    }
}

void TerminalBackend::read_input() {
    if (!active_) return;
    // Drains what curses has already read from the terminal as well as what is waiting there,
    // so nothing is left behind in curses' own buffer when the wait goes to sleep.
    for (;;) {
        wint_t wc = 0;
        const int r = get_wch(&wc);
        if (r == ERR) break;
        std::optional<Key> key;
        if (r == KEY_CODE_YES) {
            if (wc == KEY_MOUSE) {
                take_mouse_event();
            } else if (wc == KEY_RESIZE) {
                check_size();
            } else {
                key = key_from_curses(static_cast<int>(wc));
            }
        } else {
            key = key_from_char(static_cast<char32_t>(wc));
        }
        // Keys typed while the size message stands were typed at a screen nobody could see:
        // kept for later, they would choose blind.
        if (key && !too_small_) queue_.push_back(*key);
    }
}

void TerminalBackend::handle_signals() {
    while (int sig = take_signal()) handle_signal(sig);
}

void TerminalBackend::handle_signal(int sig) {
    switch (sig) {
        case SIGWINCH: take_window_size(); break;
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
        if (mouse_) mousemask(0, nullptr);
        curs_set(1);
        endwin();
        std::fflush(stdout);
    }
    // Stop as the key asked, with the default action; this returns once the shell continues us.
    signal(SIGTSTP, SIG_DFL);
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
    raise(SIGTSTP);
    install_signal_handlers();
    resume();
}

void TerminalBackend::resume() {
    // Continued in the background (bg): stay stopped until brought to the foreground, as any
    // job that wants the terminal does, rather than draw over the shell.
    const pid_t owner = tcgetpgrp(STDIN_FILENO);
    if (owner > 0 && owner != getpgrp()) raise(SIGTTOU);
    TtouBlocked blocked;
    reset_prog_mode();
    if (mouse_) mousemask(kPresses, nullptr);
    cursor_state_ = -1;
    curs_set(0);
    cursor_state_ = 0;
    take_window_size();
}

std::optional<InputEvent> TerminalBackend::poll_event() {
    read_input();
    handle_signals();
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
        read_input();
        handle_signals();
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
        // A terminal that has gone away stays readable for ever; treat it as the hang-up it is.
        if (r > 0 && (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) handle_signal(SIGHUP);
        if (r > 0 && fds[2].revents != 0) return;
    }
}

void TerminalBackend::play(std::span<const Tone> tones) {
    if (!active_ || tones.empty()) return;
    beep();
}

}  // namespace kelvaro::platform::terminal

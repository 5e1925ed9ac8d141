#include "e2e/pty_session.hpp"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "e2e/child_env.hpp"

#ifndef KELVARO_BINARY
#error "KELVARO_BINARY must name the program under test"
#endif

namespace kelvaro::e2e {

namespace {

using Clock = std::chrono::steady_clock;

// Clamped at zero because poll takes a negative timeout as "wait forever", which would turn a
// deadline just missed into a hang.
int remaining_ms(Clock::time_point end) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// The master is non-blocking, so a write may take part of the bytes or none. Partial writes move
// the pointer on, and a full buffer waits up to a second for room before the next try.
void write_all(int fd, const char* bytes, std::size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, bytes, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN) {
                pollfd p{fd, POLLOUT, 0};
                ::poll(&p, 1, 1000);
                continue;
            }
            return;  // the child has gone; input to it no longer matters
        }
        bytes += w;
        n -= static_cast<std::size_t>(w);
    }
}

// Example: U+2592 takes the three-byte branch. Its top four bits give 0xE0 | 0x2 = 0xE2, the
// middle six 0x80 | 0x16 = 0x96 and the low six 0x80 | 0x12 = 0x92.
void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The default test comes first: libvterm marks a default colour with a flag beside its ordinary
// value, so the later tests would report that value instead of -1.
int colour_index(const VTermColor& c, bool foreground) {
    if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&c) : VTERM_COLOR_IS_DEFAULT_BG(&c)) return -1;
    if (VTERM_COLOR_IS_INDEXED(&c)) return c.indexed.idx;
    return -2;  // a direct RGB colour: the program under test never asks for one
}

}  // namespace

// libvterm is a C library and takes plain function pointers, so these are static and get the
// session back through the user pointer. Returning 1 tells libvterm that the event was handled.
struct VtermCallbacks {
    static int settermprop(VTermProp prop, VTermValue* val, void* user) {
        auto* s = static_cast<PtySession*>(user);
        switch (prop) {
            case VTERM_PROP_ALTSCREEN: s->alt_screen_ = val->boolean != 0; break;
            case VTERM_PROP_CURSORVISIBLE: s->cursor_visible_ = val->boolean != 0; break;
            case VTERM_PROP_MOUSE: s->mouse_mode_ = val->number; break;
            default: break;
        }
        return 1;
    }
    static int bell(void* user) {
        ++static_cast<PtySession*>(user)->bells_;
        return 1;
    }
    // Carries what the terminal itself says to the program: encoded keys from key() and answers to
    // queries. Before forkpty has set master_ there is nobody to write to, and the bytes are
    // dropped.
    static void output(const char* bytes, std::size_t n, void* user) {
        auto* s = static_cast<PtySession*>(user);
        if (s->master_ >= 0) write_all(s->master_, bytes, n);
    }
};

namespace {
// The initialisers are positional, so each null holds the place of a callback not wanted here; the
// order must stay that of libvterm's struct.
const VTermScreenCallbacks kScreenCallbacks{
    nullptr, nullptr, nullptr, &VtermCallbacks::settermprop, &VtermCallbacks::bell, nullptr, nullptr, nullptr,
};
}  // namespace

PtySession::PtySession(Options options) : rows_(options.rows), cols_(options.cols) {
    cwd_ = options.cwd;
    if (cwd_.empty()) {
        std::string templ = (std::filesystem::temp_directory_path() / "kelvaro-e2e-XXXXXX").string();
        if (::mkdtemp(templ.data()) == nullptr) throw std::system_error(errno, std::generic_category(), "mkdtemp");
        cwd_ = templ;
        own_cwd_ = true;
    }
    if (options.argv.empty()) options.argv = {KELVARO_BINARY};

    vt_ = vterm_new(rows_, cols_);
    vterm_set_utf8(vt_, 1);
    vterm_output_set_callback(vt_, &VtermCallbacks::output, this);
    screen_ = vterm_obtain_screen(vt_);
    vterm_screen_enable_altscreen(screen_, 1);
    vterm_screen_set_callbacks(screen_, &kScreenCallbacks, this);
    vterm_screen_reset(screen_, 1);

    winsize ws{};
    const auto [tty_rows, tty_cols] = options.reported_size.value_or(std::pair{rows_, cols_});
    ws.ws_row = static_cast<unsigned short>(tty_rows);
    ws.ws_col = static_cast<unsigned short>(tty_cols);
    pid_ = ::forkpty(&master_, nullptr, nullptr, &ws);
    if (pid_ < 0) throw std::system_error(errno, std::generic_category(), "forkpty");
    if (pid_ == 0) {
        // A fatal signal under test must not leave a core file behind.
        rlimit no_core{0, 0};
        ::setrlimit(RLIMIT_CORE, &no_core);
        if (::chdir(cwd_.c_str()) != 0) ::_exit(126);
        ::setenv("TERM", "xterm-256color", 1);
        ::setenv("LANG", "C.UTF-8", 1);
        ::setenv("LC_ALL", "C.UTF-8", 1);
        ::unsetenv("NO_COLOR");
        ::unsetenv("ESCDELAY");
        ::unsetenv("TMUX");
        // The size is the pseudo-terminal's unless a test says otherwise: set, they would win.
        ::unsetenv("LINES");
        ::unsetenv("COLUMNS");
        apply_env(options.env);
        std::vector<char*> args;
        for (std::string& a : options.argv) args.push_back(a.data());
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PtySession::~PtySession() {
    // Order matters: the child is killed and reaped before its directory is removed, so it cannot
    // go on writing there. A child already reaped is left alone, since its pid may belong to
    // another process by now.
    if (pid_ > 0 && !status_) {
        ::kill(pid_, SIGKILL);
        reap(true);
    }
    if (master_ >= 0) ::close(master_);
    master_ = -1;
    if (vt_ != nullptr) vterm_free(vt_);
    if (own_cwd_) {
        std::error_code ec;
        std::filesystem::remove_all(cwd_, ec);
    }
}

// libvterm (0.1.x) applies only the first mode of a private mode set such as ESC[?1006;1000h,
// which is just how ncurses switches mouse reporting on; such sequences are split into one per
// mode before libvterm sees them, so its modes follow the program's.
void PtySession::feed(const char* bytes, std::size_t n) {
    // The raw bytes are recorded before any splitting, so output() shows what the program wrote
    // even while part of it is held back in pending_.
    output_.append(bytes, n);
    last_output_time_ = Clock::now();
    std::string out;
    out.reserve(n + 16);
    for (std::size_t i = 0; i < n; ++i) {
        char c = bytes[i];
        if (pending_.empty()) {
            if (c == '\x1b') {
                pending_ = c;
            } else {
                out += c;
            }
            continue;
        }
        pending_ += c;
        std::size_t len = pending_.size();
        // Accepts exactly ESC, '[', '?' and then digits or semicolons, judged by position.
        // pending_ outlives the call, so a sequence cut by the end of a read resumes with the next
        // chunk.
        bool fits = (len == 2 && c == '[') || (len == 3 && c == '?') || (len > 3 && ((c >= '0' && c <= '9') || c == ';'));
        if (fits) continue;
        if (len > 3 && (c == 'h' || c == 'l')) {
            // Drops the three leading characters and the final letter. ESC[?1006;1000h has 13
            // characters, so params is the 9 from index 3, "1006;1000", and the loop writes
            // ESC[?1006h and ESC[?1000h.
            std::string params = pending_.substr(3, len - 4);
            std::size_t start = 0;
            for (;;) {
                std::size_t semi = params.find(';', start);
                out += "\x1b[?";
                out += params.substr(start, semi == std::string::npos ? std::string::npos : semi - start);
                out += c;
                if (semi == std::string::npos) break;
                start = semi + 1;
            }
            pending_.clear();
            continue;
        }
        // Not a private mode set: hand it over as it came (a new ESC starts a new candidate).
        pending_.pop_back();
        // Example: in ESC[2;3H the '2' stands where '?' was needed, so ESC[ goes out, then the
        // '2', and the rest passes through as plain bytes.
        out += pending_;
        pending_.clear();
        if (c == '\x1b') {
            pending_ = c;
        } else {
            out += c;
        }
    }
    if (!out.empty()) vterm_input_write(vt_, out.data(), out.size());
}

bool PtySession::read_some(int timeout_ms) {
    if (master_closed_) return false;
    pollfd p{master_, POLLIN, 0};
    int r = ::poll(&p, 1, timeout_ms);
    // A timeout or an interrupted poll still counts as open. True therefore doesn't mean that
    // bytes came; callers compare output_.size() before and after.
    if (r <= 0) return true;
    char buf[8192];
    for (;;) {
        ssize_t n = ::read(master_, buf, sizeof buf);
        if (n > 0) {
            feed(buf, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // The normal way out: everything available has been read. It relies on O_NONBLOCK, without
        // which the last read would block past the timeout.
        if (n < 0 && errno == EAGAIN) return true;
        // EIO (or end of file): every process holding the slave side has gone.
        master_closed_ = true;
        return false;
    }
}

void PtySession::reap(bool block) {
    // Once the status is known, repeated calls do nothing: a child can be waited for once, and the
    // stored result serves from then on.
    if (status_ || pid_ <= 0) return;
    int st = 0;
    pid_t r;
    do {
        r = ::waitpid(pid_, &st, block ? 0 : WNOHANG);
    } while (r < 0 && errno == EINTR);
    if (r != pid_) return;
    ExitStatus s;
    if (WIFEXITED(st)) {
        s.exited = true;
        s.code = WEXITSTATUS(st);
    } else if (WIFSIGNALED(st)) {
        s.signal = WTERMSIG(st);
    }
    status_ = s;
}

void PtySession::send(std::string_view bytes) { write_all(master_, bytes.data(), bytes.size()); }

void PtySession::key(Key k) {
    VTermKey vk = VTERM_KEY_NONE;
    switch (k) {
        case Key::enter: vk = VTERM_KEY_ENTER; break;
        case Key::esc: vk = VTERM_KEY_ESCAPE; break;
        case Key::up: vk = VTERM_KEY_UP; break;
        case Key::down: vk = VTERM_KEY_DOWN; break;
        case Key::left: vk = VTERM_KEY_LEFT; break;
        case Key::right: vk = VTERM_KEY_RIGHT; break;
        case Key::home: vk = VTERM_KEY_HOME; break;
        case Key::end: vk = VTERM_KEY_END; break;
        case Key::page_up: vk = VTERM_KEY_PAGEUP; break;
        case Key::page_down: vk = VTERM_KEY_PAGEDOWN; break;
        case Key::backspace: vk = VTERM_KEY_BACKSPACE; break;
        case Key::tab: vk = VTERM_KEY_TAB; break;
        case Key::f1: vk = static_cast<VTermKey>(VTERM_KEY_FUNCTION(1)); break;
    }
    // Nothing is sent here directly: libvterm encodes the key and passes it to the output
    // callback. Key::up becomes ESC[A, or ESC O A when the program has switched on application
    // cursor keys.
    vterm_keyboard_key(vt_, vk, VTERM_MOD_NONE);
}

void PtySession::click(int row, int col, int button) {
    char buf[64];
    // SGR order is button, column, row, the reverse of the parameters; 'M' is the press and 'm'
    // the release. click(14, 30) sends ESC[<0;30;14M and ESC[<0;30;14m.
    int n = std::snprintf(buf, sizeof buf, "\x1b[<%d;%d;%dM\x1b[<%d;%d;%dm", button, col, row, button, col, row);
    send(std::string_view(buf, static_cast<std::size_t>(n)));
}

Cell PtySession::cell(int row, int col) const {
    VTermScreenCell c{};
    Cell out;
    // Outside the screen the result is a default Cell, which row_text shows as a blank. libvterm
    // counts from 0, hence the subtraction below.
    if (row < 1 || row > rows_ || col < 1 || col > cols_) return out;
    vterm_screen_get_cell(screen_, VTermPos{row - 1, col - 1}, &c);
    out.ch = c.chars[0];
    out.fg = colour_index(c.fg, true);
    out.bg = colour_index(c.bg, false);
    out.bold = c.attrs.bold != 0;
    out.blink = c.attrs.blink != 0;
    out.reverse = c.attrs.reverse != 0;
    return out;
}

bool PtySession::tty_in_line_mode() const {
    // A pty's master reads the modes of its slave.
    termios t{};
    if (::tcgetattr(master_, &t) != 0) return false;
    return (t.c_lflag & ICANON) != 0 && (t.c_lflag & ECHO) != 0;
}

int PtySession::cursor_row() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos.row + 1;
}

Cell PtySession::pen() const {
    const VTermState* state = vterm_obtain_state(vt_);
    VTermValue v{};
    Cell out;
    // The same v is refilled by every query, so each value is copied out before the next one
    // overwrites it.
    vterm_state_get_penattr(state, VTERM_ATTR_FOREGROUND, &v);
    out.fg = colour_index(v.color, true);
    vterm_state_get_penattr(state, VTERM_ATTR_BACKGROUND, &v);
    out.bg = colour_index(v.color, false);
    vterm_state_get_penattr(state, VTERM_ATTR_BOLD, &v);
    out.bold = v.boolean != 0;
    vterm_state_get_penattr(state, VTERM_ATTR_BLINK, &v);
    out.blink = v.boolean != 0;
    vterm_state_get_penattr(state, VTERM_ATTR_REVERSE, &v);
    out.reverse = v.boolean != 0;
    return out;
}

int PtySession::cursor_col() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos.col + 1;
}

int PtySession::attr_at(int row, int col) const {
    const Cell c = cell(row, col);
    // The byte has four bits for the foreground but three for the background, so backgrounds 8 to
    // 15 have no place in it.
    if (c.fg < 0 || c.fg > 15 || c.bg < 0 || c.bg > 7 || c.bold || c.reverse) return -1;
    // Terminal colours number red-green-blue from bit 0, the PC blue-green-red.
    auto pc = [](int ansi) { return (ansi & 0b1010) | ((ansi & 1) << 2) | ((ansi & 4) >> 2); };
    // Example: foreground 15 on background 4. pc(4) moves bit 2 to bit 0 and gives 1, pc(15) stays
    // 15, so the result is 0x1F, or 0x9F when blinking.
    return (c.blink ? 0x80 : 0) | (pc(c.bg) << 4) | pc(c.fg);
}

std::string PtySession::row_text(int row, int col, int n) const {
    std::string out;
    // n counts cells, not characters: col 3 with n 2 ends at column 4. A range running past the
    // right edge is cut there.
    int last = n < 0 ? cols_ : std::min(cols_, col + n - 1);
    for (int c = col; c <= last; ++c) {
        char32_t ch = cell(row, c).ch;
        if (ch == static_cast<char32_t>(-1)) continue;  // right half of a wide character
        append_utf8(out, ch == 0 ? U' ' : ch);
    }
    return out;
}

std::string PtySession::screen_text() const {
    std::string out;
    for (int r = 1; r <= rows_; ++r) {
        out += row_text(r);
        out += '\n';
    }
    return out;
}

bool PtySession::wait_for(const std::function<bool()>& pred, std::chrono::milliseconds deadline) {
    auto end = Clock::now() + deadline;
    for (;;) {
        // The condition is tested before the closed check, so output that arrived just before the
        // program went away still counts.
        if (pred()) {
            // The program writes one screen update in several pieces; the condition counts once
            // the output has paused, so a half-written update never satisfies it.
            const std::size_t before = output_.size();
            const int left = remaining_ms(end);
            read_some(std::min(left, static_cast<int>(kQuiet.count())));
            if (output_.size() == before) return true;
            // Output was still coming at the deadline, so there is no time for another pause and
            // the present screen decides.
            if (left == 0) return pred();
            continue;
        }
        if (master_closed_) return false;
        int left = remaining_ms(end);
        if (left == 0) return false;
        read_some(left);
    }
}

bool PtySession::wait_for_text(int row, int col, std::string_view text, std::chrono::milliseconds deadline) {
    // The comparison covers the cells the expected text takes.
    const int n = cells_of(text);
    // Only these cells are compared, so "up" at (1, 1) also matches a row that begins with
    // "update".
    return wait_for([&] { return row_text(row, col, n) == text; }, deadline);
}

void PtySession::settle(std::chrono::milliseconds quiet) {
    for (;;) {
        std::size_t before = output_.size();
        if (!read_some(static_cast<int>(quiet.count()))) return;
        // A full quiet period passed without a byte. Any output starts a new period.
        if (output_.size() == before) return;
    }
}

void PtySession::resize(int rows, int cols) {
    rows_ = rows;
    cols_ = cols;
    // The emulator changes size before the kernel is told, so the repaint that SIGWINCH prompts is
    // drawn on the new grid.
    vterm_set_size(vt_, rows, cols);
    winsize ws{};
    ws.ws_row = static_cast<unsigned short>(rows);
    ws.ws_col = static_cast<unsigned short>(cols);
    ::ioctl(master_, TIOCSWINSZ, &ws);
}

void PtySession::signal(int sig) {
    if (pid_ > 0 && !status_) ::kill(pid_, sig);
}

std::optional<ExitStatus> PtySession::wait_exit(std::chrono::milliseconds deadline) {
    auto end = Clock::now() + deadline;
    for (;;) {
        reap(false);
        // The exit status alone isn't enough, because the pty may still hold output written just
        // before the end.
        if (status_ && master_closed_) return status_;
        int left = remaining_ms(end);
        if (left == 0) {
            // One last look, for a child that ended during the final read or pause; if it is still
            // running the result is empty.
            reap(false);
            return status_;
        }
        if (!master_closed_) {
            std::size_t before = output_.size();
            // Reads in slices of at most 50 ms so that reap gets another look, even when a silent
            // descendant keeps the terminal open.
            read_some(std::min(left, 50));
            // Gone, and quiet: something else (a child of its own) still holds the terminal.
            if (status_ && output_.size() == before) return status_;
        } else {
            // The slave side is closed but the child is not yet a zombie: a short pause between
            // looks, bounded by the deadline.
            ::poll(nullptr, 0, std::min(left, 5));
        }
    }
}

}  // namespace kelvaro::e2e

#pragma once
// The end-to-end driver: a real program in a pseudo-terminal, its output read back through
// libvterm, a real terminal emulator.
//
//   e2e::PtySession s;                        // build/kelvaro, 25x80, TERM=xterm-256color, C.UTF-8
//   ASSERT_TRUE(s.wait_for_text(3, 29, "Kelvaro for VGA Planets v3.x"));
//   s.key(e2e::Key::down);                    // keys go through libvterm, in the modes the
//   s.send("\r");                             //   program switched on; raw bytes as they are
//   s.click(14, 30);                          // SGR mouse press and release at row 14, col 30
//   EXPECT_EQ(s.cell(12, 23).bg, 4);          // rows and columns count from 1; colours are the
//                                             //   terminal's indexed colours (-1 = default)
//   EXPECT_EQ(s.attr_at(12, 23), 0x1F);       // or as the PC attribute they stand for
//   s.signal(SIGTERM);
//   auto st = s.wait_exit();                  // exit code, or the signal that ended it
//   EXPECT_TRUE(s.terminal_restored());       // alternate screen left, cursor on, mouse off
//
// Every wait has a deadline and works by polling the master: nothing sleeps for a fixed time.
// A session still running when destroyed is killed.

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace kelvaro::e2e {

using namespace std::chrono_literals;
inline constexpr std::chrono::milliseconds kDefaultDeadline = 5000ms;
// A pause in the output this long ends a screen update (the program writes one in pieces).
inline constexpr std::chrono::milliseconds kQuiet = 30ms;

// The cells UTF-8 text takes in row_text: one a code point.
inline int cells_of(std::string_view text) {
    int n = 0;
    for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

struct Options {
    int rows = 25;
    int cols = 80;
    // The size the terminal reports to the program, where it differs from rows x cols (a tty
    // that says 0x0, as some serial lines and containers do).
    std::optional<std::pair<int, int>> reported_size;
    // Working directory of the child; empty: a fresh temporary directory, removed afterwards.
    std::string cwd;
    // Program (found on PATH when it names no directory) and arguments; empty: the kelvaro
    // binary of this build.
    std::vector<std::string> argv;
    // Added to (or, with an empty value, removed from) the environment after TERM and the locale.
    std::vector<std::pair<std::string, std::string>> env;
};

struct Cell {
    char32_t ch = 0;  // the code point, 0 for a cell never written
    int fg = -1;      // indexed colour, -1 for the terminal's default
    int bg = -1;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
};

struct ExitStatus {
    bool exited = false;  // true: ended with code; false: killed by signal
    int code = 0;
    int signal = 0;
};

enum class Key { enter, esc, up, down, left, right, home, end, page_up, page_down, backspace, tab, f1 };

class PtySession {
public:
    explicit PtySession(Options options = {});
    ~PtySession();
    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;

    pid_t pid() const { return pid_; }
    const std::string& cwd() const { return cwd_; }
    int rows() const { return rows_; }
    int cols() const { return cols_; }

    // Input. send() writes raw bytes; key() lets libvterm encode the key as the terminal would in
    // the program's current modes; click() writes an SGR press and release (button 0 left,
    // 2 right) whatever mode the program asked for.
    void send(std::string_view bytes);
    void key(Key k);
    void click(int row, int col, int button = 0);

    // Output read back. Rows and columns count from 1.
    Cell cell(int row, int col) const;
    // The PC attribute byte (bits 0-3 foreground, 4-6 background, 7 blink) a cell shows on a
    // 16-colour terminal, so end-to-end checks read like the dialogue tests; -1 when the cell is
    // not in such colours (default colours, bold, reverse video).
    int attr_at(int row, int col) const;
    // UTF-8 text of n cells from (row, col); n < 0: to the end of the row. Unwritten cells read
    // as blanks.
    std::string row_text(int row, int col = 1, int n = -1) const;
    std::string screen_text() const;  // every row, each ended by '\n', for failure messages

    // Reads output until pred() holds (tested after every chunk and once at the start) and
    // still holds when the output has paused for kQuiet, or until the deadline passes; returns
    // whether it held. Also returns false once the child has gone and the output is drained.
    bool wait_for(const std::function<bool()>& pred, std::chrono::milliseconds deadline = kDefaultDeadline);
    bool wait_for_text(int row, int col, std::string_view text,
                       std::chrono::milliseconds deadline = kDefaultDeadline);
    // Reads whatever output is there for up to `quiet` after the last byte arrived (used only
    // to show that something does NOT happen, such as a repaint after a held key).
    void settle(std::chrono::milliseconds quiet = 200ms);

    // Changes the window size: the kernel sends SIGWINCH to the child.
    void resize(int rows, int cols);
    void signal(int sig);
    // Waits for the child to end, reading its output to the end; nullopt at the deadline.
    std::optional<ExitStatus> wait_exit(std::chrono::milliseconds deadline = kDefaultDeadline);

    // Terminal modes as the program left them (tracked through libvterm's property callbacks).
    bool alt_screen() const { return alt_screen_; }
    bool cursor_visible() const { return cursor_visible_; }
    int mouse_mode() const { return mouse_mode_; }  // 0 when mouse reporting is off
    // Where the terminal's cursor stands (from 1), whether shown or not.
    int cursor_row() const;
    int cursor_col() const;
    // The terminal's current pen: the colours and attributes the next character is drawn in.
    Cell pen() const;
    bool terminal_restored() const { return !alt_screen_ && cursor_visible_ && mouse_mode_ == 0; }
    // Whether the tty is in line mode with echo, as a shell expects to find it.
    bool tty_in_line_mode() const;
    // Every byte the program wrote, for checks on the raw stream (bells, sequences).
    const std::string& output() const { return output_; }
    // When the last byte of output was read.
    std::chrono::steady_clock::time_point last_output_time() const { return last_output_time_; }
    int bells() const { return bells_; }

private:
    bool read_some(int timeout_ms);  // false when the master is closed
    void feed(const char* bytes, std::size_t n);
    void reap(bool block);

    friend struct VtermCallbacks;

    VTerm* vt_ = nullptr;
    VTermScreen* screen_ = nullptr;
    int master_ = -1;
    pid_t pid_ = -1;
    std::optional<ExitStatus> status_;
    bool master_closed_ = false;
    std::string cwd_;
    bool own_cwd_ = false;
    int rows_;
    int cols_;
    bool alt_screen_ = false;
    bool cursor_visible_ = true;
    int mouse_mode_ = 0;
    int bells_ = 0;
    std::string output_;
    std::chrono::steady_clock::time_point last_output_time_{};
    std::string pending_;  // an escape sequence cut off at the end of a chunk
};

}  // namespace kelvaro::e2e

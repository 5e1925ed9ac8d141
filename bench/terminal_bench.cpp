// What the program costs a terminal: the real binary in a pseudo-terminal at 80x25, read back
// through libvterm, on a 256-colour and an 8-colour TERM. One table:
//   - a key's cost at the first menu beside dialog(1) and whiptail(1) showing the same menu in
//     the same run: the median key-to-last-byte time and the CPU per key (schedstat) over bar
//     moves, each as a ratio to the best peer;
//   - bytes written for each kind of screen update against the fewest bytes that would show the
//     same change (cursor moves in the shortest usual form, the shortest SGR for each change of
//     colours, the text), and the write(2) calls the first frame took;
//   - key-to-last-byte latency over a run of keys;
//   - CPU ticks used while left waiting at each kind of waiting point;
//   - memory at the first screen (Rss, Pss, Private and its dirty part, after a sync), alone
//     and three copies at once, against dialog(1) showing the same menu.
//
//   kelvaro_bench [--seconds N] [--keys N] [--reference] [--memory | --key-timing]
//                 [--beside PROGRAM]...
//
// --seconds sets the idle window per waiting point (10), --keys the number of keys timed (200),
// --reference also measures dialog(1) and whiptail(1) on the same menu when they are installed.
// --memory and --key-timing measure only that; --beside times another build of kelvaro in the
// same run (an older one, to see what a change did).

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "e2e/pty_session.hpp"
#include "key_timing.hpp"
#include "memory_use.hpp"
#include "support/temp_files.hpp"

namespace {

using kelvaro::e2e::Cell;
using kelvaro::e2e::Key;
using kelvaro::e2e::Options;
using kelvaro::e2e::PtySession;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// ---- what a screen update needs at the least ------------------------------------------------

struct Snapshot {
    std::vector<Cell> cells;  // row by row
    int rows = 0, cols = 0;
    int cursor_row = 1, cursor_col = 1;
    bool cursor_visible = true;
    Cell pen;
};

Snapshot snapshot(const PtySession& s) {
    Snapshot snap;
    snap.rows = s.rows();
    snap.cols = s.cols();
    for (int r = 1; r <= snap.rows; ++r) {
        for (int c = 1; c <= snap.cols; ++c) snap.cells.push_back(s.cell(r, c));
    }
    snap.cursor_row = s.cursor_row();
    snap.cursor_col = s.cursor_col();
    snap.cursor_visible = s.cursor_visible();
    snap.pen = s.pen();
    return snap;
}

bool same_look(const Cell& a, const Cell& b) {
    return a.fg == b.fg && a.bg == b.bg && a.bold == b.bold && a.blink == b.blink && a.reverse == b.reverse;
}

char32_t shown_char(const Cell& c) { return c.ch == 0 ? U' ' : c.ch; }

std::size_t utf8_length(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

std::size_t digits(int n) { return std::to_string(n).size(); }

// The parameter of an SGR that sets one colour: 3x/4x, 9x/10x, 38;5;n/48;5;n, 39/49.
std::size_t colour_param(int colour, bool background) {
    if (colour < 0) return 2;
    if (colour < 8) return 2;
    if (colour < 16) return background ? 3 : 2;
    return 5 + digits(colour);
}

// The fewest bytes of one SGR taking the pen from a to b: the changes alone, or a reset and
// everything b has.
std::size_t sgr_cost(const Cell& a, const Cell& b) {
    if (same_look(a, b)) return 0;
    auto join = [](const std::vector<std::size_t>& params) {
        std::size_t n = 0;
        for (std::size_t p : params) n += p;
        return params.empty() ? 0 : n + params.size() - 1;
    };
    std::vector<std::size_t> changes;
    if (a.fg != b.fg) changes.push_back(colour_param(b.fg, false));
    if (a.bg != b.bg) changes.push_back(colour_param(b.bg, true));
    if (a.bold != b.bold) changes.push_back(b.bold ? 1 : 2);
    if (a.blink != b.blink) changes.push_back(b.blink ? 1 : 2);
    if (a.reverse != b.reverse) changes.push_back(b.reverse ? 1 : 2);
    std::vector<std::size_t> fresh;
    if (b.fg >= 0) fresh.push_back(colour_param(b.fg, false));
    if (b.bg >= 0) fresh.push_back(colour_param(b.bg, true));
    if (b.bold) fresh.push_back(1);
    if (b.blink) fresh.push_back(1);
    if (b.reverse) fresh.push_back(1);
    const std::size_t by_change = 3 + join(changes);
    const std::size_t by_reset = fresh.empty() ? 3 : 4 + join(fresh);  // ESC [ ; params m
    return std::min(by_change, by_reset);
}

// The shortest usual way to move the cursor: CUP, CHA, VPA, the relative moves, CR, BS.
std::size_t move_cost(int r0, int c0, int r1, int c1) {
    if (r0 == r1 && c0 == c1) return 0;
    std::size_t best = c1 == 1 ? (r1 == 1 ? 3 : 3 + digits(r1)) : 4 + digits(r1) + digits(c1);
    auto relative = [](int n) { return n == 1 ? std::size_t{3} : 3 + digits(n); };
    if (r0 == r1) {
        best = std::min(best, c1 == 1 ? std::size_t{1} : 3 + digits(c1));  // CR, CHA
        best = std::min(best, relative(std::abs(c1 - c0)));                // CUF, CUB
        if (c1 < c0) best = std::min(best, static_cast<std::size_t>(c0 - c1));  // BS
        if (c1 > 1) best = std::min(best, 1 + relative(c1 - 1));                // CR, CUF
    } else {
        std::size_t vertical = std::min(3 + digits(r1), relative(std::abs(r1 - r0)));  // VPA, CUD, CUU
        if (c0 == c1) best = std::min(best, vertical);
        if (c1 == 1) best = std::min(best, 1 + vertical);
    }
    return best;
}

// The fewest bytes that turn the screen `before` into `after`, cell by cell in reading order.
std::size_t minimal_bytes(const Snapshot& before, const Snapshot& after) {
    std::size_t total = 0;
    int row = before.cursor_row, col = before.cursor_col;
    Cell pen = before.pen;
    for (int r = 1; r <= after.rows; ++r) {
        for (int c = 1; c <= after.cols; ++c) {
            const std::size_t i = static_cast<std::size_t>((r - 1) * after.cols + (c - 1));
            const Cell& want = after.cells[i];
            const Cell& had = before.cells[i];
            if (shown_char(want) == shown_char(had) && same_look(want, had)) continue;
            std::size_t move = move_cost(row, col, r, c);
            // Writing the unchanged cells up to this one again may cost less than moving.
            if (row == r && col < c && col >= 1) {
                std::size_t rewrite = 0;
                bool possible = true;
                for (int k = col; k < c && possible; ++k) {
                    const Cell& gap = after.cells[static_cast<std::size_t>((r - 1) * after.cols + (k - 1))];
                    possible = same_look(gap, pen);
                    rewrite += utf8_length(shown_char(gap));
                }
                if (possible) move = std::min(move, rewrite);
            }
            total += move + sgr_cost(pen, want) + utf8_length(shown_char(want));
            pen = want;
            row = r;
            col = c + 1;
            if (col > after.cols) col = after.cols;  // the wrap is pending: a move must follow
        }
    }
    if (after.cursor_visible) total += move_cost(row, col, after.cursor_row, after.cursor_col);
    if (after.cursor_visible != before.cursor_visible) total += 6;  // ESC [ ? 2 5 h/l
    return total;
}

// ---- the process, from /proc -----------------------------------------------------------------

// User plus system CPU time, in clock ticks.
long cpu_ticks(pid_t pid) {
    const std::string all = kelvaro::testing::read_file("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t paren = all.rfind(')');
    if (paren == std::string::npos) return -1;
    std::istringstream rest(all.substr(paren + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stol(field);
        if (i == 15) stime = std::stol(field);
    }
    return utime + stime;
}

// The full name of an executable program found through PATH, as a shell would find it.
std::optional<std::string> program_on_path(std::string_view name) {
    const char* path = std::getenv("PATH");
    std::string_view rest = path != nullptr ? path : "";
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        if (folder.empty()) continue;
        std::string candidate = std::string(folder) + "/" + std::string(name);
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

// The write(2) calls that reached the terminal up to the first complete main menu, counted by
// strace(1); -1 without it.
long first_frame_writes(const std::string& term) {
    const std::optional<std::string> strace = program_on_path("strace");
    if (!strace) return -1;
    const kelvaro::testing::TempDir dir;
    const std::string trace = (dir / "trace").string();
    Options o;
    o.env = {{"TERM", term}};
    o.argv = {*strace, "-qq", "-e", "trace=write,writev,pwrite64", "-e", "signal=none", "-o", trace, KELVARO_BINARY};
    long writes = -1;
    {
        PtySession s(o);
        if (s.wait_for([&] { return s.attr_at(14, 23) == 0x07 && s.screen_text().find("Exit") != std::string::npos; })) {
            s.settle(200ms);
            std::istringstream lines(kelvaro::testing::read_file(trace));
            std::string line;
            writes = 0;
            while (std::getline(lines, line)) {
                if (line.rfind("write(1,", 0) == 0 || line.rfind("writev(1,", 0) == 0) ++writes;
            }
        }
    }
    return writes;
}

// ---- the table ----------------------------------------------------------------------------------

struct Row {
    std::string what;
    std::string value;
    std::string target;
    bool met;
};

std::string fixed(double v, int places) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", places, v);
    return buf;
}

class Bench {
public:
    Bench(std::string term, int seconds, int keys) : term_(std::move(term)), seconds_(seconds), keys_(keys) {}

    std::vector<Row> run();

private:
    bool on_screen(std::string_view text) const { return s_->screen_text().find(text) != std::string::npos; }
    bool shows(std::string_view text) {
        return s_->wait_for([&] { return on_screen(text); });
    }
    void need(bool ok, const char* what) {
        if (!ok) {
            std::fflush(stdout);
            std::fprintf(stderr, "%s: %s did not show\n%s", term_.c_str(), what, s_->screen_text().c_str());
            std::exit(1);
        }
    }
    // Bytes of one update (act, then wait until done() holds and the output has paused) against
    // its minimal encoding.
    void update(const std::string& what, const std::function<void()>& act, const std::function<bool()>& done,
                std::optional<std::size_t> byte_cap = std::nullopt);
    void idle(const std::string& what);
    // Each answer typed once its prompt shows.
    void answer(std::initializer_list<std::pair<const char*, const char*>> steps);
    // From the destination menu: the report on the screen, a key past it, and No to the
    // question after it, back to the main menu.
    void screen_report_then_no(const char* menu, const char* question);
    bool bar_on(int row, int col) const { return s_->attr_at(row, col) == 0x07; }

    std::string term_;
    int seconds_;
    int keys_;
    std::unique_ptr<PtySession> s_;
    std::vector<Row> rows_;
};

void Bench::update(const std::string& what, const std::function<void()>& act, const std::function<bool()>& done,
                   std::optional<std::size_t> byte_cap) {
    s_->settle(50ms);
    const Snapshot before = snapshot(*s_);
    const std::size_t start = s_->output().size();
    act();
    need(s_->wait_for(done), what.c_str());
    const std::size_t written = s_->output().size() - start;
    const std::size_t least = minimal_bytes(before, snapshot(*s_));
    const double ratio = least == 0 ? 0.0 : static_cast<double>(written) / static_cast<double>(least);
    std::string value = std::to_string(written) + " B / " + std::to_string(least) + " B = " + fixed(ratio, 2);
    if (byte_cap) {
        rows_.push_back({what, value, "<= " + std::to_string(*byte_cap) + " B", written <= *byte_cap});
    } else {
        rows_.push_back({what, value, "ratio <= 1.10", ratio <= 1.10});
    }
}

void Bench::idle(const std::string& what) {
    s_->settle(300ms);
    const long before = cpu_ticks(s_->pid());
    const auto end = Clock::now() + std::chrono::seconds(seconds_);
    while (Clock::now() < end) s_->settle(200ms);
    const long used = cpu_ticks(s_->pid()) - before;
    rows_.push_back({"CPU, " + std::to_string(seconds_) + " s at " + what, std::to_string(used) + " ticks", "0 ticks",
                     used == 0});
}

void Bench::answer(std::initializer_list<std::pair<const char*, const char*>> steps) {
    for (const auto& [prompt, typed] : steps) {
        need(shows(prompt), prompt);
        s_->send(typed);
    }
}

void Bench::screen_report_then_no(const char* menu, const char* question) {
    need(shows(menu), menu);
    s_->key(Key::enter);
    need(shows("Press any key to continue..."), "the report");
    s_->send("x");
    need(shows(question), question);
    s_->send("n");  // No, whichever answer the box opened on (a beep if it was No already)
    s_->key(Key::enter);
    need(s_->wait_for([&] { return !on_screen(question) && on_screen("Make a selection"); }), "the menu");
}

std::vector<Row> Bench::run() {
    Options o;
    o.env = {{"TERM", term_}};
    // The first frame: everything written from the start until the menu stands whole.
    s_ = std::make_unique<PtySession>(o);
    const Snapshot blank = snapshot(*s_);
    need(s_->wait_for([&] { return bar_on(14, 23) && bar_on(14, 50) && on_screen("Exit"); }), "the main menu");
    const long first_writes = first_frame_writes(term_);
    {
        const std::size_t written = s_->output().size();
        const std::size_t least = minimal_bytes(blank, snapshot(*s_));
        const double ratio = static_cast<double>(written) / static_cast<double>(least);
        rows_.push_back({"first frame", std::to_string(written) + " B / " + std::to_string(least) + " B = " + fixed(ratio, 2),
                         "ratio <= 1.10", ratio <= 1.10});
        rows_.push_back({"first frame, writes to the terminal",
                         first_writes < 0 ? std::string("n/a (needs strace)") : std::to_string(first_writes), "1",
                         first_writes == 1});
    }

    update("main menu bar move", [&] { s_->key(Key::down); }, [&] { return bar_on(15, 23) && bar_on(15, 50); });
    s_->key(Key::up);
    need(s_->wait_for([&] { return bar_on(14, 23); }), "the bar back on the first entry");

    // Latency: Down and Up in turn, each from the key written to the last byte of its answer.
    {
        std::vector<double> ms;
        for (int i = 0; i < keys_; ++i) {
            const int row = i % 2 == 0 ? 15 : 14;
            const auto sent = Clock::now();
            s_->key(i % 2 == 0 ? Key::down : Key::up);
            need(s_->wait_for([&] { return bar_on(row, 23) && bar_on(row, 50); }), "a bar move");
            ms.push_back(std::chrono::duration<double, std::milli>(s_->last_output_time() - sent).count());
        }
        std::sort(ms.begin(), ms.end());
        const double median = ms[ms.size() / 2];
        const double p95 = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
        rows_.push_back({"key to last byte, " + std::to_string(keys_) + " keys",
                         "median " + fixed(median, 3) + " ms, p95 " + fixed(p95, 3) + " ms", "median < 1 ms",
                         median < 1.0});
    }
    if (keys_ % 2 == 1) {
        s_->key(Key::up);
        need(s_->wait_for([&] { return bar_on(14, 23); }), "the bar back on the first entry");
    }
    idle("the main menu");

    // The ship builder: the race list, the list of twenty hulls, a report on the screen and the
    // question after it.
    s_->key(Key::enter);
    need(shows("Select Race ..."), "the race list");
    idle("a list");
    s_->key(Key::enter);
    need(shows("Merlin Class Alchemy Ship"), "the hull list");
    const int bar = s_->attr_at(5, 23);  // the bar stands on the first hull
    update("20-hull list bar move", [&] { s_->key(Key::down); },
           [&] { return s_->attr_at(6, 23) == bar && s_->attr_at(6, 50) == bar && s_->attr_at(5, 23) != bar; });
    s_->key(Key::up);
    need(s_->wait_for([&] { return s_->attr_at(5, 23) == bar; }), "the bar back on the first hull");
    s_->key(Key::enter);
    for (const char* title : {"Select Engine Tech", "Select Beam Weapons Tech", "Which One"}) {
        need(shows(title), title);
        s_->key(Key::enter);
    }
    need(shows("PRINT TO...."), "the destination menu");
    update("report window opened", [&] { s_->key(Key::enter); },
           [&] { return on_screen("Press any key to continue...") && on_screen("Fighter bays"); });
    idle("a report pause");
    s_->send("x");
    need(shows("Check Another Ship ?"), "the question");
    {
        const Snapshot before = snapshot(*s_);
        update("yes/no toggle", [&] { s_->key(Key::right); }, [&] { return minimal_bytes(before, snapshot(*s_)) > 0; });
    }
    s_->key(Key::left);
    s_->settle(50ms);
    idle("a question");
    s_->key(Key::enter);  // No
    need(s_->wait_for([&] { return !on_screen("Check Another Ship ?") && on_screen("Make a selection"); }), "the menu");

    // The tax calculator: line input, a digit typed and taken back, then the whole pass.
    s_->key(Key::down);
    s_->key(Key::enter);
    need(shows("Tax Rate Imposed = "), "the tax rate prompt");
    idle("line input");
    const int col = 20 + 19;
    update("typed digit", [&] { s_->send("1"); },
           [&] { return s_->row_text(5, col, 1) == "1" && s_->cursor_col() == col + 1; }, 4);
    update("backspace", [&] { s_->send("\b"); },
           [&] { return s_->row_text(5, col, 1) == " " && s_->cursor_col() == col; }, 4);
    s_->send("10\r");
    answer({{"Native Population on Planet = ", "5000000\r"}, {"Colonists On The Planet = ", "20000\r"},
            {"Select Goverment ...", "\r"}, {"Select Native Race ...", "\r"}});
    screen_report_then_no("PRINT TO....", "Check Another Planet ?");

    // The defence calculator, the distance calculator (by coordinates) and About.
    s_->key(Key::down);
    s_->key(Key::enter);
    answer({{"Defensive Outposts on Planet = ", "100\r"}, {"Starbase Defenses", "200\r"},
            {"Beam Tech Level On Star Base = ", "7\r"}, {"Fighters on Star Base = ", "60\r"}});
    screen_report_then_no("PRINT TO....", "Check Another Planet ?");

    s_->key(Key::down);
    s_->key(Key::enter);
    // Without a planet file a note comes first; OK carries on with coordinates.
    const char* const start = "Starting Planet Number or X coordinate = ";
    need(s_->wait_for([&] { return on_screen("N  O  T  E") || on_screen(start); }), "the distance calculator");
    if (on_screen("N  O  T  E")) s_->key(Key::enter);
    answer({{start, "1500\r"}, {"Enter Starting Y coordinate = ", "1500\r"},
            {"Ending Planet Number or X coordinate = ", "2000\r"}, {"Enter ending Y coordinate = ", "2000\r"},
            {"Warp Speed Desired", "9\r"}, {"Do you have Gravitonic", "n\r"}});
    screen_report_then_no("File.....", "Check Another Distance ?");

    s_->key(Key::down);
    s_->key(Key::enter);
    need(shows("Press any key to continue..."), "About");
    s_->send("x");
    need(shows("Make a selection"), "the menu");

    s_->signal(SIGTERM);
    s_->wait_exit();
    return rows_;
}

// A peer (dialog, whiptail) showing the same six-entry menu as Kelvaro's main menu; nullopt
// when it is not installed.
std::optional<std::vector<std::string>> peer_menu(const std::string& program) {
    const std::string path = "/usr/bin/" + program;
    if (::access(path.c_str(), X_OK) != 0) return std::nullopt;
    return std::vector<std::string>{path, "--menu", "Make a selection Please ...", "15", "40", "6",
                                    "1", "Starship Builder Utility", "2", "Planetary Tax Utility",
                                    "3", "Planetary Defense Utility", "4", "XY Distance Calculator",
                                    "5", "About Kelvaro", "6", "Exit"};
}

// A peer's first frame and a bar move, for comparison.
struct Peer {
    std::string name;
    std::size_t first_bytes = 0, first_least = 0, move_bytes = 0, move_least = 0;
};

std::optional<Peer> measure_peer(const std::string& program, const std::string& term) {
    std::optional<std::vector<std::string>> argv = peer_menu(program);
    if (!argv) return std::nullopt;
    Options o;
    o.env = {{"TERM", term}};
    o.argv = *argv;
    PtySession s(o);
    const Snapshot blank = snapshot(s);
    if (!s.wait_for([&] { return s.screen_text().find("About Kelvaro") != std::string::npos; })) return std::nullopt;
    s.settle(300ms);
    Peer p;
    p.name = program;
    p.first_bytes = s.output().size();
    p.first_least = minimal_bytes(blank, snapshot(s));
    const Snapshot before = snapshot(s);
    const std::size_t start = s.output().size();
    s.key(Key::down);
    s.settle(300ms);
    p.move_bytes = s.output().size() - start;
    p.move_least = minimal_bytes(before, snapshot(s));
    s.signal(SIGTERM);
    s.wait_exit();
    return p;
}

// Kelvaro's memory at its first screen against dialog's on the same menu: Pss and Private no
// larger, alone and three copies at once. Rss counts every shared library page whole, so it is
// shown but not held to a target. Without dialog measured now, its figures from when the target
// was set stand in.
std::vector<Row> memory_rows(bool reference, std::vector<kelvaro::bench::FirstScreenMemory>& peers) {
    using kelvaro::bench::FirstScreenMemory;
    using kelvaro::bench::MemoryUse;
    std::vector<kelvaro::bench::FirstScreen> programs{{"kelvaro", {}, "Make a selection"}};
    if (reference) {
        for (const char* program : {"dialog", "whiptail"}) {
            if (std::optional<std::vector<std::string>> argv = peer_menu(program)) {
                programs.push_back({program, *argv, "About Kelvaro"});
            }
        }
    }
    std::vector<FirstScreenMemory> measured = kelvaro::bench::measure_first_screens(programs, "xterm-256color");
    const FirstScreenMemory own = measured.front();
    peers.assign(measured.begin() + 1, measured.end());
    FirstScreenMemory target{"dialog", {3224, 1032, 968, 456}, {3216, 682, 450, 450}};
    std::string source = "dialog, measured before";
    for (const FirstScreenMemory& peer : peers) {
        if (peer.name == "dialog") {
            target = peer;
            source = "dialog, measured now";
        }
    }
    auto row = [&](const std::string& what, const MemoryUse& got, const MemoryUse& limit) {
        return Row{what,
                   "Rss " + std::to_string(got.rss_kb) + ", Pss " + std::to_string(got.pss_kb) + ", Private " +
                       std::to_string(got.private_kb) + " (dirty " + std::to_string(got.private_dirty_kb) + ") kB",
                   "Pss <= " + std::to_string(limit.pss_kb) + ", Private <= " + std::to_string(limit.private_kb) +
                       " (dirty " + std::to_string(limit.private_dirty_kb) + ") kB (" + source + ")",
                   got.pss_kb <= limit.pss_kb && got.private_kb <= limit.private_kb &&
                       got.private_dirty_kb <= limit.private_dirty_kb};
    };
    // The same copy alone as it would stand on a machine where no other process maps the C++
    // runtime, beside dialog's own figures, which need no such runtime.
    MemoryUse runtime_alone = own.alone;
    runtime_alone.pss_kb = own.alone.pss_runtime_alone_kb();
    runtime_alone.private_kb = own.alone.private_runtime_alone_kb();
    return {row("memory at the main menu, alone", own.alone, target.alone),
            row("memory at the main menu, 1 of 3", own.of_three, target.of_three),
            row("... alone, the only C++ program", runtime_alone, target.alone)};
}

// Key to last byte and CPU per key over bar moves at the first menu, each against the best of
// dialog and whiptail showing the same menu in the same run: a ratio to that peer's figure, at
// most 1. `others` are further builds of kelvaro timed beside, shown without a target.
std::vector<Row> key_rows(bool reference, int keys, const std::vector<std::string>& others,
                          std::vector<kelvaro::bench::KeyTiming>& beside) {
    using kelvaro::bench::KeyTiming;
    std::vector<kelvaro::bench::MenuProgram> programs{
        {"kelvaro", {}, "Starship Builder Utility", "Planetary Tax Utility"}};
    for (const std::string& other : others) {
        programs.push_back({other, {other}, "Starship Builder Utility", "Planetary Tax Utility"});
    }
    if (reference) {
        for (const char* program : {"dialog", "whiptail"}) {
            if (std::optional<std::vector<std::string>> argv = peer_menu(program)) {
                programs.push_back({program, *argv, "Starship Builder Utility", "Planetary Tax Utility"});
            }
        }
    }
    const std::vector<KeyTiming> timed = kelvaro::bench::time_bar_moves(programs, "xterm-256color", keys);
    const KeyTiming& own = timed.front();
    beside.assign(timed.begin() + 1, timed.end());
    const std::vector<KeyTiming> peers(timed.begin() + 1 + static_cast<std::ptrdiff_t>(others.size()), timed.end());
    const auto row = [&](const std::string& what, double KeyTiming::*figure, const char* unit, int places) {
        std::string value = fixed(own.*figure, places) + " " + unit;
        if (peers.empty()) return Row{what, value, "n/a (needs --reference)", true};
        const auto best = std::min_element(peers.begin(), peers.end(),
                                           [&](const KeyTiming& a, const KeyTiming& b) { return a.*figure < b.*figure; });
        const double ratio = own.*figure / (*best).*figure;
        return Row{what, value + " = " + fixed(ratio, 2) + " x " + best->name, "<= 1.00 x the best peer", ratio <= 1.0};
    };
    return {row("key to last byte, median of " + std::to_string(keys), &KeyTiming::median_ms, "ms", 3),
            row("CPU per key, " + std::to_string(keys) + " bar moves", &KeyTiming::cpu_us_per_key, "us", 1)};
}

void print_row(const std::string& term, const Row& r) {
    std::printf("%-16s %-36s %-40s %-22s %s\n", term.c_str(), r.what.c_str(), r.value.c_str(), r.target.c_str(),
                r.met ? "yes" : "NO");
}

}  // namespace

int main(int argc, char** argv) {
    int seconds = 10;
    int keys = 200;
    bool reference = false;
    bool memory_only = false;
    bool keys_only = false;
    std::vector<std::string> others;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--seconds" && i + 1 < argc) {
            seconds = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--keys" && i + 1 < argc) {
            keys = std::max(2, std::atoi(argv[++i]));
        } else if (arg == "--reference") {
            reference = true;
        } else if (arg == "--memory") {
            memory_only = true;
        } else if (arg == "--key-timing") {
            keys_only = true;
        } else if (arg == "--beside" && i + 1 < argc) {
            others.emplace_back(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: %s [--seconds N] [--keys N] [--reference] [--memory | --key-timing] [--beside PROGRAM]...\n",
                         argv[0]);
            return 2;
        }
    }

    bool all_met = true;
    std::printf("%-16s %-36s %-40s %-22s %s\n", "TERM", "figure", "value", "target", "met");
    std::vector<kelvaro::bench::KeyTiming> timed_beside;
    if (!memory_only) {
        for (const Row& r : key_rows(reference, keys, others, timed_beside)) {
            print_row("xterm-256color", r);
            all_met = all_met && r.met;
        }
    }
    for (const kelvaro::bench::KeyTiming& t : timed_beside) {
        std::printf("%-16s %-36s median %.3f ms, p95 %.3f ms; CPU %.1f us a key\n", t.name.c_str(), "bar moves",
                    t.median_ms, t.p95_ms, t.cpu_us_per_key);
    }
    if (keys_only) return all_met ? 0 : 1;

    std::vector<Peer> peers;
    if (reference && !memory_only) {
        for (const char* program : {"dialog", "whiptail"}) {
            if (std::optional<Peer> p = measure_peer(program, "xterm-256color")) peers.push_back(*p);
        }
    }

    if (!memory_only) {
        for (const char* term : {"xterm-256color", "xterm"}) {
            Bench bench(term, seconds, keys);
            for (const Row& r : bench.run()) {
                print_row(term, r);
                all_met = all_met && r.met;
            }
        }
    }
    std::vector<kelvaro::bench::FirstScreenMemory> peer_memory;
    for (const Row& r : memory_rows(reference, peer_memory)) {
        print_row("xterm-256color", r);
        all_met = all_met && r.met;
    }
    for (const Peer& p : peers) {
        std::printf("%-16s %-36s %zu B / %zu B = %.2f\n", p.name.c_str(), "first frame", p.first_bytes, p.first_least,
                    static_cast<double>(p.first_bytes) / static_cast<double>(std::max<std::size_t>(1, p.first_least)));
        std::printf("%-16s %-36s %zu B / %zu B = %.2f\n", p.name.c_str(), "menu bar move", p.move_bytes, p.move_least,
                    static_cast<double>(p.move_bytes) / static_cast<double>(std::max<std::size_t>(1, p.move_least)));
    }
    for (const kelvaro::bench::FirstScreenMemory& m : peer_memory) {
        for (const auto& [what, use] : {std::pair{"memory at its menu, alone", m.alone},
                                        std::pair{"memory at its menu, 1 of 3", m.of_three}}) {
            std::printf("%-16s %-36s Rss %ld, Pss %ld, Private %ld (dirty %ld) kB\n", m.name.c_str(), what,
                        use.rss_kb, use.pss_kb, use.private_kb, use.private_dirty_kb);
        }
    }
    return all_met ? 0 : 1;
}

#include "platform/terminal/terminfo.hpp"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Last: curses defines function-like macros that must not meet the standard headers.
#include <curses.h>
#include <term.h>

namespace kelvaro::platform::terminal {

namespace {

// Padding ($<5>, $<2/>) is for terminals on slow serial lines; the bytes go out without it.
std::string without_padding(std::string s) {
    for (std::size_t at = s.find("$<"); at != std::string::npos; at = s.find("$<", at)) {
        const std::size_t end = s.find('>', at);
        if (end == std::string::npos) break;
        s.erase(at, end + 1 - at);
    }
    return s;
}

// A capability of the form CSI [%i] %p1%d [;%p2%d] F: the cursor motions and erases of every
// ECMA-48 terminal (xterm and its kin, the Linux console, tmux, screen). tparm interprets the
// string anew on each call, which cost more than all the rest of a key's work; these are made
// directly, the same bytes.
struct CsiForm {
    bool from_one = false;  // %i: the parameters count from 1
    bool two = false;       // a second parameter after a semicolon
    char final = 0;
};

std::optional<CsiForm> csi_form(std::string_view raw) {
    CsiForm form;
    if (!raw.starts_with("\x1b[")) return std::nullopt;
    raw.remove_prefix(2);
    if (raw.starts_with("%i")) {
        form.from_one = true;
        raw.remove_prefix(2);
    }
    if (!raw.starts_with("%p1%d")) return std::nullopt;
    raw.remove_prefix(5);
    if (raw.starts_with(";%p2%d")) {
        form.two = true;
        raw.remove_prefix(6);
    }
    if (raw.size() != 1 || raw[0] < '@' || raw[0] > '~') return std::nullopt;
    form.final = raw[0];
    return form;
}

void append_number(std::string& out, long n) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, end);
}

// The capability filled in with up to two parameters; empty when the terminal lacks it.
std::function<std::string(long, long)> filler(const std::string& raw) {
    if (raw.empty()) return {};
    // Padding never goes out, so a padded form is made directly too.
    if (const std::optional<CsiForm> form = csi_form(without_padding(raw))) {
        return [f = *form](long a, long b) {
            std::string out = "\x1b[";
            append_number(out, a + f.from_one);
            if (f.two) {
                out += ';';
                append_number(out, b + f.from_one);
            }
            out += f.final;
            return out;
        };
    }
    return [raw](long a, long b) { return with_parameters(raw, a, b); };
}

}  // namespace

std::pair<int, int> described_size() {
    // Without the environment curses would consult (LINES, COLUMNS and the tty's own size), the
    // numbers are the description's.
    use_env(FALSE);
    int error = 0;
    std::pair<int, int> size{0, 0};
    if (setupterm(nullptr, STDOUT_FILENO, &error) == OK) {
        size = {std::max(tigetnum("lines"), 0), std::max(tigetnum("cols"), 0)};
        del_curterm(cur_term);
    }
    use_env(TRUE);
    return size;
}

std::string raw_capability(const char* name) {
    const char* s = tigetstr(name);
    if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return {};
    return s;
}

std::string capability(const char* name) { return without_padding(raw_capability(name)); }

std::string with_parameters(const std::string& raw, long a, long b) {
    if (raw.empty()) return {};
    const char* s = tparm(raw.c_str(), a, b, 0L, 0L, 0L, 0L, 0L, 0L, 0L);
    return s == nullptr ? std::string() : without_padding(s);
}

namespace {

// The cursor motions: each the shortest form the terminal has, one step by its own capability
// where that is shorter than the parameterised one.
void add_cursor_motions(Sequences& q) {
    const auto cup = filler(raw_capability("cup")), hpa = filler(raw_capability("hpa"));
    const auto vpa = filler(raw_capability("vpa")), cuf = filler(raw_capability("cuf"));
    const auto cub = filler(raw_capability("cub")), cuu = filler(raw_capability("cuu"));
    const auto cud = filler(raw_capability("cud"));
    const std::string cuf1 = capability("cuf1"), cub1 = capability("cub1"), cuu1 = capability("cuu1");
    const auto shorter = [](std::string a, std::string b) {
        if (a.empty()) return b;
        return b.empty() || a.size() <= b.size() ? a : b;
    };
    const auto by = [](const std::function<std::string(long, long)>& f, long n) { return f ? f(n, 0) : std::string(); };
    q.cup = [cup](int row, int col) { return cup ? cup(row - 1, col - 1) : std::string(); };
    if (hpa) q.hpa = [hpa](int col) { return hpa(col - 1, 0); };
    if (vpa) q.vpa = [vpa](int row) { return vpa(row - 1, 0); };
    q.cuf = [=](int n) { return n == 1 ? shorter(cuf1, by(cuf, 1)) : by(cuf, n); };
    q.cub = [=](int n) { return n == 1 ? shorter(cub1, by(cub, 1)) : by(cub, n); };
    q.cuu = [=](int n) { return n == 1 ? shorter(cuu1, by(cuu, 1)) : by(cuu, n); };
    // Not cud1: on most terminals that is a line feed, which the terminal driver may turn into
    // a new line.
    q.cud = [=](int n) { return by(cud, n); };
    q.cr = capability("cr");
    q.cub1 = cub1;
}

// The cursor's visibility, the erases and the attributes.
void add_erases_and_attributes(Sequences& q) {
    q.civis = capability("civis");
    q.cnorm = capability("cnorm");
    q.clear = capability("clear");
    if (q.clear.empty()) q.clear = q.cup(1, 1) + capability("ed");  // home, then erase below
    q.el = capability("el");
    if (const auto ech = filler(raw_capability("ech"))) q.ech = [ech](int n) { return ech(n, 0); };
    q.bce = tigetflag("bce") == 1;
    q.sgr0 = capability("sgr0");
    q.bold = capability("bold");
    q.blink = capability("blink");
    q.rev = capability("rev");
}

// The colours, ANSI's numbers in; the older setf/setb number the colours as the PC does.
void add_colours(Sequences& q) {
    const std::string setaf = raw_capability("setaf"), setab = raw_capability("setab");
    const std::string setf = raw_capability("setf"), setb = raw_capability("setb");
    if (!setaf.empty()) {
        q.setaf = [setaf](int c) { return with_parameters(setaf, c); };
    } else if (!setf.empty()) {
        q.setaf = [setf](int c) { return with_parameters(setf, ansi_colour(c)); };
    }
    if (!setab.empty()) {
        q.setab = [setab](int c) { return with_parameters(setab, c); };
    } else if (!setb.empty()) {
        q.setab = [setb](int c) { return with_parameters(setb, ansi_colour(c)); };
    }
}

// Whether every attribute and colour the program uses is a plain ECMA-48 SGR sequence, so
// that they may be joined into one.
bool all_plain_sgr(const Sequences& q, ColourDepth depth) {
    const auto is_sgr = [](const std::string& seq) {
        return seq.size() >= 3 && seq.compare(0, 2, "\x1b[") == 0 && seq.back() == 'm' &&
               seq.find_first_not_of("0123456789;", 2) == seq.size() - 1;
    };
    bool ansi = q.sgr0.find("\x1b[m") != std::string::npos || q.sgr0.find("\x1b[0m") != std::string::npos;
    ansi = ansi && (q.bold.empty() || q.bold == "\x1b[1m") && (q.blink.empty() || q.blink == "\x1b[5m") &&
           (q.rev.empty() || q.rev == "\x1b[7m");
    if (depth != ColourDepth::none) {
        const int fgs = depth == ColourDepth::sixteen ? 16 : 8;
        ansi = ansi && q.setaf && q.setab;
        for (int c = 0; ansi && c < fgs; ++c) ansi = is_sgr(q.setaf(c)) && (c >= 8 || is_sgr(q.setab(c)));
    }
    return ansi;
}

}  // namespace

Sequences terminfo_sequences(ColourDepth depth) {
    Sequences q;
    add_cursor_motions(q);
    add_erases_and_attributes(q);
    if (depth != ColourDepth::none) add_colours(q);
    q.ansi_sgr = all_plain_sgr(q, depth);
    q.corner_scrolls = tigetflag("am") == 1 && tigetflag("xenl") != 1;
    return q;
}

}  // namespace kelvaro::platform::terminal

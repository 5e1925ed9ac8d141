#include "platform/terminal/terminfo.hpp"

#include <unistd.h>

#include <algorithm>
#include <string>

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

Sequences terminfo_sequences(ColourDepth depth) {
    Sequences q;
    const std::string cup = raw_capability("cup"), hpa = raw_capability("hpa");
    const std::string vpa = raw_capability("vpa"), cuf = raw_capability("cuf");
    const std::string cub = raw_capability("cub"), cuu = raw_capability("cuu");
    const std::string cud = raw_capability("cud");
    const std::string cuf1 = capability("cuf1"), cub1 = capability("cub1"), cuu1 = capability("cuu1");
    const auto shorter = [](std::string a, std::string b) {
        if (a.empty()) return b;
        return b.empty() || a.size() <= b.size() ? a : b;
    };
    q.cup = [cup](int row, int col) { return with_parameters(cup, row - 1, col - 1); };
    if (!hpa.empty()) q.hpa = [hpa](int col) { return with_parameters(hpa, col - 1); };
    if (!vpa.empty()) q.vpa = [vpa](int row) { return with_parameters(vpa, row - 1); };
    q.cuf = [=](int n) { return n == 1 ? shorter(cuf1, with_parameters(cuf, 1)) : with_parameters(cuf, n); };
    q.cub = [=](int n) { return n == 1 ? shorter(cub1, with_parameters(cub, 1)) : with_parameters(cub, n); };
    q.cuu = [=](int n) { return n == 1 ? shorter(cuu1, with_parameters(cuu, 1)) : with_parameters(cuu, n); };
    // Not cud1: on most terminals that is a line feed, which the terminal driver may turn into
    // a new line.
    q.cud = [cud](int n) { return with_parameters(cud, n); };
    q.cr = capability("cr");
    q.cub1 = cub1;
    q.civis = capability("civis");
    q.cnorm = capability("cnorm");
    q.clear = capability("clear");
    if (q.clear.empty()) q.clear = q.cup(1, 1) + capability("ed");  // home, then erase below
    q.el = capability("el");
    if (const std::string ech = raw_capability("ech"); !ech.empty()) {
        q.ech = [ech](int n) { return with_parameters(ech, n); };
    }
    q.bce = tigetflag("bce") == 1;
    q.sgr0 = capability("sgr0");
    q.bold = capability("bold");
    q.blink = capability("blink");
    q.rev = capability("rev");
    if (depth != ColourDepth::none) {
        const std::string setaf = raw_capability("setaf"), setab = raw_capability("setab");
        const std::string setf = raw_capability("setf"), setb = raw_capability("setb");
        // The older setf/setb number the colours as the PC does.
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
    q.ansi_sgr = ansi;
    q.corner_scrolls = tigetflag("am") == 1 && tigetflag("xenl") != 1;
    return q;
}

}  // namespace kelvaro::platform::terminal

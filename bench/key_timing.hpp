#pragma once
// What a key costs a program standing at its first menu: the bar moved down and up again and
// again, each move timed from the key written to the last byte of its answer, and the CPU the
// program used for all of them (its time on a processor, kernel included, from
// /proc/PID/schedstat).

#include <string>
#include <vector>

namespace kelvaro::bench {

// A program showing a menu whose first two entries are these texts.
struct MenuProgram {
    std::string name;
    std::vector<std::string> argv;  // empty: this build's kelvaro
    std::string first_entry;
    std::string second_entry;
};

struct KeyTiming {
    std::string name;
    double median_ms = 0;       // key to last byte
    double p95_ms = 0;
    double cpu_us_per_key = 0;  // on a processor, user and kernel
};

// Every program is started at once and driven in turn, a few keys at a time, so that all of
// them see the same machine. Throws std::runtime_error when one does not show its menu or a
// move is not answered.
std::vector<KeyTiming> time_bar_moves(const std::vector<MenuProgram>& programs, const std::string& term, int keys);

}  // namespace kelvaro::bench

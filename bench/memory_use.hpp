#pragma once
// What a program at its first screen costs in memory, from /proc/PID/smaps_rollup: the pages
// it has resident (Rss), its share of them when pages are shared with other processes (Pss),
// and the pages no other process shares (Private, clean and dirty). Shared libraries count
// in Rss whole, in Pss split among their users, and in Private only where they were written.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace kelvaro::bench {

struct MemoryUse {
    long rss_kb = -1;
    long pss_kb = -1;
    long private_kb = -1;  // Private_Clean + Private_Dirty
    long private_dirty_kb = -1;  // what the program itself wrote: its heap, stacks and data
    // Of the C++ runtime's pages (libstdc++ and libgcc_s), the part that other processes carry:
    // Rss - Pss and Rss - Private over their mappings. This benchmark is a C++ program itself,
    // so it always shares them; a machine where Kelvaro is the only C++ program has them all
    // charged to it.
    long runtime_shared_pss_kb = 0;
    long runtime_shared_private_kb = 0;

    // The figures with no other process mapping the C++ runtime.
    long pss_runtime_alone_kb() const { return pss_kb + runtime_shared_pss_kb; }
    long private_runtime_alone_kb() const { return private_kb + runtime_shared_private_kb; }
};

// The figures of one running process, after a sync (so that no page waits to be written back);
// nullopt when its smaps_rollup cannot be read.
std::optional<MemoryUse> memory_of(pid_t pid);

// One program's figures at its first screen: one copy alone, and the mean per copy of three
// copies running at once (where Pss shows what a shared library saves).
struct FirstScreenMemory {
    std::string name;
    MemoryUse alone;
    MemoryUse of_three;
};

// A program to start in a pseudo-terminal (80x25, the TERM given) and the text on screen that
// tells its first screen stands whole.
struct FirstScreen {
    std::string name;
    std::vector<std::string> argv;  // empty: this build's kelvaro
    std::string shown;
};

// Each program's figures, measured in turn over five rounds so that all see the same machine,
// the round of median Pss kept (Pss moves with whatever else maps the same libraries). Throws
// std::runtime_error when a program does not show its first screen.
std::vector<FirstScreenMemory> measure_first_screens(const std::vector<FirstScreen>& programs,
                                                     const std::string& term);

}  // namespace kelvaro::bench

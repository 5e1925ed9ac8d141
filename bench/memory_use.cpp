/*
 * Runs programs in pseudo-terminals, waits for their first screens and reads their memory figures
 * from /proc. measure_first_screens drives the rounds, and measure_copies starts one or three
 * copies, samples each through memory_of, ends them and averages. memory_of takes the totals from
 * smaps_rollup and has add_runtime_shares add the C++ runtime's part from smaps. A missing figure
 * or screen travels up as nullopt until measure_first_screens turns it into an exception.
 */
#include "memory_use.hpp"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "e2e/pty_session.hpp"
#include "support/temp_files.hpp"

namespace kelvaro::bench {

namespace {

using namespace std::chrono_literals;
using e2e::Options;
using e2e::PtySession;

// The name must carry its colon: compared at the start of the line, "Pss:" then matches neither
// "SwapPss:" nor "Pss_Dirty:". A field that is absent, as in an empty text, gives -1, which
// memory_of checks for.
long field_kb(const std::string& rollup, const char* name) {
    std::istringstream in(rollup);
    std::string line;
    const std::size_t len = std::strlen(name);
    while (std::getline(in, line)) {
        if (line.compare(0, len, name) == 0) return std::atol(line.c_str() + len);
    }
    return -1;
}

// Needs at least one entry, as it divides by the count. The sum starts from explicit zeros because
// the totals in MemoryUse default to -1. Division drops the fraction: 1000, 1001 and 1001 kB give
// 1000.
MemoryUse mean(const std::vector<MemoryUse>& uses) {
    MemoryUse sum{0, 0, 0, 0};
    for (const MemoryUse& u : uses) {
        sum.rss_kb += u.rss_kb;
        sum.pss_kb += u.pss_kb;
        sum.private_kb += u.private_kb;
        sum.private_dirty_kb += u.private_dirty_kb;
        sum.runtime_shared_pss_kb += u.runtime_shared_pss_kb;
        sum.runtime_shared_private_kb += u.runtime_shared_private_kb;
    }
    const long n = static_cast<long>(uses.size());
    return {sum.rss_kb / n,
            sum.pss_kb / n,
            sum.private_kb / n,
            sum.private_dirty_kb / n,
            sum.runtime_shared_pss_kb / n,
            sum.runtime_shared_private_kb / n};
}

// Rss - Pss and Rss - Private over the mappings of the C++ runtime, from /proc/PID/smaps: each
// mapping's heading (its address range first, its path last), then one line per figure.
void add_runtime_shares(const std::string& smaps, MemoryUse& use) {
    std::istringstream in(smaps);
    std::string line;
    bool runtime = false;
    long rss = 0;
    // Reads the number after the name on the current line, so it is valid only once that line is
    // known to start with the name.
    auto figure = [&](const char* name) { return std::atol(line.c_str() + std::strlen(name)); };
    while (std::getline(in, line)) {
        const std::size_t dash = line.find('-');
        // Field names can begin with a hex digit too, as AnonHugePages does, so the dash before
        // the first space is also needed to tell a heading.
        if (dash != std::string::npos && dash < line.find(' ') &&
            std::isxdigit(static_cast<unsigned char>(line[0]))) {
            runtime = line.find("/libstdc++.so") != std::string::npos ||
                      line.find("/libgcc_s.so") != std::string::npos;
        } else if (!runtime) {
            continue;
        } else if (line.rfind("Rss:", 0) == 0) {
            // Rss has to come before Pss within a mapping, as the Pss branch subtracts from this
            // value. With Rss 100, Pss 40, Private_Clean 10 and Private_Dirty 20, the mapping adds
            // 60 to the Pss share and 100 - 10 - 20 = 70 to the private share.
            rss = figure("Rss:");
            use.runtime_shared_private_kb += rss;
        } else if (line.rfind("Pss:", 0) == 0) {
            use.runtime_shared_pss_kb += rss - figure("Pss:");
        } else if (line.rfind("Private_Clean:", 0) == 0) {
            use.runtime_shared_private_kb -= figure("Private_Clean:");
        } else if (line.rfind("Private_Dirty:", 0) == 0) {
            use.runtime_shared_private_kb -= figure("Private_Dirty:");
        }
    }
}

// The copies are all started first and measured once every one of them shows its first screen,
// so each one's Pss sees the others.
std::optional<MemoryUse> measure_copies(const FirstScreen& program, const std::string& term, int copies) {
    Options o;
    o.argv = program.argv;
    o.env = {{"TERM", term}};
    std::vector<std::unique_ptr<PtySession>> sessions;
    for (int i = 0; i < copies; ++i) sessions.push_back(std::make_unique<PtySession>(o));
    std::vector<MemoryUse> uses;
    for (auto& s : sessions) {
        if (!s->wait_for([&] { return s->screen_text().find(program.shown) != std::string::npos; })) {
            return std::nullopt;
        }
        s->settle(300ms);
    }
    // No copy is ended until all are measured: an exit would raise the Pss of those still sharing
    // its pages.
    for (auto& s : sessions) {
        std::optional<MemoryUse> use = memory_of(s->pid());
        if (!use) return std::nullopt;
        uses.push_back(*use);
    }
    for (auto& s : sessions) {
        s->signal(SIGTERM);
        s->wait_exit();
    }
    return mean(uses);
}

// Returns one whole run, so its figures belong together instead of being medians field by field.
// The list must not be empty; five runs give index 2 after sorting.
MemoryUse median_pss(std::vector<MemoryUse> runs) {
    std::sort(runs.begin(), runs.end(), [](const MemoryUse& a, const MemoryUse& b) { return a.pss_kb < b.pss_kb; });
    return runs[runs.size() / 2];
}

}  // namespace

std::optional<MemoryUse> memory_of(pid_t pid) {
    ::sync();
    const std::string rollup = testing::read_file("/proc/" + std::to_string(pid) + "/smaps_rollup");
    MemoryUse use;
    use.rss_kb = field_kb(rollup, "Rss:");
    use.pss_kb = field_kb(rollup, "Pss:");
    const long clean = field_kb(rollup, "Private_Clean:");
    const long dirty = field_kb(rollup, "Private_Dirty:");
    if (use.rss_kb < 0 || use.pss_kb < 0 || clean < 0 || dirty < 0) return std::nullopt;
    use.private_kb = clean + dirty;
    use.private_dirty_kb = dirty;
    // The shares start at 0 and stay there when smaps has no runtime mapping.
    add_runtime_shares(testing::read_file("/proc/" + std::to_string(pid) + "/smaps"), use);
    return use;
}

std::vector<FirstScreenMemory> measure_first_screens(const std::vector<FirstScreen>& programs,
                                                     const std::string& term) {
    constexpr int kRounds = 5;
    std::vector<std::vector<MemoryUse>> alone(programs.size()), of_three(programs.size());
    for (int round = 0; round < kRounds; ++round) {
        for (std::size_t i = 0; i < programs.size(); ++i) {
            std::optional<MemoryUse> one = measure_copies(programs[i], term, 1);
            // The single copy has already been waited for, so it does not share pages with these
            // three.
            std::optional<MemoryUse> three = measure_copies(programs[i], term, 3);
            if (!one || !three) throw std::runtime_error(programs[i].name + " did not show its first screen");
            alone[i].push_back(*one);
            of_three[i].push_back(*three);
        }
    }
    std::vector<FirstScreenMemory> result;
    for (std::size_t i = 0; i < programs.size(); ++i) {
        // The two medians are picked separately and may come from different rounds.
        result.push_back({programs[i].name, median_pss(alone[i]), median_pss(of_three[i])});
    }
    return result;
}

}  // namespace kelvaro::bench

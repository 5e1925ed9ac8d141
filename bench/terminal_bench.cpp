// The program in a real pseudo-terminal: what a menu left waiting costs, and how fast keys are
// answered (Esc above all, which a terminal cannot tell from the start of a key sequence until
// a short delay has passed).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include "e2e/pty_session.hpp"

namespace {

using kelvaro::e2e::Key;
using kelvaro::e2e::PtySession;
using namespace std::chrono_literals;

bool bar_on(const PtySession& s, int entry) { return s.attr_at(13 + entry, 23) == 0x07; }

void wait_menu(benchmark::State& state, PtySession& s) {
    if (!s.wait_for([&] { return bar_on(s, 1) && s.row_text(14, 23, 8) == "Starship"; })) {
        state.SkipWithError("the main menu did not show");
    }
}

// User plus system CPU time of a process, in clock ticks.
long cpu_ticks(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Fields after the command name (which is in parentheses and may hold blanks).
    std::istringstream rest(all.substr(all.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stol(field);
        if (i == 15) stime = std::stol(field);
    }
    return utime + stime;
}

// The main menu left alone for two seconds: the CPU it used meanwhile (0 when the wait sleeps).
void BM_IdleMenuCpu(benchmark::State& state) {
    for (auto _ : state) {
        PtySession s;
        wait_menu(state, s);
        s.settle(300ms);
        const long before = cpu_ticks(s.pid());
        const auto start = std::chrono::steady_clock::now();
        // Nothing arrives, so this reads for the full two seconds.
        while (std::chrono::steady_clock::now() - start < 2s) s.settle(100ms);
        const long used = cpu_ticks(s.pid()) - before;
        state.counters["cpu_ms_in_2s"] = static_cast<double>(used) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
}
BENCHMARK(BM_IdleMenuCpu)->Iterations(1)->Unit(benchmark::kMillisecond);

// From a key written to the terminal to the moved bar on the screen (the moment it is seen, not
// the pause that the driver waits for after it).
void answer_time(benchmark::State& state, Key key) {
    PtySession s;
    wait_menu(state, s);
    const int target = key == Key::esc ? 1 : 3;
    for (auto _ : state) {
        s.key(Key::down);
        if (!s.wait_for([&] { return bar_on(s, 2); })) state.SkipWithError("Down was not answered");
        const auto start = std::chrono::steady_clock::now();
        std::chrono::steady_clock::time_point seen{};
        s.key(key);
        const bool answered = s.wait_for([&] {
            if (!bar_on(s, target)) return false;
            if (seen == std::chrono::steady_clock::time_point{}) seen = std::chrono::steady_clock::now();
            return true;
        });
        if (!answered) state.SkipWithError("the key was not answered");
        state.SetIterationTime(std::chrono::duration<double>(seen - start).count());
        if (key != Key::esc) {
            s.key(Key::home);
            s.wait_for([&] { return bar_on(s, 1); });
        }
    }
}

void BM_EscAnswered(benchmark::State& state) { answer_time(state, Key::esc); }
void BM_DownAnswered(benchmark::State& state) { answer_time(state, Key::down); }
BENCHMARK(BM_EscAnswered)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DownAnswered)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

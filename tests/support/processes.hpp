#pragma once
// Processes as /proc shows them: a process's state and its one child, and waiting for one to end.

#include <sys/types.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace kelvaro::testing {

// The state letter of a process (R, S, T for stopped, Z, ...), '?' when there is none.
inline char process_state(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t paren = all.rfind(')');
    return paren == std::string::npos || paren + 2 >= all.size() ? '?' : all[paren + 2];
}

// The one child process of pid (0 when it has none or several).
inline pid_t only_child(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
    pid_t child = 0, other = 0;
    in >> child >> other;
    return other == 0 ? child : 0;
}

// Whether a process still runs (one that has ended but waits to be reaped does not count).
inline bool running(pid_t pid) {
    const char state = process_state(pid);
    return state != '?' && state != 'Z' && state != 'X';
}

// Whether a process has ended within five seconds: a killed process is gone only once it has
// been scheduled again.
inline bool ends_soon(pid_t pid) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (running(pid)) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace kelvaro::testing

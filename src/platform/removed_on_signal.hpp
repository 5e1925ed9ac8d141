#pragma once
// Files that must not outlive the process when a signal ends it: the temporary file that was
// to become a report or a planet file. Whatever handler ends the process on such a signal
// removes them first; the list lives in fixed static storage so that a handler may read it.

#include <string>

namespace kelvaro::platform {

// While it lives, a signal that ends the process removes the file at path. Up to a handful of
// files at a time; a path the list has no room for is simply not removed.
class RemovedOnSignal {
public:
    RemovedOnSignal() = default;
    explicit RemovedOnSignal(const std::string& path);
    ~RemovedOnSignal() { release(); }
    RemovedOnSignal(RemovedOnSignal&& other) noexcept;
    RemovedOnSignal& operator=(RemovedOnSignal&& other) noexcept;
    RemovedOnSignal(const RemovedOnSignal&) = delete;
    RemovedOnSignal& operator=(const RemovedOnSignal&) = delete;

    // The file stays after all (it has become the finished file, or was removed already).
    void release();

private:
    int slot_ = -1;
};

// Unlinks every listed file. Async-signal-safe: for the handlers that end the process.
void remove_files_on_signal();

// For a program without the terminal's handlers: SIGINT, SIGTERM and SIGHUP remove the listed
// files and then end the process as the signal would have.
void remove_files_on_termination_signals();

}  // namespace kelvaro::platform

#include "platform/removed_on_signal.hpp"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>
#include <utility>

namespace kelvaro::platform {

namespace {

constexpr int kSlots = 8;

struct Slot {
    char path[PATH_MAX];
    // Set only once path is complete, cleared before it is reused: a handler reads a path only
    // while its flag stands.
    volatile sig_atomic_t listed;
};

std::array<Slot, kSlots> g_slots{};

void on_termination(int sig) {
    remove_files_on_signal();
    // Installed with SA_RESETHAND: the default action ends the process as the signal would.
    ::raise(sig);
}

}  // namespace

RemovedOnSignal::RemovedOnSignal(const std::string& path) {
    if (path.empty() || path.size() >= PATH_MAX) return;
    for (int i = 0; i < kSlots; ++i) {
        Slot& slot = g_slots[static_cast<std::size_t>(i)];
        if (slot.listed != 0) continue;
        std::memcpy(slot.path, path.c_str(), path.size() + 1);
        std::atomic_signal_fence(std::memory_order_seq_cst);
        slot.listed = 1;
        slot_ = i;
        return;
    }
}

RemovedOnSignal::RemovedOnSignal(RemovedOnSignal&& other) noexcept
    : slot_(std::exchange(other.slot_, -1)) {}

RemovedOnSignal& RemovedOnSignal::operator=(RemovedOnSignal&& other) noexcept {
    if (this != &other) {
        release();
        slot_ = std::exchange(other.slot_, -1);
    }
    return *this;
}

void RemovedOnSignal::release() {
    if (slot_ < 0) return;
    g_slots[static_cast<std::size_t>(slot_)].listed = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    slot_ = -1;
}

void remove_files_on_signal() {
    for (Slot& slot : g_slots) {
        if (slot.listed != 0) ::unlink(slot.path);
    }
}

void remove_files_on_termination_signals() {
    struct sigaction sa {};
    sigemptyset(&sa.sa_mask);
    sa.sa_handler = on_termination;
    sa.sa_flags = static_cast<int>(SA_RESETHAND | SA_NODEFER);
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(sig, &sa, nullptr);
}

}  // namespace kelvaro::platform

/*
 * Plays a queue of keys, clicks and pointer moves as if a user made them, and records melodies and
 * counts screen updates for checking. Polling takes events from the front in the order they were
 * queued; only waiting on an empty queue throws.
 */
#include "platform/scripted/scripted_backend.hpp"

#include <poll.h>

#include <cerrno>

namespace kelvaro::platform::scripted {

ScriptedBackend& ScriptedBackend::type(std::string_view text) {
    for (char c : text) script_.emplace_back(Key::character(static_cast<std::uint8_t>(c)));
    return *this;
}

ScriptedBackend& ScriptedBackend::key(Key k) {
    script_.emplace_back(k);
    return *this;
}

ScriptedBackend& ScriptedBackend::click(int row, int col, Button button) {
    script_.emplace_back(Click{row, col, button});
    return *this;
}

ScriptedBackend& ScriptedBackend::move(int row, int col) {
    script_.emplace_back(PointerMove{row, col});
    return *this;
}

void ScriptedBackend::present(const Screen&) { ++presents_; }

std::optional<InputEvent> ScriptedBackend::poll_event() {
    if (script_.empty()) return std::nullopt;
    InputEvent event = script_.front();
    script_.pop_front();
    return event;
}

void ScriptedBackend::wait_event() {
    if (script_.empty()) throw ScriptExhausted{};
}

// Nobody types while the program waits on fd: the wait is real, and the script goes on after.
void ScriptedBackend::wait_event_or(int fd, int timeout_ms) {
    // With neither a descriptor nor a limit, poll() would sleep with nothing to end it, so the
    // script decides as in a plain wait.
    if (fd < 0 && timeout_ms < 0) return wait_event();
    pollfd p{fd, POLLIN, 0};
    // A signal restarts the wait with the full timeout.
    while (::poll(&p, 1, timeout_ms) < 0 && errno == EINTR) {
    }
}

// The tones are copied because a span does not own them.
void ScriptedBackend::play(std::span<const Tone> tones) { melodies_.emplace_back(tones.begin(), tones.end()); }

}  // namespace kelvaro::platform::scripted

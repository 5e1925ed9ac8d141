#pragma once
// What a backend (a real terminal, or a test script) provides to the machine layer.

#include <optional>
#include <span>

#include "platform/input.hpp"
#include "platform/screen.hpp"

namespace kelvaro::platform {

class Backend {
public:
    virtual ~Backend() = default;

    // Mirror the screen model (only what changed needs to go out).
    virtual void present(const Screen& screen) = 0;
    // The next input event, without waiting.
    virtual std::optional<InputEvent> poll_event() = 0;
    // Sleep until poll_event() has something, never spinning. The scripted backend throws
    // instead when its script has run out.
    virtual void wait_event() = 0;
    // The same sleep, which also ends once fd is readable (a negative fd is left out) or
    // timeout_ms has passed (negative: no limit). The scripted backend waits on fd alone, as
    // if the script's next key were typed only after fd's news.
    virtual void wait_event_or(int fd, int timeout_ms) = 0;
    // Whether a pointing device is there (the mouse driver's reset).
    virtual bool has_mouse() = 0;
    // A short melody such as the error beep.
    virtual void play(std::span<const Tone> tones) = 0;
};

}  // namespace kelvaro::platform

#pragma once
// A backend for tests: input comes from a script written by the test, the screen is read back
// from the model, and tones are recorded. Running out of script throws, so a dialogue that waits
// for more than the test gave it ends the test instead of hanging it.

#include <deque>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/backend.hpp"

namespace kelvaro::platform::scripted {

struct ScriptExhausted : std::runtime_error {
    ScriptExhausted() : std::runtime_error("the test script ran out of input") {}
};

class ScriptedBackend : public Backend {
public:
    // Each byte a key; "\r" is Enter, "\x1b" Esc, "\b" Backspace.
    ScriptedBackend& type(std::string_view text);
    ScriptedBackend& key(Key k);
    ScriptedBackend& extended(std::uint8_t scan_code) { return key(Key::extended(scan_code)); }
    ScriptedBackend& click(int row, int col, Button button = Button::left);
    ScriptedBackend& move(int row, int col);

    void set_mouse(bool present) { mouse_ = present; }

    // Every melody played so far.
    const std::vector<std::vector<Tone>>& melodies() const { return melodies_; }
    std::size_t pending() const { return script_.size(); }
    int presents() const { return presents_; }

    void present(const Screen& screen) override;
    std::optional<InputEvent> poll_event() override;
    void wait_event() override;
    void wait_event_or(int fd, int timeout_ms) override;
    bool has_mouse() override { return mouse_; }
    void play(std::span<const Tone> tones) override;

private:
    std::deque<InputEvent> script_;
    std::vector<std::vector<Tone>> melodies_;
    bool mouse_ = true;
    int presents_ = 0;
};

}  // namespace kelvaro::platform::scripted

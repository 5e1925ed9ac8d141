#include "platform/machine.hpp"

#include <signal.h>

#include <algorithm>
#include <stdexcept>

namespace kelvaro::platform {

namespace {

struct Machine {
    Backend* backend = nullptr;
    Screen screen;
    Mouse mouse;
    // A click or move was taken from the backend since the last idle(): the caller has not yet
    // looked at the mouse again, so idle() must not sleep.
    bool mouse_news = false;
};

// Written by the program and read by signal handlers: one slot per group, 0 when free.
volatile sig_atomic_t g_child_groups[4] = {};

Machine& machine() {
    static Machine m;
    return m;
}

Backend& backend() {
    Backend* b = machine().backend;
    if (b == nullptr) throw std::logic_error("no platform backend installed");
    return *b;
}

void apply(const Click& click) {
    Mouse& m = machine().mouse;
    m.point_at(click.row, click.col);
    if (click.button == Button::left) {
        ++m.left_presses;
    } else {
        ++m.right_presses;
    }
}

void apply(const PointerMove& move) { machine().mouse.point_at(move.row, move.col); }

}  // namespace

void install(Backend* backend) {
    Machine& m = machine();
    m.backend = backend;
    m.screen = Screen{};
    m.mouse = Mouse{};
    m.mouse_news = false;
}

Screen& screen() { return machine().screen; }

void put_cell(int row, int col, std::uint8_t ch, std::uint8_t attr) { screen().put(row, col, ch, attr); }
std::uint8_t char_at(int row, int col) { return screen().at(row, col).ch; }
void locate(int row, int col) { screen().locate(row, col); }
void color(int fg, int bg) { screen().color(fg, bg); }
void color(Pen pen) { color(pen.fg, pen.bg); }
void cls() { screen().cls(); }
void print(std::string_view text) { screen().print(text); }
void line_end() { screen().line_end(); }

std::optional<Key> key_if_typed() {
    std::optional<InputEvent> event = backend().poll_event();
    if (!event) return std::nullopt;
    if (const Key* key = std::get_if<Key>(&*event)) return *key;
    // Clicks and pointer moves only count when a mouse was found.
    if (machine().mouse.present) {
        if (const Click* click = std::get_if<Click>(&*event)) apply(*click);
        if (const PointerMove* move = std::get_if<PointerMove>(&*event)) apply(*move);
        machine().mouse_news = true;
    }
    return std::nullopt;
}

namespace {

// Mirrors the screen before a sleep; false when the last key_if_typed() took a click or pointer
// move, which the caller is to look at instead of sleeping.
bool ready_to_sleep() {
    backend().present(machine().screen);
    if (!machine().mouse_news) return true;
    machine().mouse_news = false;
    return false;
}

}  // namespace

void idle() {
    if (ready_to_sleep()) backend().wait_event();
}

Key wait_key(const MouseKey& mouse_key) {
    for (;;) {
        if (mouse_key) {
            if (std::optional<Key> key = mouse_key()) return *key;
        }
        if (std::optional<Key> key = key_if_typed()) return *key;
        idle();
    }
}

void idle_or_ready(int fd, std::chrono::milliseconds limit) {
    if (ready_to_sleep()) {
        backend().wait_event_or(fd, static_cast<int>(std::max<std::chrono::milliseconds::rep>(limit.count(), 0)));
    }
}

void add_child_group(pid_t group) {
    for (auto& slot : g_child_groups) {
        if (slot == 0) {
            slot = group;
            return;
        }
    }
}

void remove_child_group(pid_t group) {
    for (auto& slot : g_child_groups) {
        if (slot == group) slot = 0;
    }
}

void end_child_groups() {
    for (auto& slot : g_child_groups) {
        if (slot > 0) ::kill(-static_cast<pid_t>(slot), SIGKILL);
    }
}

Mouse& mouse() { return machine().mouse; }

bool reset_mouse() {
    Mouse& m = machine().mouse;
    m.present = backend().has_mouse();
    m.left_presses = 0;
    m.right_presses = 0;
    return m.present;
}

void play(std::span<const Tone> tones) { backend().play(tones); }

}  // namespace kelvaro::platform

#pragma once
// Keys, clicks and tones as the machine layer hands them over.

#include <cstdint>
#include <variant>

namespace kelvaro::platform {

// One key: an ordinary character, or an extended key (character 0 followed by its scan code).
struct Key {
    std::uint8_t ch = 0;
    std::uint8_t scan = 0;

    static constexpr Key character(std::uint8_t c) { return Key{c, 0}; }
    static constexpr Key extended(std::uint8_t s) { return Key{0, s}; }
    constexpr bool is_extended() const { return ch == 0; }
    bool operator==(const Key&) const = default;
};

inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kEsc = 27;
inline constexpr std::uint8_t kBackspace = 8;

// Scan codes of the extended keys a terminal can send, as the PC keyboard numbers them.
namespace scan {
inline constexpr std::uint8_t kShiftTab = 15;
inline constexpr std::uint8_t kF1 = 59;
inline constexpr std::uint8_t kF2 = 60;
inline constexpr std::uint8_t kF3 = 61;
inline constexpr std::uint8_t kF4 = 62;
inline constexpr std::uint8_t kF5 = 63;
inline constexpr std::uint8_t kF6 = 64;
inline constexpr std::uint8_t kF7 = 65;
inline constexpr std::uint8_t kF8 = 66;
inline constexpr std::uint8_t kF9 = 67;
inline constexpr std::uint8_t kF10 = 68;
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kPgUp = 73;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kPgDn = 81;
inline constexpr std::uint8_t kInsert = 82;
inline constexpr std::uint8_t kDelete = 83;
inline constexpr std::uint8_t kF11 = 133;
inline constexpr std::uint8_t kF12 = 134;
}  // namespace scan

enum class Button { left, right };

// A button press with the pointer over a cell (rows and columns from 1).
struct Click {
    int row = 1;
    int col = 1;
    Button button = Button::left;
};

// The pointer moved over a cell without a press.
struct PointerMove {
    int row = 1;
    int col = 1;
};

using InputEvent = std::variant<Key, Click, PointerMove>;

// A speaker tone: frequency in hertz, duration in clock ticks (18.2 a second).
struct Tone {
    int hertz = 0;
    int ticks = 0;
};

}  // namespace kelvaro::platform

#include "app/message_text.hpp"

#include <cstddef>
#include <optional>

#include "platform/utf8.hpp"

namespace kelvaro::app {

namespace {

bool is_control(char32_t c) { return c < 0x20 || (c >= 0x7f && c < 0xa0); }

}  // namespace

std::string printable_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = at;
        const std::optional<char32_t> c = platform::next_utf8(text, at);
        // A byte that begins no character is taken as the code it would be in a one-byte set.
        const char32_t code = c ? *c : static_cast<unsigned char>(text[start]);
        if (is_control(code)) {
            out += '?';
        } else {
            out.append(text.substr(start, at - start));
        }
    }
    return out;
}

void say(std::FILE* to, std::string_view program, std::string_view message) {
    const std::string line = std::string(program) + ": " + printable_text(message) + "\n";
    std::fwrite(line.data(), 1, line.size(), to);
    std::fflush(to);
}

}  // namespace kelvaro::app

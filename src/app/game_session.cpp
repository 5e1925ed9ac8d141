#include "app/game_session.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/cp437.hpp"

namespace kelvaro::app {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "Game: ";
constexpr std::string_view kCut = "...";

// A file name's UTF-8 as screen codes; a byte that starts no character, or a character code
// page 437 has no glyph for, shows as "?".
std::string screen_codes(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x06 ? 2
                                                  : (lead >> 4) == 0x0E ? 3
                                                  : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F
                                                                                  : lead & 0x07;
        bool whole = length != 0 && i + length <= utf8.size();
        for (std::size_t k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            whole = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        if (!whole) {
            out.push_back('?');
            ++i;
            continue;
        }
        const std::optional<std::uint8_t> code =
            length == 1 ? std::optional<std::uint8_t>(lead) : platform::cp437_from_unicode(c);
        out.push_back(code ? static_cast<char>(*code) : '?');
        i += length;
    }
    return out;
}

}  // namespace

GameSession open_game(const fs::path& dir) {
    GameSession session{game::load_game_directory(dir), {}};
    for (const fs::path& file : session.directory.files_read) {
        session.files_in_use.push_back(runtime::note_file_in_use(file));
    }
    return session;
}

std::string game_notice(const fs::path& dir, std::size_t width) {
    std::error_code ec;
    fs::path shown = fs::absolute(dir, ec).lexically_normal();
    if (ec) shown = dir;
    std::string name = shown.string();
    while (name.size() > 1 && name.back() == '/') name.pop_back();
    name = screen_codes(name);
    const std::size_t room = width - kPrefix.size();
    if (name.size() > room) name = std::string(kCut) + name.substr(name.size() - (room - kCut.size()));
    return std::string(kPrefix) + name;
}

}  // namespace kelvaro::app

#include "support.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "platform/machine.hpp"

namespace kelvaro::fuzz {

namespace fs = std::filesystem;

void fail(std::string_view what) {
    // A string_view need not end in a NUL, so the length is passed as the precision, which printf
    // takes as an int.
    std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
    // abort() runs no static destructors, so the directories held by private_dirs() stay on disk
    // after a failed check.
    std::abort();
}

void play_program(const std::function<void()>& program) {
    bool exited = false;
    try {
        program();
        // Reached only when the program returns normally; after a script that ran out, the screen
        // may still hold an open dialogue and is not required to be clear.
        exited = true;
    } catch (const platform::scripted::ScriptExhausted&) {
        // The user stopped typing mid-dialogue.
    } catch (const std::exception& e) {
        fail(std::string("the program ended on an exception: ") + e.what());
    }
    // Shown before the checks, since a failing check aborts and the screen would never be printed.
    show_screen_if_asked();
    check_screen();
    check(!exited || screen_is_clear(), "Exit left something on the screen");
}

std::vector<platform::InputEvent> decode_input(std::span<const std::uint8_t> bytes) {
    // The remainder folds any byte onto the screen and the 1 makes it 1-based: with 25 rows, byte
    // 30 gives 1 + 30 % 25 = row 6, and 25 gives row 1.
    auto row = [](std::uint8_t b) { return 1 + b % platform::kRows; };
    auto col = [](std::uint8_t b) { return 1 + b % platform::kCols; };
    std::vector<platform::InputEvent> events;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::uint8_t b = bytes[i++];
        // Counts the bytes after the lead byte. A lead byte with too few behind it falls through
        // to the last branch and is typed as a character, so 1, 30 at the end of the input gives
        // two typed keys and nothing is read past the end.
        const std::size_t left = bytes.size() - i;
        if (b == 0 && left >= 1) {
            events.emplace_back(platform::Key::extended(bytes[i++]));
        } else if ((b == 1 || b == 2) && left >= 2) {
            events.emplace_back(platform::Click{row(bytes[i]), col(bytes[i + 1]),
                                                b == 1 ? platform::Button::left
                                                       : platform::Button::right});
            i += 2;
        } else if (b == 3 && left >= 2) {
            events.emplace_back(platform::PointerMove{row(bytes[i]), col(bytes[i + 1])});
            i += 2;
        } else {
            events.emplace_back(platform::Key::character(b == '/' ? std::uint8_t{'\\'} : b));
        }
    }
    return events;
}

void play_bytes(platform::scripted::ScriptedBackend& script, std::span<const std::uint8_t> bytes) {
    for (const platform::InputEvent& event : decode_input(bytes)) {
        if (const auto* key = std::get_if<platform::Key>(&event)) {
            script.key(*key);
        } else if (const auto* click = std::get_if<platform::Click>(&event)) {
            script.click(click->row, click->col, click->button);
        } else if (const auto* move = std::get_if<platform::PointerMove>(&event)) {
            script.move(move->row, move->col);
        }
    }
}

void check_screen() {
    const platform::Screen& s = platform::screen();
    check(s.cursor_row() >= 1 && s.cursor_row() <= platform::kRows, "cursor row off the screen");
    check(s.cursor_col() >= 1 && s.cursor_col() <= platform::kCols, "cursor column off the screen");
}

bool screen_is_clear() {
    for (int r = 1; r <= platform::kRows; ++r) {
        for (int c = 1; c <= platform::kCols; ++c) {
            // Only the character counts; a blank cell in any colour is clear.
            if (platform::screen().at(r, c).ch != ' ') return false;
        }
    }
    return true;
}

void show_screen_if_asked() {
    // Being set is enough, even to an empty value.
    if (std::getenv("KELVARO_FUZZ_SCREEN") == nullptr) return;
    for (int r = 1; r <= platform::kRows; ++r) {
        std::string row = platform::screen().text(r, 1, platform::kCols);
        for (char& c : row) {
            if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) >= 127) c = '?';
        }
        std::fprintf(stderr, "%s\n", row.c_str());
    }
}

namespace {

// Every directory made, removed at exit.
struct PrivateDirs {
    // Holds its own copies of the paths, so the destructor does not depend on the static path in
    // scratch_dir(), which is destroyed earlier.
    std::vector<fs::path> made;
    ~PrivateDirs() {
        for (const fs::path& dir : made) {
            clear_dir(dir);
            std::error_code ec;
            // Removes a directory only once it is empty, hence clear_dir() first; the error_code
            // form keeps a failed removal from throwing out of the destructor.
            fs::remove(dir, ec);
        }
    }
};

PrivateDirs& private_dirs() {
    static PrivateDirs dirs;
    return dirs;
}

}  // namespace

fs::path private_dir() {
    std::string pattern = (fs::temp_directory_path() / "kelvaro-fuzz.XXXXXX").string();
    // mkdtemp() writes the chosen name over the X's in place, so pattern holds the real path
    // afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) fail("cannot make a directory of the run's own");
    private_dirs().made.emplace_back(pattern);
    return pattern;
}

const fs::path& scratch_dir() {
    static const fs::path dir = private_dir();
    return dir;
}

void clear_dir(const fs::path& dir) {
    std::error_code ec;
    std::vector<fs::path> entries;
    // The names are gathered before anything is deleted, because whether a directory iterator
    // notices changes made during the walk is unspecified. A directory that cannot be opened
    // yields no entries.
    for (const auto& entry : fs::directory_iterator(dir, ec)) entries.push_back(entry.path());
    for (const auto& entry : entries) {
        // A run may have left a directory it may not search; the tree is all ours.
        fs::permissions(entry, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(entry, ec);
    }
}

void install_stand_in_lp() {
    const fs::path tools = private_dir();
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before it is made executable. It reads its whole input before answering, so the sender can
    // finish writing even when the job is refused.
    std::ofstream(tools / "lp") << "#!/bin/sh\n"
                                   "cat >/dev/null\n"
                                   "if [ -e lp-refuses ]; then\n"
                                   "  echo 'lp: The printer or class does not exist.' >&2\n"
                                   "  exit 1\n"
                                   "fi\n"
                                   "echo 'request id is fuzz-1 (1 file(s))'\n";
    fs::permissions(tools / "lp", fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    // Copies the old PATH before setenv() replaces it, as the pointer from getenv() may not
    // survive that call.
    const std::string search = tools.string() + ":" + (path != nullptr ? path : "/usr/bin:/bin");
    ::setenv("PATH", search.c_str(), 1);
}

void check_reports(const fs::path& dir, std::span<const std::string_view> others) {
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() ||
            std::find(others.begin(), others.end(), name) != others.end()) {
            continue;
        }
        const std::string text = file_bytes(entry.path());
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Where plain char is signed, a byte of 128 or more would be negative and pass the
            // ASCII check, hence the cast.
            const auto c = static_cast<unsigned char>(text[i]);
            check(c < 128, "a report byte outside ASCII");
            // The two checks pair CR and LF from both sides: a LF as the first byte fails, and so
            // does a CR as the last.
            if (c == '\n') check(i > 0 && text[i - 1] == '\r', "a report line without CR LF");
            if (c == '\r') check(i + 1 < text.size() && text[i + 1] == '\n', "a CR without its LF");
            // A name's escape sequence or form feed would reach the terminal that shows the file.
            check(c >= 0x20 || c == '\r' || c == '\n', "a control byte in a report");
            check(c != 0x7f, "a DEL in a report");
        }
    }
}

std::string file_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void check_turn(const game::PlayerTurn& turn) {
    check(turn.player >= 1 && turn.player <= 11 && turn.turn > 0, "a turn of no player or turn");
    const auto ids_rise = [](const auto& records) {
        int last = 0;
        for (const auto& r : records) {
            if (r.id <= last || r.id > game::kHighestPlanetId) return false;
            last = r.id;
        }
        return true;
    };
    check(ids_rise(turn.planets), "planets out of id order, twice or of no valid id");
    check(ids_rise(turn.starbases), "starbases out of id order, twice or of no valid id");
    int last_ship = 0;
    for (const game::TurnShip& ship : turn.ships) {
        check(ship.id > last_ship && ship.id <= game::kHighestShipId,
              "ships out of id order, twice or of no valid id");
        last_ship = ship.id;
        check(ship.owner == turn.player, "a ship of another player taken");
        check(std::min({ship.fuel, ship.tritanium, ship.duranium, ship.molybdenum, ship.supplies,
                        ship.colonist_clans, ship.ammo}) >= 0,
              "a ship carrying less than nothing taken");
    }
    // A planet's name and friendly code keep the file's bytes, as the distance calculator's
    // planets do: each destination converts them, and check_reports() proves none reaches a
    // report as a control code.
    for (const game::TurnStarbase& b : turn.starbases) {
        for (int tech : {b.engine_tech, b.hull_tech, b.beam_tech, b.torpedo_tech}) {
            check(tech >= 1 && tech <= 10, "a starbase tech level outside 1..10");
        }
        const auto none_negative = [](const auto& counts) {
            return std::all_of(counts.begin(), counts.end(), [](int n) { return n >= 0; });
        };
        check(none_negative(b.engines) && none_negative(b.hulls) && none_negative(b.beams) &&
                  none_negative(b.launchers) && none_negative(b.torpedoes),
              "a negative count in a starbase's store");
    }
}

}  // namespace kelvaro::fuzz

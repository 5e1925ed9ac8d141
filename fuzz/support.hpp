#pragma once
// What the fuzz targets share: checks that end the run as a crash libFuzzer keeps, keys and
// clicks decoded from bytes onto the scripted terminal, and a private working directory.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "game/player_turn.hpp"
#include "platform/scripted/scripted_backend.hpp"

namespace kelvaro::fuzz {

// Says what went wrong on standard error and aborts, which libFuzzer reports as a crash.
[[noreturn]] void fail(std::string_view what);
inline void check(bool ok, std::string_view what) {
    if (!ok) fail(what);
}

// Bytes as the user's input: 0 and a scan code is an extended key; 1 or 2 and two bytes is a
// left or right click at (1 + row % 25, 1 + column % 80); 3 and two bytes a pointer move
// there; any other byte is typed as it is, except '/', typed as '\', so that no file name
// typed by a run reaches outside the working directory.
std::vector<platform::InputEvent> decode_input(std::span<const std::uint8_t> bytes);
void play_bytes(platform::scripted::ScriptedBackend& script, std::span<const std::uint8_t> bytes);

// What holds whatever the program did to its screen: the cursor stands on a cell of it.
void check_screen();
// Whether every cell is blank, as Exit leaves the screen.
bool screen_is_clear();
// Runs the program on the installed script until it exits or the script runs out, then checks
// the screen it left, a clear one after Exit. Any exception but the script's end is a finding.
void play_program(const std::function<void()>& program);

// With KELVARO_FUZZ_SCREEN set, the screen to standard error (codes outside ASCII as '?'), for
// seeing where an input leads.
void show_screen_if_asked();

// A new directory of the run's own, removed when the run ends.
std::filesystem::path private_dir();
// One such directory for the targets' files, made on first use; the current directory is left
// alone.
const std::filesystem::path& scratch_dir();
// Empties a directory (the scratch directory unless told).
void clear_dir(const std::filesystem::path& dir);
inline void clear_scratch_dir() { clear_dir(scratch_dir()); }

// Puts a stand-in lp first on PATH: it takes every job, or refuses it with the print system's
// message while a file named lp-refuses stands in the current directory.
void install_stand_in_lp();

// Reports written under the C locale the targets run in: plain ASCII, every line ended by CR
// LF. Checks every regular file of dir but those named in others.
void check_reports(const std::filesystem::path& dir, std::span<const std::string_view> others);

// What holds for any turn that was read: the player's own planets and bases, one per id in id
// order, tech levels 1..10 and nothing negative in store, names without control codes.
void check_turn(const game::PlayerTurn& turn);

// A file's bytes, empty when there is none.
std::string file_bytes(const std::filesystem::path& path);

}  // namespace kelvaro::fuzz

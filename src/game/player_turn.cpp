/*
 * Settles which player's turn to take and which of its two forms, unpacked files or result file,
 * to return. One scan of the directory fills a table of paths by player and file, from which the
 * candidates are listed and one is chosen. The forms present are then read, compared by turn
 * number, and the losing one leaves only its paths and perhaps a note. The name lists built here
 * also tell other code which names belong to the game.
 */
#include "game/player_turn.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "game/game_files.hpp"
#include "game/turn_records.hpp"

namespace kelvaro::game {

namespace fs = std::filesystem;
using namespace turn_detail;

namespace {

// The files of one player's turn, in this order, N standing for the player.
constexpr std::array<std::string_view, 6> kTurnFileForms = {
    "genN.dat", "pdataN.dat", "pdataN.dis", "bdataN.dat", "bdataN.dis", "playerN.rst"};
// These values index both kTurnFileForms and TurnFiles, so their order must stay that of the forms
// above.
enum TurnFile : std::size_t { kGen, kPlanets, kPlanetsSent, kStarbases, kStarbasesSent, kResult };

// The rest of a player's turn data: never read, but the player's all the same.
constexpr std::array<std::string_view, 13> kOtherTurnFileForms = {
    "shipN.dat",  "shipN.dis",  "targetN.dat", "targetN.dis", "shipxyN.dat", "vcrN.dat",
    "mdataN.dat", "koreN.dat",  "skoreN.dat",  "utilN.dat",   "contrlN.dat", "playerN.trn",
    "xyplanN.dat"};

// Every form must contain an N: without one, find gives npos and replace throws. "pdataN.dat" with
// player 11 becomes "pdata11.dat".
std::string turn_file_name(std::string_view form, int player) {
    std::string name(form);
    name.replace(name.find('N'), 1, std::to_string(player));
    return name;
}

// Every turn file of every player in one reading of dir: entry [player - 1][file].
using TurnFiles = std::array<std::optional<fs::path>, kTurnFileForms.size()>;

std::array<TurnFiles, kLastPlayer> find_turn_files(const fs::path& dir) {
    const std::vector<std::string> names = turn_file_names();
    // The views point into names, which therefore has to outlive the search.
    const std::vector<std::string_view> views(names.begin(), names.end());
    const auto found = find_ignoring_case(dir, views);
    std::array<TurnFiles, kLastPlayer> files;
    for (std::size_t i = 0; i < found.size(); ++i) {
        // Undoes the order of turn_file_names, players outside and forms inside. Index 13 gives 13
        // / 6 = 2 and 13 % 6 = 1, which is player 3's pdata3.dat.
        files[i / kTurnFileForms.size()][i % kTurnFileForms.size()] = found[i];
    }
    return files;
}

// Starbase files or a .dis file alone do not make a turn.
bool holds_turn(const TurnFiles& files) {
    return files[kGen] || files[kPlanets] || files[kResult];
}

// "3", "3 and 7", "3, 7 and 11"
std::string listed(const std::vector<int>& players) {
    std::string text;
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (i > 0) text += i + 1 == players.size() ? " and " : ", ";
        text += std::to_string(players[i]);
    }
    return text;
}

// Without a player asked for, players must not be empty, or front() has nothing to return;
// read_player_turn returns before that case. An empty list with a player asked for ends in
// NoTurnOfPlayer.
int chosen_player(const fs::path& dir, const std::vector<int>& players, std::optional<int> asked) {
    if (asked) {
        if (std::find(players.begin(), players.end(), *asked) == players.end()) {
            throw NoTurnOfPlayer(quoted(dir) + " holds no turn of player " + std::to_string(*asked));
        }
        return *asked;
    }
    if (players.size() > 1) {
        throw GameFileError(quoted(dir) + " holds the turns of players " + listed(players) +
                            "; choose one with --player N");
    }
    return players.front();
}

void take_files_read(PlayerTurn& into, PlayerTurn& from) {
    into.files_read.insert(into.files_read.end(), from.files_read.begin(), from.files_read.end());
}

}  // namespace

// find_turn_files computes positions from this order, so the two loops cannot be swapped on their
// own.
std::vector<std::string> turn_file_names() {
    std::vector<std::string> names;
    for (int player = kFirstPlayer; player <= kLastPlayer; ++player) {
        for (std::string_view form : kTurnFileForms) names.push_back(turn_file_name(form, player));
    }
    return names;
}

std::vector<std::string> turn_data_names() {
    std::vector<std::string> names = turn_file_names();
    for (int player = kFirstPlayer; player <= kLastPlayer; ++player) {
        for (std::string_view form : kOtherTurnFileForms) names.push_back(turn_file_name(form, player));
    }
    // This name has no N, so it is added as it stands instead of going through turn_file_name.
    names.emplace_back("control.dat");  // the one control file of older clients
    return names;
}

std::string planet_label(int id, std::string_view name, std::size_t id_width) {
    std::string label = std::to_string(id);
    // Padding only ever widens: with a width of 3, id 9 gets two blanks, while an id longer than
    // the width is kept whole.
    if (label.size() < id_width) label.insert(0, id_width - label.size(), ' ');
    if (!name.empty()) label.append(" ").append(name);
    return label;
}

// The pointer leads into planets and holds only until that vector changes or goes; an unknown id
// gives null.
const TurnPlanet* PlayerTurn::planet(int id) const {
    for (const TurnPlanet& p : planets) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

const TurnStarbase* PlayerTurn::starbase(int id) const {
    for (const TurnStarbase& b : starbases) {
        if (b.id == id) return &b;
    }
    return nullptr;
}

std::optional<PlayerTurn> read_player_turn(const fs::path& dir, std::optional<int> asked,
                                           const StarMap* map) {
    const auto all_files = find_turn_files(dir);
    std::vector<int> players;
    for (int player = kFirstPlayer; player <= kLastPlayer; ++player) {
        if (holds_turn(all_files[static_cast<std::size_t>(player - 1)])) players.push_back(player);
    }
    if (players.empty() && !asked) return std::nullopt;
    const int player = chosen_player(dir, players, asked);
    const TurnFiles& files = all_files[static_cast<std::size_t>(player - 1)];

    // Of genN.dat and pdataN.dat, the one that may stand without the other.
    const TurnFile half = files[kGen] ? kGen : kPlanets;
    // Stays empty unless both genN.dat and pdataN.dat are there, which later leaves the result
    // file as the only choice.
    std::optional<PlayerTurn> from_unpacked;
    if (files[kGen] && files[kPlanets]) {
        from_unpacked = read_unpacked_turn({.gen = *files[kGen],
                                            .planets = *files[kPlanets],
                                            .planets_as_sent = files[kPlanetsSent],
                                            .starbases = files[kStarbases],
                                            .starbases_as_sent = files[kStarbasesSent]},
                                           player, map);
    } else if (!files[kResult]) {
        // Exactly one of the pair exists here: holds_turn needs one of the three files, there is
        // no result file, and both together took the branch above. So files[half] can be
        // dereferenced.
        const TurnFile missing = half == kGen ? kPlanets : kGen;
        throw GameFileError(quoted(*files[half]) + ": there is no " +
                            turn_file_name(kTurnFileForms[missing], player) + " beside it");
    }
    if (!files[kResult]) {
        // With no result file, the pair must have been read, as anything less has thrown.
        finish_turn(*from_unpacked);
        return from_unpacked;
    }

    // Read even if the unpacked files end up winning, because the turn numbers of both have to be
    // compared.
    PlayerTurn from_result = read_result_file(*files[kResult], player, map);
    PlayerTurn* chosen = &from_result;
    if (!from_unpacked) {
        // With neither half present, the result file stands alone and nothing needs telling.
        if (files[half]) {
            from_result.notes.insert(from_result.notes.begin(),
                                     note_name(*files[half]) + " is incomplete: " +
                                         note_name(*files[kResult]) + " is read");
        }
    } else if (from_result.turn > from_unpacked->turn) {
        // The host has run since the directory was last unpacked.
        from_result.notes.insert(
            from_result.notes.begin(),
            "Not unpacked: " + note_name(*files[kResult]) + " (turn " +
                std::to_string(from_result.turn) + ") read, not " + note_name(*files[kGen]) +
                " (turn " + std::to_string(from_unpacked->turn) + ")");
        take_files_read(from_result, *from_unpacked);
    } else {
        // At the same turn the unpacked files hold the player's own changes, even when the host
        // has run the turn again since they were unpacked; the player is told.
        if (from_result.turn == from_unpacked->turn && !from_unpacked->host_run.empty() &&
            from_result.host_run > from_unpacked->host_run) {
            // Host stamps compare as text in time order because their digits run from year to
            // second at a fixed width. An empty stamp on either side brings no note.
            from_unpacked->notes.insert(from_unpacked->notes.begin(),
                                        note_name(*files[kGen]) + " read, but " + note_name(*files[kResult]) +
                                            " is of a later host run of turn " +
                                            std::to_string(from_result.turn));
        }
        // The result file was read for the comparison, so its paths are reported although its data
        // is dropped.
        take_files_read(*from_unpacked, from_result);
        chosen = &*from_unpacked;
    }
    // Only the turn that is returned gets this last step, after its notes and paths have been
    // merged.
    finish_turn(*chosen);
    // chosen points at a local, so the move spares a copy of the whole turn into the returned
    // optional.
    return std::move(*chosen);
}

}  // namespace kelvaro::game

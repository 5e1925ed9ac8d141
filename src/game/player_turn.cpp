#include "game/player_turn.hpp"

#include <algorithm>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "game/game_files.hpp"
#include "game/turn_form_choice.hpp"
#include "game/turn_records.hpp"

namespace kelvaro::game {

namespace fs = std::filesystem;
using namespace turn_detail;

namespace {

// The files of one player's turn, in this order, N standing for the player.
constexpr std::array<std::string_view, 8> kTurnFileForms = {
    "genN.dat",   "pdataN.dat", "pdataN.dis", "bdataN.dat",
    "bdataN.dis", "shipN.dat",  "shipN.dis",  "playerN.rst"};
enum TurnFile : std::size_t {
    kGen, kPlanets, kPlanetsSent, kStarbases, kStarbasesSent, kShips, kShipsSent, kResult};

// The rest of a player's turn data: never read, but the player's all the same.
constexpr std::array<std::string_view, 11> kOtherTurnFileForms = {
    "targetN.dat", "targetN.dis", "shipxyN.dat", "vcrN.dat",    "mdataN.dat", "koreN.dat",
    "skoreN.dat",  "utilN.dat",   "contrlN.dat", "playerN.trn", "xyplanN.dat"};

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

// A fault's message as a note says it: the directory is named once, above the notes, so each
// file it quotes is named alone.
std::string as_note(std::string message, const fs::path& dir) {
    const std::string prefix = "'" + (dir / "").string();
    for (std::size_t at = message.find(prefix); at != std::string::npos; at = message.find(prefix, at)) {
        const std::size_t close = message.find('\'', at + prefix.size());
        if (close == std::string::npos) break;
        const std::string name = message.substr(at + prefix.size(), close - at - prefix.size());
        message.replace(at, close + 1 - at, name);
    }
    return message;
}

// One form of the turn as read: its turn, or the fault that refuses it.
struct FormRead {
    std::optional<PlayerTurn> turn = {};
    std::exception_ptr refusal = {};
    TurnFormState state = {};
    std::vector<fs::path> files_read = {};
};

// Reads a form with read, keeping its fault for the choice between the forms.
template <typename Read>
FormRead read_form(const fs::path& dir, std::string name, const Read& read,
                   const std::function<std::optional<int>()>& stated_turn) {
    FormRead form{.state = {.name = std::move(name)}};
    try {
        form.turn = read();
        form.state.turn = form.turn->turn;
        form.state.host_run = form.turn->host_run;
        form.files_read = form.turn->files_read;
    } catch (const GameFileError& e) {
        form.refusal = std::current_exception();
        form.state.fault = as_note(e.what(), dir);
        form.state.turn = stated_turn();
    }
    return form;
}

FormRead read_unpacked_form(const fs::path& dir, const TurnFiles& files, int player,
                            const StarMap* map) {
    // Of genN.dat and pdataN.dat, the one that may stand without the other.
    const TurnFile half = files[kGen] ? kGen : kPlanets;
    if (!files[kGen] || !files[kPlanets]) {
        const TurnFile missing = half == kGen ? kPlanets : kGen;
        FormRead form{.state = {.name = note_name(*files[half]), .complete = false}};
        form.refusal = std::make_exception_ptr(GameFileError(
            quoted(*files[half]) + ": there is no " + turn_file_name(kTurnFileForms[missing], player) +
            " beside it"));
        return form;
    }
    const auto read = [&] {
        return read_unpacked_turn({.gen = *files[kGen],
                                   .planets = *files[kPlanets],
                                   .planets_as_sent = files[kPlanetsSent],
                                   .starbases = files[kStarbases],
                                   .starbases_as_sent = files[kStarbasesSent],
                                   .ships = files[kShips],
                                   .ships_as_sent = files[kShipsSent]},
                                  player, map);
    };
    return read_form(dir, note_name(*files[kGen]), read, [&] { return gen_file_turn(*files[kGen]); });
}

FormRead read_result_form(const fs::path& dir, const fs::path& file, int player, const StarMap* map) {
    return read_form(dir, note_name(file), [&] { return read_result_file(file, player, map); },
                     [&] { return result_file_turn(file); });
}

std::optional<TurnFormState> state_of(const std::optional<FormRead>& form) {
    if (!form) return std::nullopt;
    return form->state;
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
                                           const StarMap* map, const HostConfiguration* host) {
    const auto all_files = find_turn_files(dir);
    std::vector<int> players;
    for (int player = kFirstPlayer; player <= kLastPlayer; ++player) {
        if (holds_turn(all_files[static_cast<std::size_t>(player - 1)])) players.push_back(player);
    }
    if (players.empty() && !asked) return std::nullopt;
    const int player = chosen_player(dir, players, asked);
    const TurnFiles& files = all_files[static_cast<std::size_t>(player - 1)];

    std::optional<FormRead> unpacked;
    std::optional<FormRead> result;
    if (files[kGen] || files[kPlanets]) unpacked = read_unpacked_form(dir, files, player, map);
    if (files[kResult]) result = read_result_form(dir, *files[kResult], player, map);
    const TurnFormChoice choice = choose_turn_form(state_of(unpacked), state_of(result));
    const bool unpacked_chosen = choice.form == TurnSource::unpacked;
    FormRead& chosen = unpacked_chosen ? *unpacked : *result;
    if (choice.refused) std::rethrow_exception(chosen.refusal);
    PlayerTurn& turn = *chosen.turn;
    turn.notes.insert(turn.notes.begin(), choice.notes.begin(), choice.notes.end());
    if (const auto& other = unpacked_chosen ? result : unpacked) {
        const auto& more = other->files_read;
        turn.files_read.insert(turn.files_read.end(), more.begin(), more.end());
    }
    finish_turn(turn, host ? *host : default_host_configuration(HostKind::host));
    return std::move(turn);
}

}  // namespace kelvaro::game

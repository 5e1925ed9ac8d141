#pragma once
// The host a game runs under, classic HOST or PHost, and the options of its configuration that
// the program's figures depend on, as plain data: from pconfig.src (PHost, text) or hconfig.hst
// (HOST, binary), else each host's own defaults. What the host does with them is worked out a
// floor up, in rules/.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro::game {

enum class HostKind { host, phost };

// "HOST" or "PHost", as the program names the host everywhere.
std::string_view host_name(HostKind kind);

inline constexpr std::size_t kConfigurationPlayers = 11;

// One value per player 1..11.
struct PerPlayer {
    std::array<std::int32_t, kConfigurationPlayers> values{};

    // Player 1..11; a number outside that takes player 1's value, so a damaged owner never
    // reads past the array.
    std::int32_t of(int player) const;
    void set_all(std::int32_t value) { values.fill(value); }
    bool operator==(const PerPlayer&) const = default;
};

// The options by their names in pconfig.src. HOST fixes several of them (no native tax rate of
// its own, the starbase limits, the tech price, no per-turn fuel): hconfig.hst has no place for
// them, they keep their defaults here, and rules/ uses HOST's fixed values whatever they hold.
struct HostConfiguration {
    HostKind kind = HostKind::host;
    PerPlayer colonist_tax_rate;         // ColonistTaxRate (alias RaceTaxRate), %
    PerPlayer native_tax_rate;           // NativeTaxRate, %; PHost only
    PerPlayer max_planetary_income;      // MaxPlanetaryIncome, MC per planet and turn
    bool crystals_prefer_deserts = true;  // CrystalsPreferDeserts
    PerPlayer maximum_fighters_on_base;  // MaximumFightersOnBase
    PerPlayer maximum_defense_on_base;   // MaximumDefenseOnBase
    PerPlayer base_tech_cost;            // BaseTechCost, MC per tech step
    PerPlayer cloak_fuel_burn;           // CloakFuelBurn, kt per 100 kt of hull
    bool use_accurate_fuel_model = false;       // UseAccurateFuelModel
    PerPlayer fuel_usage_per_turn_for_100kt;    // FuelUsagePerTurnFor100KT, kt
    bool allow_no_fuel_movement = true;  // AllowNoFuelMovement
    bool allow_hyper_warps = true;       // AllowHyperWarps
    // PlayerRace: which race's rules each player uses (PHost); HOST: the player's own number.
    PerPlayer player_race;

    bool operator==(const HostConfiguration&) const = default;
};

// The host's settings when the game gives none.
HostConfiguration default_host_configuration(HostKind kind);

// options as kind runs them: under HOST the options it fixes hold HOST's own values (the
// natives' rate is the colonists', 60 fighters and 200 defense on a base, 100 MC a tech step,
// no fuel burnt per turn, the standard fuel model, each player the race of their number)
// whatever a configuration file said.
HostConfiguration under_host(HostConfiguration options, HostKind kind);

inline constexpr std::string_view kPhostConfigurationFile = "pconfig.src";
// A PHost ship list's own settings, read after pconfig.src: its %phost section only.
inline constexpr std::string_view kPhostShipListConfigurationFile = "shiplist.txt";
inline constexpr std::string_view kHostConfigurationFile = "hconfig.hst";
inline constexpr std::size_t kHostConfigurationSize = 340;

// pconfig.src's text, read as PHost reads it (its %phost section, and the lines before the
// first section). Each fault (an unreadable line, a value out of range, too few or too many
// values, an option set twice) is a note naming file_name, the line and the option; the option
// keeps its default.
HostConfiguration read_phost_configuration(std::string_view text, std::string_view file_name,
                                           std::vector<std::string>& notes);
// Several files read one after the other, as PHost reads pconfig.src and then shiplist.txt:
// an option set in an earlier one stands, and a file whose lines before its first section do
// not count reads only its %phost section.
struct ConfigurationText {
    std::string_view text;
    std::string_view file_name;
    bool before_sections_count = true;
};
HostConfiguration read_phost_configuration(std::span<const ConfigurationText> files,
                                           std::vector<std::string>& notes);

// hconfig.hst's bytes: as far as they go (an older HOST's shorter file leaves the rest at
// HOST's defaults), and no further than 340 bytes (a longer file is noted).
HostConfiguration read_host_configuration(std::span<const std::uint8_t> bytes,
                                          std::string_view file_name,
                                          std::vector<std::string>& notes);

// The configuration of a game directory: pconfig.src when there is one (PHost, with the
// %phost section of shiplist.txt beside it), else hconfig.hst (HOST), else HOST's defaults
// (file is then empty).
struct GameConfiguration {
    HostConfiguration options = default_host_configuration(HostKind::host);
    std::optional<std::filesystem::path> file;
    std::vector<std::string> notes;
};

// Reads dir's configuration file, in any letter case; one that cannot be read is a note and
// the host's defaults. The file read is added to files_read.
GameConfiguration find_game_configuration(const std::filesystem::path& dir,
                                          std::vector<std::filesystem::path>& files_read);

}  // namespace kelvaro::game

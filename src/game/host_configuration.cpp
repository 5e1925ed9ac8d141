#include "game/host_configuration.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "game/game_files.hpp"

namespace kelvaro::game {

namespace fs = std::filesystem;

std::string_view host_name(HostKind kind) { return kind == HostKind::phost ? "PHost" : "HOST"; }

std::int32_t PerPlayer::of(int player) const {
    const bool known = player >= 1 && player <= static_cast<int>(kConfigurationPlayers);
    return values[known ? static_cast<std::size_t>(player - 1) : 0];
}

HostConfiguration default_host_configuration(HostKind kind) {
    HostConfiguration options;
    options.kind = kind;
    // The Federation's 200 % is the only difference between the players.
    options.colonist_tax_rate.set_all(100);
    options.colonist_tax_rate.values[0] = 200;
    options.native_tax_rate = options.colonist_tax_rate;
    options.max_planetary_income.set_all(5000);
    options.maximum_fighters_on_base.set_all(60);
    options.maximum_defense_on_base.set_all(200);
    options.base_tech_cost.set_all(100);
    options.cloak_fuel_burn.set_all(5);
    options.fuel_usage_per_turn_for_100kt.set_all(0);
    for (std::size_t i = 0; i < kConfigurationPlayers; ++i) {
        options.player_race.values[i] = static_cast<std::int32_t>(i + 1);
    }
    return options;
}

HostConfiguration under_host(HostConfiguration options, HostKind kind) {
    options.kind = kind;
    if (kind == HostKind::phost) return options;
    const HostConfiguration fixed = default_host_configuration(HostKind::host);
    options.native_tax_rate = options.colonist_tax_rate;
    options.maximum_fighters_on_base = fixed.maximum_fighters_on_base;
    options.maximum_defense_on_base = fixed.maximum_defense_on_base;
    options.base_tech_cost = fixed.base_tech_cost;
    options.fuel_usage_per_turn_for_100kt = fixed.fuel_usage_per_turn_for_100kt;
    options.use_accurate_fuel_model = fixed.use_accurate_fuel_model;
    // HOST knows no PlayerRace: each player plays the race of their number.
    options.player_race = fixed.player_race;
    return options;
}

namespace {

// hconfig.hst: little-endian 16-bit words, MaxPlanetaryIncome 32 bits; the per-player array
// has a word for player 0 first, which is not used.
constexpr std::size_t kColonistTaxRateAt = 110;
constexpr std::size_t kCloakFuelBurnAt = 154;
constexpr std::size_t kAllowNoFuelMovementAt = 176;
constexpr std::size_t kAllowHyperWarpsAt = 290;
constexpr std::size_t kCrystalsPreferDesertsAt = 296;
constexpr std::size_t kMaxPlanetaryIncomeAt = 302;

struct Flag {
    std::size_t at;
    bool HostConfiguration::*flag;
};
constexpr Flag kFlags[] = {
    {kAllowNoFuelMovementAt, &HostConfiguration::allow_no_fuel_movement},
    {kAllowHyperWarpsAt, &HostConfiguration::allow_hyper_warps},
    {kCrystalsPreferDesertsAt, &HostConfiguration::crystals_prefer_deserts},
};

// A value the file holds, or nothing (with a note) where it is outside what the host takes.
std::optional<std::int32_t> checked(std::int32_t value, std::int32_t highest, const std::string& what,
                                    std::string_view file_name, std::vector<std::string>& notes) {
    if (value >= 0 && value <= highest) return value;
    notes.push_back(std::string(file_name) + ": " + what + " is " + std::to_string(value) +
                    ", outside 0 to " + std::to_string(highest) + "; the default is used");
    return std::nullopt;
}

}  // namespace

HostConfiguration read_host_configuration(std::span<const std::uint8_t> bytes,
                                          std::string_view file_name,
                                          std::vector<std::string>& notes) {
    HostConfiguration options = default_host_configuration(HostKind::host);
    if (bytes.size() > kHostConfigurationSize) {
        notes.push_back(std::string(file_name) + " is " + std::to_string(bytes.size()) +
                        " bytes, longer than HOST's " + std::to_string(kHostConfigurationSize) +
                        "; what follows is not read");
        bytes = bytes.first(kHostConfigurationSize);
    }
    const auto holds = [&](std::size_t at, std::size_t size) { return at + size <= bytes.size(); };
    for (std::size_t i = 0; i < kConfigurationPlayers; ++i) {
        const std::size_t at = kColonistTaxRateAt + 2 * i;
        if (!holds(at, 2)) break;
        const std::string what = "ColonistTaxRate of player " + std::to_string(i + 1);
        if (auto rate = checked(read_le16(&bytes[at]), 10000, what, file_name, notes)) {
            options.colonist_tax_rate.values[i] = *rate;
        }
    }
    // HOST taxes natives at the colonists' rate.
    options.native_tax_rate = options.colonist_tax_rate;
    if (holds(kCloakFuelBurnAt, 2)) {
        if (auto burn = checked(read_le16(&bytes[kCloakFuelBurnAt]), 1000, "CloakFuelBurn", file_name, notes)) {
            options.cloak_fuel_burn.set_all(*burn);
        }
    }
    for (const Flag& flag : kFlags) {
        if (holds(flag.at, 2)) options.*flag.flag = read_le16(&bytes[flag.at]) != 0;
    }
    if (holds(kMaxPlanetaryIncomeAt, 4)) {
        if (auto cap = checked(read_le32(&bytes[kMaxPlanetaryIncomeAt]), INT32_MAX,
                               "MaxPlanetaryIncome", file_name, notes)) {
            options.max_planetary_income.set_all(*cap);
        }
    }
    return options;
}

namespace {

// Far more than any real pconfig.src (some 60 kB with every comment).
constexpr std::size_t kMostConfigurationText = std::size_t{1} << 20;

// A configuration file's bytes, at most 1 MiB of them (a longer file is noted); nothing when
// it cannot be read.
std::optional<std::vector<std::uint8_t>> configuration_bytes(const fs::path& path, std::vector<std::string>& notes) {
    FileRead read = read_regular_file(path, kMostConfigurationText + 1);
    if (!read.ok()) return std::nullopt;
    if (read.bytes.size() > kMostConfigurationText) {
        notes.push_back(path.filename().string() + " is longer than 1 MiB; only its first MiB is read");
        read.bytes.resize(kMostConfigurationText);
    }
    return std::move(read.bytes);
}

std::string_view as_text(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::string cannot_read(const fs::path& path, HostKind kind) {
    return "cannot read " + path.filename().string() + "; the standard " + std::string(host_name(kind)) +
           " settings are used";
}

// pconfig.src, then the %phost section of shiplist.txt when there is one.
HostConfiguration read_phost_files(const fs::path& pconfig, const std::optional<fs::path>& shiplist,
                                   std::vector<std::string>& notes, std::vector<fs::path>& files_read) {
    const auto main_bytes = configuration_bytes(pconfig, notes);
    if (!main_bytes) {
        notes.push_back(cannot_read(pconfig, HostKind::phost));
        return default_host_configuration(HostKind::phost);
    }
    const std::string pconfig_name = pconfig.filename().string();
    std::vector<ConfigurationText> files{{as_text(*main_bytes), pconfig_name}};
    std::optional<std::vector<std::uint8_t>> list_bytes;
    const std::string shiplist_name = shiplist ? shiplist->filename().string() : std::string();
    if (shiplist) {
        list_bytes = configuration_bytes(*shiplist, notes);
        if (list_bytes) {
            files.push_back({as_text(*list_bytes), shiplist_name, false});
            files_read.push_back(*shiplist);
        } else {
            notes.push_back("cannot read " + shiplist_name + "; it is left out");
        }
    }
    return read_phost_configuration(files, notes);
}

}  // namespace

GameConfiguration find_game_configuration(const fs::path& dir, std::vector<fs::path>& files_read) {
    static constexpr std::array<std::string_view, 3> kNames = {
        kPhostConfigurationFile, kHostConfigurationFile, kPhostShipListConfigurationFile};
    const std::vector<std::optional<fs::path>> found = find_ignoring_case(dir, kNames);
    GameConfiguration configuration;
    configuration.file = found[0] ? found[0] : found[1];
    if (!configuration.file) return configuration;
    files_read.push_back(*configuration.file);
    if (found[0]) {
        configuration.options = read_phost_files(*found[0], found[2], configuration.notes, files_read);
        return configuration;
    }
    if (const auto bytes = configuration_bytes(*found[1], configuration.notes)) {
        configuration.options = read_host_configuration(*bytes, found[1]->filename().string(), configuration.notes);
    } else {
        configuration.notes.push_back(cannot_read(*found[1], HostKind::host));
    }
    return configuration;
}

}  // namespace kelvaro::game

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

HostConfiguration read_configuration_file(const fs::path& path, HostKind kind,
                                          std::vector<std::string>& notes) {
    const std::string name = path.filename().string();
    const FileRead read = read_regular_file(path, kMostConfigurationText + 1);
    if (!read.ok()) {
        notes.push_back("cannot read " + name + "; the standard " + std::string(host_name(kind)) +
                        " settings are used");
        return default_host_configuration(kind);
    }
    if (kind == HostKind::host) return read_host_configuration(read.bytes, name, notes);
    std::string_view text(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size());
    if (text.size() > kMostConfigurationText) {
        notes.push_back(name + " is longer than 1 MiB; only its first MiB is read");
        text = text.substr(0, kMostConfigurationText);
    }
    return read_phost_configuration(text, name, notes);
}

}  // namespace

GameConfiguration find_game_configuration(const fs::path& dir, std::vector<fs::path>& files_read) {
    static constexpr std::array<std::string_view, 2> kNames = {kPhostConfigurationFile,
                                                               kHostConfigurationFile};
    const std::vector<std::optional<fs::path>> found = find_ignoring_case(dir, kNames);
    GameConfiguration configuration;
    const HostKind kind = found[0] ? HostKind::phost : HostKind::host;
    configuration.file = found[0] ? found[0] : found[1];
    if (!configuration.file) return configuration;
    configuration.options = read_configuration_file(*configuration.file, kind, configuration.notes);
    files_read.push_back(*configuration.file);
    return configuration;
}

}  // namespace kelvaro::game

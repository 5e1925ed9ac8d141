#include "game/host_configuration.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/game_directory.hpp"
#include "support/standard_game.hpp"
#include "support/temp_files.hpp"
#include "support/turn_fixture.hpp"

namespace kelvaro::game {
namespace {

namespace fs = std::filesystem;

PerPlayer values(std::vector<std::int32_t> list) {
    PerPlayer out;
    for (std::size_t i = 0; i < kConfigurationPlayers; ++i) out.values[i] = list[std::min(i, list.size() - 1)];
    return out;
}

struct TextCase {
    const char* rule;
    std::string text;
    std::function<void(HostConfiguration&)> change;  // from PHost's defaults
    std::vector<std::string> notes;
};

const auto kNoChange = [](HostConfiguration&) {};

const TextCase kTextCases[] = {
    {"an assignment, name in any case", "colonisttaxrate = 150\n",
     [](auto& c) { c.colonist_tax_rate.set_all(150); c.native_tax_rate.set_all(150); }, {}},
    {"fewer values repeat the last", "MaxPlanetaryIncome = 9000,5000\n",
     [](auto& c) { c.max_planetary_income = values({9000, 5000}); }, {}},
    {"commas, blanks and tabs all separate", "ColonistTaxRate = 3 4,\t5\nNativeTaxRate=100\n",
     [](auto& c) { c.colonist_tax_rate = values({3, 4, 5}); c.native_tax_rate.set_all(100); }, {}},
    {"the native rate defaults to the colonists'", "RaceTaxRate = 120\n",
     [](auto& c) { c.colonist_tax_rate.set_all(120); c.native_tax_rate.set_all(120); }, {}},
    {"$Other copies an option set before", "MaximumFightersOnBase = 80\nMaximumDefenseOnBase = $maximumfightersonbase\n",
     [](auto& c) { c.maximum_fighters_on_base.set_all(80); c.maximum_defense_on_base.set_all(80); }, {}},
    {"comments: # and ; lines, # after a value",
     "# MaxPlanetaryIncome = 1\n  ; MaxPlanetaryIncome = 2\nMaxPlanetaryIncome = 3 # three\n",
     [](auto& c) { c.max_planetary_income.set_all(3); }, {}},
    {"booleans, abbreviated and Allies", "AllowHyperWarps = n\nUseAccurateFuelModel = TRUE\nAllowNoFuelMovement = No\nCrystalsPreferDeserts = Allies\n",
     [](auto& c) { c.allow_hyper_warps = false; c.use_accurate_fuel_model = true; c.allow_no_fuel_movement = false; }, {}},
    {"sections: lines before the first count, only phost's after",
     "CloakFuelBurn = 7\n% PCONTROL\nCloakFuelBurn = 9\nBaseTechCost = 9\n%phost extra\nBaseTechCost = 150\n",
     [](auto& c) { c.cloak_fuel_burn.set_all(7); c.base_tech_cost.set_all(150); }, {}},
    {"a UTF-8 byte order mark before the first name", "\xEF\xBB\xBF" "ColonistTaxRate = 150\n",
     [](auto& c) { c.colonist_tax_rate.set_all(150); c.native_tax_rate.set_all(150); }, {}},
    {"DOS line ends and Ctrl-Z", "FuelUsagePerTurnFor100KT = 2\r\n\x1a" "garbage\n",
     [](auto& c) { c.fuel_usage_per_turn_for_100kt.set_all(2); }, {}},
    {"unknown options pass without a word", "GameName = Game #3\nScanRange = 300\n", kNoChange, {}},
    {"PlayerRace needs all 11", "PlayerRace = 1,2,3\n", kNoChange,
     {"pconfig.src line 1: PlayerRace has 3 values, needs 11; the defaults are used"}},
    {"PlayerRace with 11", "PlayerRace = 2,1,3,4,5,6,7,8,9,10,11\n",
     [](auto& c) { c.player_race = values({2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11}); }, {}},
    {"too many values", "\n\nColonistTaxRate = 1,2,3,4,5,6,7,8,9,10,11,12\n", kNoChange,
     {"pconfig.src line 3: ColonistTaxRate has 12 values, needs 11; the defaults are used"}},
    {"first of two assignments stands", "ColonistTaxRate = 150\nRaceTaxRate = 90\n",
     [](auto& c) { c.colonist_tax_rate.set_all(150); c.native_tax_rate.set_all(150); },
     {"pconfig.src line 2: ColonistTaxRate is set again; line 1's value stands"}},
    {"outside the range", "MaximumFightersOnBase = 60, 1200\nMaxPlanetaryIncome = -1\n", kNoChange,
     {"pconfig.src line 1: MaximumFightersOnBase 1200 is outside 0 to 1000; the defaults are used",
      "pconfig.src line 2: MaxPlanetaryIncome -1 is outside 0 to 2147483647; the defaults are used"}},
    {"not a number, an empty value, no value", "CloakFuelBurn = 5, x\nCloakFuelBurn = 1\nBaseTechCost = 1,,2\nNativeTaxRate =\n",
     kNoChange,
     {"pconfig.src line 1: value 2 of CloakFuelBurn is not a number; the defaults are used",
      "pconfig.src line 2: CloakFuelBurn is set again after line 1; the defaults are used",
      "pconfig.src line 3: value 2 of BaseTechCost is not a number; the defaults are used",
      "pconfig.src line 4: NativeTaxRate has no value; the defaults are used"}},
    {"a boolean that is none", "AllowHyperWarps = maybe\nAllowNoFuelMovement = yes no\n", kNoChange,
     {"pconfig.src line 1: AllowHyperWarps is neither Yes nor No; the default is used",
      "pconfig.src line 2: AllowNoFuelMovement has 2 values, needs 1; the default is used"}},
    {"a line without =", "%phost\nColonistTaxRate 150\n", kNoChange,
     {"pconfig.src line 2: no \"=\" in the line; it is ignored"}},
    {"$Other out of the option's range", "MaxPlanetaryIncome = 5000\nMaximumFightersOnBase = $MaxPlanetaryIncome\n",
     [](auto& c) { c.max_planetary_income.set_all(5000); },
     {"pconfig.src line 2: MaximumFightersOnBase 5000 from MaxPlanetaryIncome is outside 0 to 1000; the defaults are used"}},
    {"$Other not set before", "NativeTaxRate = $ColonistTaxRate\nBaseTechCost = $AllowHyperWarps\n", kNoChange,
     {"pconfig.src line 1: NativeTaxRate is copied from no option of its kind set before it; the defaults are used",
      "pconfig.src line 2: BaseTechCost is copied from no option of its kind set before it; the defaults are used"}},
};

TEST(PhostConfigurationTest, EachRuleOfTheText) {
    for (const TextCase& c : kTextCases) {
        SCOPED_TRACE(c.rule);
        std::vector<std::string> notes;
        HostConfiguration expected = default_host_configuration(HostKind::phost);
        c.change(expected);
        EXPECT_EQ(read_phost_configuration(c.text, "pconfig.src", notes), expected);
        EXPECT_EQ(notes, c.notes);
    }
}

// A full 340-byte file as HOST's HCONFIG writes it, with a game's edits at the offsets read.
std::string hconfig_bytes(std::size_t size) {
    std::string bytes(kHostConfigurationSize, '\0');
    const auto put16 = [&](std::size_t at, int value) {
        bytes[at] = static_cast<char>(value & 0xFF);
        bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
    };
    for (int player = 1; player <= 11; ++player) {
        put16(static_cast<std::size_t>(108 + 2 * player), player == 1 ? 200 : 100 + player);
    }
    put16(154, 7);                // CloakFuelBurn
    put16(176, 0);                // AllowNoFuelMovement
    put16(290, 1);                // AllowHyperWarps
    put16(296, 0);                // CrystalsPreferDeserts
    put16(302, 0x86A0);           // MaxPlanetaryIncome 100000, 32 bits
    put16(304, 0x0001);
    bytes.resize(size, '\x7f');
    return bytes;
}

std::vector<std::uint8_t> as_bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(HostConfigurationTest, FullShortAndLongFiles) {
    HostConfiguration full = default_host_configuration(HostKind::host);
    full.colonist_tax_rate = values({200, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111});
    full.native_tax_rate = full.colonist_tax_rate;
    full.cloak_fuel_burn.set_all(7);
    full.allow_no_fuel_movement = false;
    full.crystals_prefer_deserts = false;
    full.max_planetary_income.set_all(100000);

    // HOST 3.0's file ends after 10 bytes; one ending inside the tax rates keeps the players
    // it holds; one ending at 298 has no income cap yet.
    HostConfiguration in_taxes = default_host_configuration(HostKind::host);
    in_taxes.colonist_tax_rate = values({200, 102, 103, 100});
    in_taxes.native_tax_rate = in_taxes.colonist_tax_rate;
    HostConfiguration to_298 = full;
    to_298.max_planetary_income.set_all(5000);

    const struct {
        std::size_t size;
        HostConfiguration expected;
        std::vector<std::string> notes;
    } cases[] = {
        {340, full, {}},
        {0, default_host_configuration(HostKind::host), {}},
        {10, default_host_configuration(HostKind::host), {}},
        {117, in_taxes, {}},
        {298, to_298, {}},
        {400, full, {"hconfig.hst is 400 bytes, longer than HOST's 340; what follows is not read"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        std::vector<std::string> notes;
        EXPECT_EQ(read_host_configuration(as_bytes(hconfig_bytes(c.size)), "hconfig.hst", notes), c.expected);
        EXPECT_EQ(notes, c.notes);
    }
}

TEST(HostConfigurationTest, ValuesOutsideTheHostsRangeKeepTheDefault) {
    std::string bytes = hconfig_bytes(340);
    bytes[112] = '\xff';  // player 2's rate -1
    bytes[113] = '\xff';
    bytes[305] = '\x80';  // a negative cap
    std::vector<std::string> notes;
    const HostConfiguration read = read_host_configuration(as_bytes(bytes), "HCONFIG.HST", notes);
    EXPECT_EQ(read.colonist_tax_rate.of(2), 100);
    EXPECT_EQ(read.max_planetary_income.of(1), 5000);
    EXPECT_EQ(notes, (std::vector<std::string>{
                         "HCONFIG.HST: ColonistTaxRate of player 2 is -1, outside 0 to 10000; the default is used",
                         "HCONFIG.HST: MaxPlanetaryIncome is -2147383648, outside 0 to 2147483647; the default is used"}));
}

TEST(GameConfigurationTest, WhichFileDecidesTheHost) {
    testing::TempDir dir;
    std::vector<fs::path> files_read;
    GameConfiguration none = find_game_configuration(dir.path(), files_read);
    EXPECT_EQ(none.options, default_host_configuration(HostKind::host));
    EXPECT_FALSE(none.file);
    EXPECT_TRUE(files_read.empty());

    testing::write_file(dir / "HCONFIG.HST", hconfig_bytes(340));
    GameConfiguration host = find_game_configuration(dir.path(), files_read);
    EXPECT_EQ(host.options.kind, HostKind::host);
    EXPECT_EQ(host.options.cloak_fuel_burn.of(3), 7);
    EXPECT_EQ(host.file, dir / "HCONFIG.HST");

    // pconfig.src wins over hconfig.hst, whatever its letter case.
    testing::write_file(dir / "PConfig.Src", "CloakFuelBurn = 12\n");
    files_read.clear();
    GameConfiguration phost = find_game_configuration(dir.path(), files_read);
    EXPECT_EQ(phost.options.kind, HostKind::phost);
    EXPECT_EQ(phost.options.cloak_fuel_burn.of(3), 12);
    EXPECT_EQ(files_read, std::vector<fs::path>{dir / "PConfig.Src"});

    // shiplist.txt beside it: its %phost section only, after pconfig.src, whose settings stand.
    testing::write_file(dir / "ShipList.txt",
                        "CloakFuelBurn = 2\n%PHOST\nCloakFuelBurn = 3\nBaseTechCost = 120\n%hullfunc\nX = 1\n");
    phost = find_game_configuration(dir.path(), files_read);
    EXPECT_EQ(phost.options.cloak_fuel_burn.of(3), 12);
    EXPECT_EQ(phost.options.base_tech_cost.of(3), 120);
    EXPECT_EQ(phost.notes, std::vector<std::string>{
                               "ShipList.txt line 3: CloakFuelBurn is set again; PConfig.Src line 1's value stands"});
    EXPECT_EQ(files_read.back(), dir / "ShipList.txt");
    fs::remove(dir / "ShipList.txt");

    // One that cannot be read still says which host; the standard settings stand.
    fs::remove(dir / "PConfig.Src");
    fs::create_directory(dir / "pconfig.src");
    GameConfiguration unreadable = find_game_configuration(dir.path(), files_read);
    EXPECT_EQ(unreadable.options, default_host_configuration(HostKind::phost));
    EXPECT_EQ(unreadable.notes, std::vector<std::string>{"cannot read pconfig.src; the standard PHost settings are used"});
}

// The start-up note holds a starbase to its host's limits: PHost's MaximumFightersOnBase 100
// takes the 80 fighters that HOST's 60, asked for with --host, do not.
TEST(GameConfigurationTest, TheTurnsStarbasesAreHeldToTheHostsLimits) {
    testing::TempDir dir;
    testing::copy_unpacked_turn(dir.path());
    testing::patch_le16(dir / "bdata7.dat", testing::record_at(testing::kStarbaseRecord, 0, 134), 80);
    testing::reseal_unpacked(dir.path());
    testing::write_file(dir / "pconfig.src", "MaximumFightersOnBase = 100\nBaseTechCost = 150\n");
    const GameDirectory phost = load_game_directory(dir.path());
    const int base = phost.turn->starbases.front().id;
    EXPECT_TRUE(phost.turn->notes.empty()) << phost.turn->notes.front();
    const GameDirectory host = load_game_directory(dir.path(), std::nullopt, HostKind::host);
    EXPECT_EQ(host.turn->notes, std::vector<std::string>{"starbase " + std::to_string(base) +
                                                         ": fighters 80 is not 0 to 60, asked for"});
    EXPECT_EQ(host.configuration.options.base_tech_cost.of(7), 100);  // HOST's own
    EXPECT_EQ(host.configuration.options, under_host(phost.configuration.options, HostKind::host));
}

// PlayerRace is PHost's: under HOST each player plays the race of their own number, whatever
// a pconfig.src read with --host host says (player 7 stays the Crystals, whose desert rule and
// HOST's Cyborg limit go by the race).
TEST(GameConfigurationTest, UnderHostEachPlayerIsTheirOwnRace) {
    std::vector<std::string> notes;
    const HostConfiguration phost =
        read_phost_configuration("PlayerRace = 1,2,3,4,5,7,6,8,9,10,11\n", "pconfig.src", notes);
    ASSERT_EQ(phost.player_race.of(7), 6);
    const HostConfiguration host = under_host(phost, HostKind::host);
    EXPECT_EQ(host.player_race, default_host_configuration(HostKind::host).player_race);
    EXPECT_EQ(under_host(phost, HostKind::phost).player_race.of(7), 6);
}

TEST(HostConfigurationTest, PlayersOutsideTheTableTakePlayerOnes) {
    const PerPlayer rates = values({200, 100});
    EXPECT_EQ(rates.of(1), 200);
    EXPECT_EQ(rates.of(11), 100);
    EXPECT_EQ(rates.of(0), 200);
    EXPECT_EQ(rates.of(12), 200);
}

}  // namespace
}  // namespace kelvaro::game

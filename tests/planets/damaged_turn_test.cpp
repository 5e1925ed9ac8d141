// Player 7's turn 61 as the host sent it, one field of planet or starbase 133 changed per row
// and the gen checksums made right again, so that the changed value is the file's only fault:
// the start-up note names it, and the calculator never takes it as it stands.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/player_turn.hpp"
#include "planets/defence_calculator.hpp"
#include "planets/tax_calculator.hpp"
#include "support/screen_picture.hpp"
#include "support/scripted_screen.hpp"
#include "support/standard_game.hpp"
#include "support/temp_files.hpp"
#include "support/turn_fixture.hpp"

namespace kelvaro::planets {
namespace {

namespace fs = std::filesystem;
using testing::le16_at;
using testing::record_at;
using testing::row_text;
using testing::screen_dump;

// Where a field of record id begins in the result file's section (2 planets, 3 starbases), the
// record's number the id field at id_at says.
std::size_t field_of(const fs::path& rst, int section, std::size_t record_size, std::size_t id_at,
                     int id, std::size_t field) {
    const auto bytes = testing::file_bytes(rst);
    const std::size_t at = testing::result_section(rst, section);
    for (int i = 0; i < le16_at(bytes, at); ++i) {
        if (le16_at(bytes, at + record_at(record_size, i, id_at)) == id) return at + record_at(record_size, i, field);
    }
    throw std::runtime_error("no record " + std::to_string(id));
}

struct Field {
    int section;  // 2 planets, 3 starbases
    std::size_t offset;
    bool wide;    // 32 bits
};
constexpr Field kColonistTax{2, 65, false};
constexpr Field kNativeClans{2, 75, true};
constexpr Field kColonistClans{2, 29, true};
constexpr Field kMoney{2, 37, true};
constexpr Field kSupplies{2, 33, true};
constexpr Field kTritanium{2, 17, true};
constexpr Field kStarbaseDefense{3, 4, false};

void plant(const fs::path& rst, const Field& field, std::int32_t value) {
    const bool planet = field.section == 2;
    const std::size_t at = field_of(rst, field.section, planet ? testing::kPlanetRecord : testing::kStarbaseRecord,
                                    planet ? 2 : 0, 133, field.offset);
    if (field.wide) {
        testing::patch_le32(rst, at, value);
    } else {
        testing::patch_le16(rst, at, static_cast<std::int16_t>(value));
    }
}

enum class Calculator { none, tax, defence };

// A cell row of the screen from a column, as the row should read.
struct Shown {
    int row;
    int col;
    std::string text;
};

class DamagedTurn : public testing::ScriptedTest {
protected:
    // Planet 133 is the 8th of the player's planets, after "Type the values".
    void choose_133() {
        for (int i = 0; i < 8; ++i) script.extended(platform::scan::kDown);
        script.type("\r");
    }
    testing::TempDir game;
};

TEST_F(DamagedTurn, EachDamagedValueIsNamedAndNeverTakenAsItStands) {
    const fs::path rst = game / "player7.rst";
    struct Row {
        const char* fault;
        std::vector<std::pair<Field, std::int32_t>> fields;
        std::vector<std::string> notes;
        Calculator calculator = Calculator::none;
        const char* keys = "";  // after planet 133 is chosen
        std::vector<Shown> shown = {};
    };
    const std::string pause = "Press any key to continue...";
    const std::vector<Row> rows = {
        // The colonists' own rate only makes the report's last line, which goes.
        {"colonist tax above 100", {{kColonistTax, 150}},
         {"planet 133: colonist tax 150 % is not 0 to 100, left out"}, Calculator::tax, "\r\r\r\r\r\r",
         {{15, 5, "Max Tax Collected at %10 is  721"}, {16, 5, std::string(30, ' ')}, {17, 5, pause}}},
        {"colonist tax below 0", {{kColonistTax, -5}},
         {"planet 133: colonist tax -5 % is not 0 to 100, left out"}, Calculator::tax, "\r\r\r\r\r\r",
         {{16, 5, std::string(30, ' ')}, {17, 5, pause}}},
        {"colonist tax at its lowest", {{kColonistTax, -32768}},
         {"planet 133: colonist tax -32768 % is not 0 to 100, left out"}, Calculator::tax, "\r\r\r\r\r\r",
         {{16, 5, std::string(30, ' ')}}},
        // -1 would mean no base: it stands typed, and Enter refuses it.
        {"starbase defence -1", {{kStarbaseDefense, -1}},
         {"starbase 133: defense -1 is not 0 to 200, asked for"}, Calculator::defence, "\r",
         {{6, 20, "Starbase Defenses ( -1 for no Star Base) = -1"}}},
        {"starbase defence -1, Enter", {{kStarbaseDefense, -1}},
         {"starbase 133: defense -1 is not 0 to 200, asked for"}, Calculator::defence, "\r\r",
         {{6, 20, "Starbase Defenses ( -1 for no Star Base) =    "}, {7, 20, std::string(35, ' ')}}},
        // People stand typed as the exact integer the clans make.
        {"native clans single precision cannot hold x 100", {{kNativeClans, 700001}}, {}, Calculator::tax, "\r",
         {{6, 20, "Native Population on Planet = 70000100 "}}},
        {"colonist clans past what the question takes", {{kColonistClans, 16777217}},
         {"planet 133: colonist clans 16777217 is not 0 to 9999999, asked for"}, Calculator::tax, "\r\r",
         {{7, 20, "Colonists On The Planet = 1677721700"}}},
        {"colonist clans past what the question takes, Enter", {{kColonistClans, 16777217}},
         {"planet 133: colonist clans 16777217 is not 0 to 9999999, asked for"}, Calculator::tax, "\r\r\r",
         {{7, 20, "Colonists On The Planet =           "}}},
        {"native clans at their highest, Enter", {{kNativeClans, 2147483647}},
         {"planet 133: native clans 2147483647 is not 0 to 9999999, asked for"}, Calculator::tax, "\r\r",
         {{6, 20, "Native Population on Planet =              "}}},
        // One reading of the base for every calculator: the level the note says.
        {"base tech levels of none",
         {{{3, 8, false}, 0}, {{3, 10, false}, 0}, {{3, 12, false}, 0}, {{3, 14, false}, 0}},
         {"starbase 133: engine tech 0 is not 1 to 10, taken as 1",
          "starbase 133: hull tech 0 is not 1 to 10, taken as 1",
          "starbase 133: beam tech 0 is not 1 to 10, taken as 1",
          "starbase 133: torpedo tech 0 is not 1 to 10, taken as 1"},
         Calculator::defence, "\r\r", {{7, 20, "Beam Tech Level On Star Base = 1 "}}},
        // What the builder shows as held and lacking, named.
        {"negative holdings",
         {{kMoney, -5}, {kSupplies, -2147483647 - 1}, {kTritanium, -5}},
         {"planet 133: money -5 MC is below 0, taken as 0",
          "planet 133: supplies -2147483648 is below 0, taken as 0",
          "planet 133: tritanium -5 kt is below 0, taken as 0"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.fault);
        testing::copy_result_file(game.path(), "player7-turn61.rst");
        for (const auto& [field, value] : r.fields) plant(rst, field, value);
        testing::reseal_result_file(rst);
        const game::PlayerTurn turn = *game::read_player_turn(game.path(), std::nullopt, nullptr);
        EXPECT_EQ(turn.notes, r.notes);
        if (r.calculator == Calculator::none) continue;
        platform::cls();
        choose_133();
        script.type(r.keys);
        if (r.calculator == Calculator::tax) {
            EXPECT_THROW(tax_calculator(&turn), platform::scripted::ScriptExhausted);
        } else {
            EXPECT_THROW(defence_calculator(&turn), platform::scripted::ScriptExhausted);
        }
        for (const Shown& s : r.shown) {
            EXPECT_EQ(row_text(s.row, s.col, static_cast<int>(s.text.size())), s.text)
                << "row " << s.row << "\n" << screen_dump();
        }
    }
}

}  // namespace
}  // namespace kelvaro::planets

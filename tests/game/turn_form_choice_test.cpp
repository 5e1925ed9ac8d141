#include "game/turn_form_choice.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvaro::game {
namespace {

constexpr const char* kDamaged = "pdata7.dat: a count of -1 planets is not 0 to 500";
constexpr const char* kCutShort = "player7.rst: its gen section is cut off";

TurnFormState unpacked(std::optional<int> turn, std::string fault = {}, std::string host_run = {}) {
    return {.name = "gen7.dat", .turn = turn, .host_run = std::move(host_run), .fault = std::move(fault)};
}

TurnFormState result(std::optional<int> turn, std::string fault = {}, std::string host_run = {}) {
    return {.name = "player7.rst", .turn = turn, .host_run = std::move(host_run), .fault = std::move(fault)};
}

TEST(TurnFormChoice, TheHigherTurnIsReadAndADamagedFormOnlyRefusedWhereItWouldBeRead) {
    constexpr auto kUnpacked = TurnSource::unpacked;
    constexpr auto kResult = TurnSource::result_file;
    struct Case {
        const char* what;
        std::optional<TurnFormState> unpacked;
        std::optional<TurnFormState> result;
        TurnSource form;
        bool refused;
        std::vector<std::string> notes;
    };
    const TurnFormState incomplete{.name = "pdata7.dat", .complete = false};
    const std::vector<Case> cases = {
        {"the unpacked set alone", unpacked(61), {}, kUnpacked, false, {}},
        {"a result file alone", {}, result(2), kResult, false, {}},
        {"a damaged unpacked set alone", unpacked(61, kDamaged), {}, kUnpacked, true, {}},
        {"a damaged result file alone", {}, result({}, kCutShort), kResult, true, {}},
        {"an incomplete set alone", incomplete, {}, kUnpacked, true, {}},
        {"the same turn: the player's own changes", unpacked(61), result(61), kUnpacked, false, {}},
        {"an older result file", unpacked(61), result(2), kUnpacked, false, {}},
        {"a newer result file", unpacked(61), result(62), kResult, false,
         {"Not unpacked: player7.rst (turn 62) read, not gen7.dat (turn 61)"}},
        {"the same turn run again by the host",
         unpacked(61, "", "19960523220801"), result(61, "", "19960523220802"), kUnpacked, false,
         {"gen7.dat read, but player7.rst is of a later host run of turn 61"}},
        {"the same turn, the result file of an earlier run",
         unpacked(61, "", "19960523220801"), result(61, "", "19951231220801"), kUnpacked, false, {}},
        {"the same turn, the set's time stamp damaged",
         unpacked(61), result(61, "", "19960523220802"), kUnpacked, false, {}},
        {"the same turn, the result file's time stamp damaged",
         unpacked(61, "", "19960523220801"), result(61), kUnpacked, false, {}},
        {"a stale damaged set beside a newer result file", unpacked(61, kDamaged), result(62), kResult,
         false,
         {"Not unpacked: player7.rst (turn 62) read, not gen7.dat (turn 61)", std::string("Not read: ") + kDamaged}},
        {"a damaged set of the same turn", unpacked(62, kDamaged), result(62), kUnpacked, true, {}},
        {"a damaged set of a later turn", unpacked(63, kDamaged), result(62), kUnpacked, true, {}},
        {"a damaged set of no known turn", unpacked({}, kDamaged), result(62), kUnpacked, true, {}},
        {"a stale damaged result file", unpacked(61), result(60, kCutShort), kUnpacked, false,
         {"gen7.dat (turn 61) read, not player7.rst (turn 60)", std::string("Not read: ") + kCutShort}},
        {"a damaged result file of the same turn", unpacked(61), result(61, kCutShort), kUnpacked, false,
         {"gen7.dat (turn 61) read, not player7.rst (turn 61)", std::string("Not read: ") + kCutShort}},
        {"a damaged newer result file", unpacked(61), result(62, kCutShort), kResult, true, {}},
        {"a damaged result file of no known turn", unpacked(61), result({}, kCutShort), kResult, true, {}},
        {"both damaged: the newer one's fault", unpacked(61, kDamaged), result(62, kCutShort), kResult,
         true, {}},
        {"an incomplete set beside a result file", incomplete, result(2), kResult, false,
         {"pdata7.dat is incomplete: player7.rst is read"}},
        {"an incomplete set beside a damaged result file", incomplete, result(2, kCutShort), kResult,
         true, {"pdata7.dat is incomplete: player7.rst is read"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TurnFormChoice choice = choose_turn_form(c.unpacked, c.result);
        EXPECT_EQ(choice.form, c.form);
        EXPECT_EQ(choice.refused, c.refused);
        if (!choice.refused) {
            EXPECT_EQ(choice.notes, c.notes);
        }
    }
}

}  // namespace
}  // namespace kelvaro::game

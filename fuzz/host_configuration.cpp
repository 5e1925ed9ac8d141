// The host's configuration from hostile bytes, as pconfig.src text and as hconfig.hst, and next
// turn's figures of a planet made from the same bytes under what was read: every option within
// its range, notes of printable text only, and figures the host could give.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/host_configuration.hpp"
#include "rules/next_turn.hpp"
#include "rules/structures.hpp"
#include "support.hpp"

namespace {

using namespace kelvaro;
using fuzz::check;

bool all_within(const game::PerPlayer& values, std::int32_t low, std::int32_t high) {
    return std::all_of(values.values.begin(), values.values.end(),
                       [&](std::int32_t v) { return v >= low && v <= high; });
}

void check_options(const game::HostConfiguration& o) {
    check(all_within(o.colonist_tax_rate, 0, 10000), "a colonist tax rate off 0..10000");
    check(all_within(o.native_tax_rate, 0, 10000), "a native tax rate off 0..10000");
    check(all_within(o.max_planetary_income, 0, INT32_MAX), "an income cap below 0");
    check(all_within(o.maximum_fighters_on_base, 0, 1000), "a fighter limit off 0..1000");
    check(all_within(o.maximum_defense_on_base, 0, 2000), "a defense limit off 0..2000");
    check(all_within(o.base_tech_cost, 0, 10000), "a tech cost off 0..10000");
    check(all_within(o.cloak_fuel_burn, 0, 1000), "a cloak fuel burn off 0..1000");
    check(all_within(o.fuel_usage_per_turn_for_100kt, 0, 10000), "a fuel use off 0..10000");
    check(all_within(o.player_race, 1, 11), "a player race off 1..11");
}

void check_notes(const std::vector<std::string>& notes) {
    for (const std::string& note : notes) {
        check(std::all_of(note.begin(), note.end(), [](char c) { return c >= 0x20 && c < 0x7F; }),
              "a note holds a byte that is not printable ASCII");
    }
}

std::int32_t int32_at(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4 && at + i < bytes.size(); ++i) value |= std::uint32_t{bytes[at + i]} << (8 * i);
    return static_cast<std::int32_t>(value);
}

// A planet from the bytes (any value a damaged record could hold) under options.
void check_next_turn(std::span<const std::uint8_t> bytes, const game::HostConfiguration& options) {
    const auto small = [&](std::size_t at) { return static_cast<std::int16_t>(int32_at(bytes, at)); };
    const rules::PlanetPeople people{.owner = small(0), .colonist_clans = int32_at(bytes, 2),
                                     .colonist_tax = small(6), .colonist_happiness = small(8),
                                     .native_clans = int32_at(bytes, 10), .native_race = small(14),
                                     .native_government = small(16), .native_tax = small(18),
                                     .native_happiness = small(20), .temperature = small(22),
                                     .mines = small(24), .factories = small(26)};
    const rules::NextTurn next = rules::next_turn(people, options);
    check(next.colonists.tax >= 0 && next.natives.tax >= 0, "a tax below 0");
    const std::int64_t taxes = std::int64_t{next.colonists.tax} + next.natives.tax;
    check(next.income == std::min<std::int64_t>(taxes, next.cap), "an income other than the taxes up to the cap");
    for (const rules::PeopleNextTurn* p : {&next.colonists, &next.natives}) {
        check(p->happiness.next >= -300 && p->happiness.next <= 100, "happiness off -300..100");
        check(p->highest_safe_rate >= 0 && p->highest_safe_rate <= 100, "a safe rate off 0..100");
    }
    const rules::StarbaseLimits limits = rules::starbase_limits(options, people.owner);
    check(limits.defense >= 0 && limits.fighters >= 0, "a starbase limit below 0");
    rules::most_structures(rules::Structure::defense_posts, people.colonist_clans);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    std::vector<std::string> notes;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const game::HostConfiguration phost = game::read_phost_configuration(text, "pconfig.src", notes);
    check_options(phost);
    check_notes(notes);
    notes.clear();
    const game::HostConfiguration host = game::read_host_configuration(bytes, "hconfig.hst", notes);
    check_options(host);
    check_notes(notes);
    check(host.kind == game::HostKind::host && phost.kind == game::HostKind::phost, "the wrong host");
    check_next_turn(bytes, phost);
    check_next_turn(bytes, game::under_host(phost, game::HostKind::host));
    return 0;
}

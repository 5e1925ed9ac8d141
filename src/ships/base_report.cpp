#include "ships/base_report.hpp"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "runtime/number_form.hpp"

namespace kelvaro::ships {

namespace {

using runtime::exact_number_form;

// Indexed by the purchase's area, so the order must match that numbering; the letters below follow
// the same order, which is also that of the levels in BaseTech.
constexpr std::array<std::string_view, kTechAreas> kAreaNames{"hull", "engine", "beam",
                                                              "torpedo"};
constexpr std::array<char, kTechAreas> kAreaLetters{'H', 'E', 'B', 'T'};

// The separator goes in once text has something in it, so it relies on the first part not being
// empty.
std::string joined(const std::vector<std::string>& parts, std::string_view between) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) text += between;
        text += part;
    }
    return text;
}

std::string tech_to_buy(const CostAtBase& cost) {
    if (cost.tech.empty()) {
        // Nothing to buy has two possible reasons, and the flag tells them apart: parts from
        // storage made the higher levels unnecessary, or the base has them already.
        return cost.storage_spares_tech
                   ? "Tech to buy: none, storage holds the parts above the base's levels."
                   : "Tech to buy: none, the base's levels suffice.";
    }
    std::vector<std::string> steps;
    for (const TechPurchase& step : cost.tech) {
        // The price in brackets goes without the sign's blank: "(600 MC)".
        const std::string price =
            step.out_of_reach() ? "out of reach" : std::to_string(step.mc) + " MC";
        // A step from 3 to 6 for 600 MC reads "hull 3 to 6 (600 MC)".
        steps.push_back(std::string(kAreaNames[static_cast<std::size_t>(step.area)]) +
                        exact_number_form(step.from) + "to" + exact_number_form(step.to) + "(" +
                        price + ")");
    }
    return "Tech to buy: " + joined(steps, ", ");
}

// " 2 of 4 engines", " no beams"; a kind the design does not use is left out.
void add_storage_part(std::vector<std::string>& parts, const StorageUse& use,
                      std::string_view one, std::string_view several) {
    if (use.needed == 0) return;
    // The noun follows the number needed, not the number taken: one engine out of four is still "
    // 1 of 4 engines".
    const std::string noun(use.needed == 1 ? one : several);
    parts.push_back(use.taken == 0 ? " no " + noun
                                   : exact_number_form(use.taken) + "of" +
                                         exact_number_form(use.needed) + noun);
}

std::string from_storage(const CostAtBase& cost) {
    // The hull is listed in either case, unlike the other parts. Each part starts with its own
    // blank, which is why a bare comma is enough to join them.
    std::vector<std::string> parts{cost.hull.taken > 0 ? " the hull" : " no hull"};
    add_storage_part(parts, cost.engines, "engine", "engines");
    add_storage_part(parts, cost.beams, "beam", "beams");
    add_storage_part(parts, cost.launchers, "launcher", "launchers");
    add_storage_part(parts, cost.torpedoes, "torpedo", "torpedoes");
    return "From storage:" + joined(parts, ",");
}

std::string to_pay(const Bill& bill) {
    return "To pay here:" + exact_number_form(bill.mc) + "MC," +
           exact_number_form(bill.tritanium) + "kt Tritanium," +
           exact_number_form(bill.duranium) + "kt Duranium," +
           exact_number_form(bill.molybdenum) + "kt Molybdenum";
}

std::string holdings(const PlanetStock& planet) {
    return "The planet holds:" + exact_number_form(planet.money) + "MC," +
           exact_number_form(planet.supplies) + "supplies," +
           exact_number_form(planet.tritanium) + "kt Tritanium," +
           exact_number_form(planet.duranium) + "kt Duranium," +
           exact_number_form(planet.molybdenum) + "kt Molybdenum";
}

// " -1 hull", " -2 engines": the parts storage gives, each kind it gives any of.
void add_stored(std::vector<std::string>& parts, const StorageUse& use, std::string_view one,
                std::string_view several) {
    if (use.taken == 0) return;
    parts.push_back(" -" + std::to_string(use.taken) + " " +
                    std::string(use.taken == 1 ? one : several));
}

// Why what is to pay here is not the design's cost: one line for each cause there is.
std::vector<std::string> differences(const CostAtBase& cost) {
    std::vector<std::string> lines{"Against the ship's cost of" +
                                   exact_number_form(cost.design_mc) + "MC:"};
    if (cost.tech_mc > 0) lines.push_back("Tech: +" + std::to_string(cost.tech_mc) + " MC");
    std::vector<std::string> stored;
    add_stored(stored, cost.hull, "hull", "hulls");
    add_stored(stored, cost.engines, "engine", "engines");
    add_stored(stored, cost.beams, "beam", "beams");
    add_stored(stored, cost.launchers, "launcher", "launchers");
    if (!stored.empty()) {
        lines.push_back("From storage:" + joined(stored, ",") + " (-" +
                        std::to_string(cost.stored_mc) + " MC)");
    }
    if (cost.torpedoes_bought > 0) {
        std::string torpedoes = "Torpedoes:" + exact_number_form(cost.torpedoes_bought) + "at" +
                                exact_number_form(cost.torpedo_mc) + "MC";
        if (cost.torpedoes.taken > 0) {
            torpedoes += ", " + std::to_string(cost.torpedoes.taken) + " more from storage";
        }
        lines.push_back(torpedoes);
    }
    if (lines.size() == 1) return {};  // the same as the ship's cost: nothing to explain
    return lines;
}

// Money short is named with the supplies that would make it up, or with those the planet has
// and the money still missing after them.
std::string verdict(const CostAtBase& cost) {
    // Tested first, because a level that no base reaches makes any talk of money or minerals
    // pointless.
    if (cost.out_of_reach()) {
        return "No base builds it: tech" + exact_number_form(kHighestBaseTech) + "is the highest.";
    }
    if (cost.enough()) {
        // Supplies are mentioned only when some must be sold; the planet's own money is otherwise
        // sufficient.
        if (cost.supplies_to_sell == 0) return "Enough to build it this turn.";
        return "Enough to build it this turn with" + exact_number_form(cost.supplies_to_sell) +
               "supplies sold.";
    }
    std::vector<std::string> parts;
    if (cost.money_short > 0) {
        std::string money = exact_number_form(cost.money_short) + "MC";
        // Supplies and money are compared one to one, a supply standing for one MC. Short of 50 MC
        // with 50 supplies to sell gives "50 MC (or 50 supplies sold)".
        if (cost.supplies_to_sell == cost.money_short) {
            money += " (or" + exact_number_form(cost.supplies_to_sell) + "supplies sold)";
        } else if (cost.supplies_to_sell > 0) {
            // With only 30 supplies for those 50 MC, the bracket names the 30 and the 20 MC still
            // missing.
            money += " (or" + exact_number_form(cost.supplies_to_sell) + "supplies sold and" +
                     exact_number_form(cost.missing.mc) + "MC)";
        }
        parts.push_back(money);
    }
    // Minerals have no such substitute, so their missing amounts are given as they are, and those
    // not missing are skipped below.
    const std::array<std::pair<std::int64_t, std::string_view>, 3> minerals{{
        {cost.missing.tritanium, "kt Tritanium"},
        {cost.missing.duranium, "kt Duranium"},
        {cost.missing.molybdenum, "kt Molybdenum"},
    }};
    for (const auto& [amount, name] : minerals) {
        if (amount > 0) parts.push_back(exact_number_form(amount) + std::string(name));
    }
    return "Short:" + joined(parts, ",");
}

}  // namespace

// Levels go through to_string, not exact_number_form, so that each letter and its figure stay
// together as in "H6".
std::string tech_line(const BaseTech& tech) {
    std::vector<std::string> levels;
    for (std::size_t a = 0; a < kTechAreas; ++a) {
        levels.push_back(kAreaLetters[a] + std::to_string(tech[a]));
    }
    return joined(levels, " ");
}

report::ReportLines base_report(const BaseLabel& base, const CostAtBase& cost, int first_row) {
    std::vector<std::string> texts{
        "At starbase " + std::string(base.name) + " (tech " + tech_line(base.tech) + "):",
        tech_to_buy(cost),
        from_storage(cost),
        to_pay(cost.to_pay),
    };
    for (std::string& line : differences(cost)) texts.push_back(std::move(line));
    texts.push_back(holdings(cost.planet));
    texts.push_back(verdict(cost));
    constexpr int kCol = 5;
    report::ReportLines lines;
    for (const std::string& text : texts) {
        lines.push_back({first_row + static_cast<int>(lines.size()), kCol, text});
    }
    return lines;
}

}  // namespace kelvaro::ships

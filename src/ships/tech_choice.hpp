#pragma once
// Which engine, beam or torpedo system a tech level gives.

#include <cstddef>
#include <vector>

namespace kelvaro::ships {

// The positions in table of the components at the highest tech level not above tech, in table
// order: one, or several for the builder to choose from. Empty when every component's tech
// level is above tech.
template <typename Record>
std::vector<std::size_t> offered_at_tech(const std::vector<Record>& table, int tech) {
    std::vector<std::size_t> offered;
    int best = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const int level = table[i].tech;
        if (level > tech || (!offered.empty() && level < best)) continue;
        if (offered.empty() || level > best) {
            offered.clear();
            best = level;
        }
        offered.push_back(i);
    }
    return offered;
}

}  // namespace kelvaro::ships

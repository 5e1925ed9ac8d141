// The folders under src/ are layers, and an include may only point down: a calculator never
// includes the program, a dialogue never includes a calculator, and no calculator includes
// another. The game directory is a branch of its own beside the window kit: it reads files and
// draws nothing, so it includes neither the kit nor the dialogues; the host's rules, one floor
// up beside the dialogues, draw nothing either and include no kit. The turn's summary shows what
// the calculators' models work out, so it stands above them and below the program. This test
// reads every #include "..." under src/ and names each one that breaks it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_files.hpp"

namespace {

namespace fs = std::filesystem;

// Lowest first. Folders of the same rank are siblings and may not include one another.
const std::map<std::string, int> kLayerRank{
    {"platform", 0}, {"runtime", 1}, {"report", 2},  {"kit", 3},    {"game", 3},
    {"dialogues", 4}, {"rules", 4},  {"ships", 5},  {"planets", 5}, {"travel", 5},
    {"summary", 6},   {"app", 7},
};

std::optional<int> rank_of(const std::string& folder) {
    auto it = kLayerRank.find(folder);
    if (it == kLayerRank.end()) return std::nullopt;
    return it->second;
}

// "ships/ship_cost.hpp" -> "ships"; a bare "x.hpp" names no layer.
std::string top_folder(const fs::path& relative) {
    auto it = relative.begin();
    return it == relative.end() || std::next(it) == relative.end() ? std::string() : it->string();
}

// What a line includes with quotes ("ships/ship_cost.hpp" of #include "ships/ship_cost.hpp"),
// with blanks allowed around the # as the preprocessor allows them; none for any other line.
std::optional<std::string> quoted_include(std::string_view line) {
    const auto skip_blanks = [&] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    };
    const auto take = [&](std::string_view word) {
        if (!line.starts_with(word)) return false;
        line.remove_prefix(word.size());
        return true;
    };
    skip_blanks();
    if (!take("#")) return std::nullopt;
    skip_blanks();
    if (!take("include")) return std::nullopt;
    skip_blanks();
    if (!take("\"")) return std::nullopt;
    const std::size_t end = line.find('"');
    if (end == std::string_view::npos || end == 0) return std::nullopt;
    return std::string(line.substr(0, end));
}

// Each faulty include as "FILE:LINE includes TARGET (why)".
std::vector<std::string> faulty_includes(const fs::path& src) {
    std::vector<std::string> faults;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), src);
        const std::string from = top_folder(relative);
        const std::optional<int> from_rank = rank_of(from);
        if (!from_rank) {
            faults.push_back(relative.string() + " lies in no known layer");
            continue;
        }
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const std::optional<std::string> included = quoted_include(line);
            if (!included) continue;
            const std::string& target = *included;
            const std::string to = top_folder(fs::path(target));
            if (to == from) continue;
            const std::string where = relative.string() + ":" + std::to_string(number) +
                                      " includes " + target;
            const std::optional<int> to_rank = rank_of(to);
            if (!to_rank) {
                faults.push_back(where + " (not a layer)");
            } else if (*to_rank > *from_rank) {
                faults.push_back(where + " (points up)");
            } else if (*to_rank == *from_rank) {
                faults.push_back(where + " (points sideways)");
            } else if (from == "rules" && to == "kit") {
                faults.push_back(where + " (the host's rules draw nothing)");
            }
        }
    }
    return faults;
}

TEST(Layers, EveryIncludeUnderSrcPointsDown) {
    const std::vector<std::string> faults = faulty_includes(fs::path(KELVARO_SOURCE_DIR) / "src");
    std::string report;
    for (const std::string& fault : faults) report += fault + "\n";
    EXPECT_TRUE(faults.empty()) << report;
}

// The checker itself, on a small tree: a game file that reaches for the kit or a dialogue is
// named, one that reads a number form is not.
TEST(Layers, GameIncludingTheKitOrADialogueIsNamed) {
    const kelvaro::testing::TempDir src;
    fs::create_directories(src / "game");
    std::ofstream(src / "game" / "map.cpp") << "#include \"runtime/number_form.hpp\"\n"
                                               "#include \"kit/list.hpp\"\n"
                                               "#include \"dialogues/error_alert.hpp\"\n";
    const std::vector<std::string> faults = faulty_includes(src.path());
    EXPECT_EQ(faults, (std::vector<std::string>{
                          "game/map.cpp:2 includes kit/list.hpp (points sideways)",
                          "game/map.cpp:3 includes dialogues/error_alert.hpp (points up)",
                      }));
}

// The host's rules read the game's records but never reach for the window kit.
TEST(Layers, RulesIncludingTheKitAreNamed) {
    const kelvaro::testing::TempDir src;
    fs::create_directories(src / "rules");
    std::ofstream(src / "rules" / "tax.cpp") << "#include \"game/player_turn.hpp\"\n"
                                                "#include \"kit/windows.hpp\"\n";
    EXPECT_EQ(faulty_includes(src.path()),
              std::vector<std::string>{"rules/tax.cpp:2 includes kit/windows.hpp (the host's rules draw nothing)"});
}

}  // namespace

// pconfig.src as PHost reads it: "Name = Value" lines in sections chosen by "% NAME" lines, of
// which PHost reads "phost" and the lines before the first section; "#" or ";" starts a comment
// line, "#" ends a value. A per-player option takes 11 values separated by commas or blanks;
// most take fewer and repeat the last. An option set twice keeps its first value. Options the
// program does not use are passed over without a word: a real file holds hundreds.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/host_configuration.hpp"
#include "runtime/text_value.hpp"

namespace kelvaro::game {

namespace {

enum class Shape { per_player, per_player_all_needed, boolean };

struct OptionRule {
    std::string_view name;
    Shape shape;
    std::int64_t lowest = 0;
    std::int64_t highest = 0;
    PerPlayer HostConfiguration::*values = nullptr;
    bool HostConfiguration::*flag = nullptr;
};

using C = HostConfiguration;
constexpr std::int64_t kMostInt32 = INT32_MAX;

// Ranges as PHost's option table has them; the tech price's is not in it and is taken wide.
const OptionRule kOptions[] = {
    {"ColonistTaxRate", Shape::per_player, 0, 10000, &C::colonist_tax_rate},
    {"NativeTaxRate", Shape::per_player, 0, 10000, &C::native_tax_rate},
    {"MaxPlanetaryIncome", Shape::per_player, 0, kMostInt32, &C::max_planetary_income},
    {"CrystalsPreferDeserts", Shape::boolean, 0, 1, nullptr, &C::crystals_prefer_deserts},
    {"MaximumFightersOnBase", Shape::per_player, 0, 1000, &C::maximum_fighters_on_base},
    {"MaximumDefenseOnBase", Shape::per_player, 0, 2000, &C::maximum_defense_on_base},
    {"BaseTechCost", Shape::per_player, 0, 10000, &C::base_tech_cost},
    {"CloakFuelBurn", Shape::per_player, 0, 1000, &C::cloak_fuel_burn},
    {"UseAccurateFuelModel", Shape::boolean, 0, 1, nullptr, &C::use_accurate_fuel_model},
    {"FuelUsagePerTurnFor100KT", Shape::per_player, 0, 10000, &C::fuel_usage_per_turn_for_100kt},
    {"AllowNoFuelMovement", Shape::boolean, 0, 1, nullptr, &C::allow_no_fuel_movement},
    {"AllowHyperWarps", Shape::boolean, 0, 1, nullptr, &C::allow_hyper_warps},
    {"PlayerRace", Shape::per_player_all_needed, 1, 11, &C::player_race},
};
constexpr std::size_t kOptionCount = std::size(kOptions);

struct Alias {
    std::string_view alias;
    std::string_view name;
};
const Alias kAliases[] = {{"RaceTaxRate", "ColonistTaxRate"}};

std::optional<std::size_t> option_index(std::string_view name) {
    const std::string wanted = runtime::lower_case(name);
    for (const Alias& alias : kAliases) {
        if (wanted == runtime::lower_case(alias.alias)) return option_index(alias.name);
    }
    for (std::size_t i = 0; i < kOptionCount; ++i) {
        if (wanted == runtime::lower_case(kOptions[i].name)) return i;
    }
    return std::nullopt;
}

// The values of an assignment: separated by commas, blanks or tabs; an empty one between two
// commas is kept, empty, to be refused.
std::vector<std::string_view> split_values(std::string_view text) {
    std::vector<std::string_view> values;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view piece = runtime::trim_blanks(text.substr(0, comma));
        std::size_t at = 0;
        if (piece.empty()) values.push_back(piece);
        while (at < piece.size()) {
            const std::size_t end = std::min(piece.find_first_of(" \t", at), piece.size());
            values.push_back(piece.substr(at, end - at));
            at = piece.find_first_not_of(" \t", end);
            if (at == std::string_view::npos) break;
        }
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return values;
}

// Yes/No/True/False and any abbreviation of them; "Allies" and "External" mean yes, as PHost
// takes them for a yes/no option.
std::optional<bool> boolean_value(std::string_view text) {
    static constexpr std::pair<std::string_view, bool> kWords[] = {
        {"yes", true}, {"no", false}, {"true", true}, {"false", false},
        {"allies", true}, {"external", true}};
    const std::string word = runtime::lower_case(text);
    if (word.empty()) return std::nullopt;
    for (const auto& [name, value] : kWords) {
        if (name.starts_with(word)) return value;
    }
    return std::nullopt;
}

// A decimal number with an optional sign; nothing when it is not one or does not fit.
std::optional<std::int64_t> integer_value(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// What a refused setting leaves an option at.
const char* default_kept(const OptionRule& rule) {
    return rule.shape == Shape::boolean ? "; the default is used" : "; the defaults are used";
}

class Reader {
public:
    explicit Reader(std::vector<std::string>& notes) : notes_(notes) {}

    // The next file: its name for the notes, and whether its lines before the first section
    // count as %phost's.
    void begin_file(std::string_view file_name, bool before_sections_count) {
        file_name_ = file_name;
        in_phost_ = before_sections_count;
    }

    void read_line(std::string_view line, int number);
    HostConfiguration finish();

private:
    // Whether the value was taken; a note says why not.
    bool assign(std::size_t option, std::string_view value);
    bool assign_copy(const OptionRule& rule, std::string_view other);
    bool assign_flag(const OptionRule& rule, const std::vector<std::string_view>& values);
    bool assign_values(const OptionRule& rule, const std::vector<std::string_view>& values);
    void note(std::string text) {
        notes_.push_back(std::string(file_name_) + " line " + std::to_string(line_) + ": " +
                         std::move(text));
    }

    // Where an option was set: the file and the line.
    std::string where_set(std::size_t option) const {
        const std::string line = "line " + std::to_string(set_at_[option]);
        return set_in_[option] == file_name_ ? line : std::string(set_in_[option]) + " " + line;
    }

    std::string_view file_name_;
    std::vector<std::string>& notes_;
    HostConfiguration options_ = default_host_configuration(HostKind::phost);
    std::array<int, kOptionCount> set_at_{};  // the line that set each option, or 0
    std::array<std::string_view, kOptionCount> set_in_{};  // and its file
    std::array<bool, kOptionCount> taken_{};  // whether that line's value was taken
    bool in_phost_ = true;
    int line_ = 0;
};

void Reader::read_line(std::string_view line, int number) {
    line_ = number;
    line = runtime::trim_blanks(line);
    while (!line.empty() && line.back() == '\r') line = runtime::trim_blanks(line.substr(0, line.size() - 1));
    if (line.empty() || line.front() == '#' || line.front() == ';') return;
    if (line.front() == '%') {
        const std::string_view rest = runtime::trim_blanks(line.substr(1));
        in_phost_ = runtime::lower_case(rest.substr(0, rest.find_first_of(" \t"))) == "phost";
        return;
    }
    if (!in_phost_) return;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        note("no \"=\" in the line; it is ignored");
        return;
    }
    const std::optional<std::size_t> option = option_index(runtime::trim_blanks(line.substr(0, equals)));
    if (!option) return;
    if (set_at_[*option] != 0) {
        // The first setting stands, or where it was refused the default it left.
        const std::string name(kOptions[*option].name);
        note(taken_[*option] ? name + " is set again; " + where_set(*option) + "'s value stands"
                             : name + " is set again after " + where_set(*option) + default_kept(kOptions[*option]));
        return;
    }
    set_at_[*option] = number;
    set_in_[*option] = file_name_;
    std::string_view value = line.substr(equals + 1);
    value = runtime::trim_blanks(value.substr(0, value.find('#')));
    taken_[*option] = assign(*option, value);
}

bool Reader::assign(std::size_t option, std::string_view value) {
    const OptionRule& rule = kOptions[option];
    const std::string_view name = rule.name;
    const char* const the_default = default_kept(rule);
    bool taken = false;
    if (value.empty()) {
        note(std::string(name) + " has no value" + the_default);
        return false;
    }
    if (value.front() == '$') {
        taken = assign_copy(rule, value.substr(1));
    } else if (rule.shape == Shape::boolean) {
        taken = assign_flag(rule, split_values(value));
    } else {
        taken = assign_values(rule, split_values(value));
    }
    if (!taken) notes_.back() += the_default;
    return taken;
}

// "$Other": the value of another option of the same kind that the file has already set.
bool Reader::assign_copy(const OptionRule& rule, std::string_view other) {
    const std::optional<std::size_t> from = option_index(runtime::trim_blanks(other));
    const bool flag = rule.shape == Shape::boolean;
    if (!from || (kOptions[*from].shape == Shape::boolean) != flag || set_at_[*from] == 0 ||
        &kOptions[*from] == &rule) {
        note(std::string(rule.name) + " is copied from no option of its kind set before it");
        return false;
    }
    const OptionRule& source = kOptions[*from];
    if (flag) {
        options_.*rule.flag = options_.*source.flag;
        return true;
    }
    const PerPlayer& copied = options_.*source.values;
    for (const std::int32_t value : copied.values) {
        if (value < rule.lowest || value > rule.highest) {
            note(std::string(rule.name) + " " + std::to_string(value) + " from " + std::string(source.name) +
                 " is outside " + std::to_string(rule.lowest) + " to " + std::to_string(rule.highest));
            return false;
        }
    }
    options_.*rule.values = copied;
    return true;
}

bool Reader::assign_flag(const OptionRule& rule, const std::vector<std::string_view>& values) {
    if (values.size() != 1) {
        note(std::string(rule.name) + " has " + std::to_string(values.size()) + " values, needs 1");
        return false;
    }
    const std::optional<bool> flag = boolean_value(values.front());
    if (!flag) {
        note(std::string(rule.name) + " is neither Yes nor No");
        return false;
    }
    options_.*rule.flag = *flag;
    return true;
}

bool Reader::assign_values(const OptionRule& rule, const std::vector<std::string_view>& values) {
    const bool fewer_allowed = rule.shape == Shape::per_player;
    if (values.size() > kConfigurationPlayers || (!fewer_allowed && values.size() < kConfigurationPlayers)) {
        note(std::string(rule.name) + " has " + std::to_string(values.size()) + " values, needs " +
             std::to_string(kConfigurationPlayers));
        return false;
    }
    PerPlayer read;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::optional<std::int64_t> value = integer_value(values[i]);
        if (!value) {
            note("value " + std::to_string(i + 1) + " of " + std::string(rule.name) + " is not a number");
            return false;
        }
        if (*value < rule.lowest || *value > rule.highest) {
            note(std::string(rule.name) + " " + std::to_string(*value) + " is outside " +
                 std::to_string(rule.lowest) + " to " + std::to_string(rule.highest));
            return false;
        }
        read.values[i] = static_cast<std::int32_t>(*value);
    }
    std::fill(read.values.begin() + static_cast<std::ptrdiff_t>(values.size()), read.values.end(),
              read.values[values.size() - 1]);
    options_.*rule.values = read;
    return true;
}

HostConfiguration Reader::finish() {
    // NativeTaxRate's default is whatever ColonistTaxRate came to.
    if (set_at_[*option_index("NativeTaxRate")] == 0) options_.native_tax_rate = options_.colonist_tax_rate;
    return options_;
}

}  // namespace

HostConfiguration read_phost_configuration(std::span<const ConfigurationText> files,
                                           std::vector<std::string>& notes) {
    Reader reader(notes);
    for (const ConfigurationText& file : files) {
        reader.begin_file(file.file_name, file.before_sections_count);
        // A DOS editor may end the text with Ctrl-Z, a Windows one begin it with a UTF-8 byte
        // order mark, which would hide the first line's name.
        std::string_view text = file.text.substr(0, file.text.find('\x1a'));
        if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
        for (int number = 1; !text.empty(); ++number) {
            const std::size_t end = text.find('\n');
            reader.read_line(text.substr(0, end), number);
            if (end == std::string_view::npos) break;
            text.remove_prefix(end + 1);
        }
    }
    return reader.finish();
}

HostConfiguration read_phost_configuration(std::string_view text, std::string_view file_name,
                                           std::vector<std::string>& notes) {
    const ConfigurationText file{.text = text, .file_name = file_name};
    return read_phost_configuration(std::span(&file, 1), notes);
}

}  // namespace kelvaro::game

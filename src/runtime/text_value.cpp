#include "runtime/text_value.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

namespace kelvaro::runtime {

std::string_view trim_blanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::string lower_case(std::string_view text) {
    std::string out(text);
    // The cast matters for codes above 127: where char is signed they are negative, and tolower is
    // undefined for those.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A text that gets cut needs a width of at least 3, the room the dots take. "ABCDEFGHIJ" at width
// 8 keeps five letters: "...FGHIJ".
std::string keep_end(std::string text, std::size_t width) {
    constexpr std::string_view kCut = "...";
    if (text.size() <= width) return text;
    return std::string(kCut) + text.substr(text.size() - (width - kCut.size()));
}

std::pair<std::string_view, std::string_view> broken_once(std::string_view text, std::size_t room) {
    std::size_t cut = text.rfind(' ', room);
    if (cut == std::string_view::npos || cut == 0) cut = room;
    std::string_view rest = text.substr(cut);
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    return {text.substr(0, cut), rest};
}

namespace {
bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
}  // namespace

std::size_t number_prefix_length(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    // Counts digits on both sides of the point, so "5." and ".5" are numbers while "-." is none.
    std::size_t digits = 0;
    while (i < t.size() && is_digit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && is_digit(t[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    // An exponent (E, or D for a double-precision figure) counts only when digits follow it.
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
        // Looks ahead without moving i, so "12E+" has length 2 and "12E+3" has length 5.
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        std::size_t exp_start = j;
        while (j < t.size() && is_digit(t[j])) ++j;
        if (j > exp_start) i = j;
    }
    return i;
}

std::string c_number(std::string_view number) {
    std::string text(number);
    for (char& c : text) {
        // Replacing each D is right only for a marked-off number, where the exponent's is the one
        // letter possible.
        if (c == 'd' || c == 'D') c = 'e';
    }
    return text;
}

double text_value(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && is_blank(text[start])) ++start;
    std::string_view rest = text.substr(start);
    std::size_t n = number_prefix_length(rest);
    if (n == 0) return 0.0;
    // Given the whole text, strtod would also accept "0x10" or "inf"; the prefix of "0x10" is "0".
    return std::strtod(c_number(rest.substr(0, n)).c_str(), nullptr);
}

}  // namespace kelvaro::runtime

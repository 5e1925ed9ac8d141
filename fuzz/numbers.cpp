// Number reading (typed lines and the values of texts) and the report number form read back.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/machine.hpp"
#include "platform/scripted/scripted_backend.hpp"
#include "runtime/line_input.hpp"
#include "runtime/number_form.hpp"
#include "runtime/text_value.hpp"
#include "support.hpp"

namespace {

using namespace kelvaro;
using fuzz::check;

std::string_view trim_blanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The gap from value to the next real a single-precision number can hold.
double float_step(float value) {
    const float next = std::nextafter(std::fabs(value), std::numeric_limits<float>::infinity());
    return static_cast<double>(next) - std::fabs(static_cast<double>(value));
}

// A line as typed at a number prompt, read by the line input: either a number that no other
// reading of the same text contradicts, or "Redo from start" for a good reason.
void check_typed_number(std::string_view line) {
    platform::scripted::ScriptedBackend script;
    platform::install(&script);
    script.type(line).type("\r");
    platform::locate(5, 20);
    bool accepted = true;
    float value = 0;
    try {
        const std::optional<float> read = runtime::input_number("Tax Rate Imposed = ");
        check(read.has_value(), "a number given up where Esc does not leave");
        value = read.value_or(0);
    } catch (const platform::scripted::ScriptExhausted&) {
        accepted = false;  // refused: the prompt came again and the script had no more
    }
    fuzz::check_screen();
    platform::install(nullptr);

    const std::string_view item = trim_blanks(line);
    const bool one_number = item.empty() || runtime::number_prefix_length(item) == item.size();
    const double read = runtime::text_value(item);
    if (accepted) {
        check(std::isfinite(value), "a typed number came back infinite");
        check(one_number, "a line with more than one number was accepted");
        check(std::fabs(read - static_cast<double>(value)) <= float_step(value),
              "the line input and the text value read one line as different numbers");
    } else {
        check(!one_number || !(std::fabs(read) <= std::numeric_limits<float>::max()),
              "a line holding exactly one number a real can hold was refused");
    }
}

// The report form of a real: sign character, at most 7 significant digits, one blank; read
// back it is the value to within half a unit of its seventh digit.
void check_real_form(float value) {
    const std::string form = runtime::number_form(value);
    const std::string digits = runtime::real_digits(value);
    check(form.size() == digits.size() + 2 && form.back() == ' ', "a number form's shape");
    check(form.front() == (value < 0 ? '-' : ' '), "a number form's sign character");
    check(form.compare(1, digits.size(), digits) == 0, "a number form holds other digits");
    if (!std::isfinite(value)) return;

    check(runtime::number_prefix_length(digits) == digits.size(), "digits that do not read whole");
    std::size_t significant = 0;
    bool leading = true;
    for (char c : digits) {
        if (c == 'E') break;
        if (c >= '1' && c <= '9') leading = false;
        if (c >= '0' && c <= '9' && !leading) ++significant;
    }
    check(significant <= 7, "more than seven significant digits");

    const double read = runtime::text_value(form);
    const double exact = static_cast<double>(value);
    check(std::fabs(read - exact) <= 5e-7 * std::fabs(exact) * (1 + 1e-12),
          "a number form reads back further than its seventh digit from its value");

    // The line input takes back the number text the program writes, unless its rounding went
    // past the largest real.
    if (!(std::fabs(read) <= std::numeric_limits<float>::max())) return;
    platform::scripted::ScriptedBackend script;
    platform::install(&script);
    script.type(runtime::number_text(value)).type("\r");
    std::optional<float> typed;
    try {
        typed = runtime::input_number("? ");
    } catch (const platform::scripted::ScriptExhausted&) {
    }
    platform::install(nullptr);
    check(typed && std::fabs(static_cast<double>(*typed) - read) <= float_step(*typed),
          "the line input does not take back a number the program wrote");
}

void check_integer_form(std::int32_t value) {
    const std::string form = runtime::number_form(value);
    check(form.front() == (value < 0 ? '-' : ' ') && form.back() == ' ', "an integer form's shape");
    check(runtime::text_value(form) == static_cast<double>(value), "an integer form reads back wrong");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // The value of any text: the number at its start, or 0 when there is none.
    const std::size_t prefix = runtime::number_prefix_length(text);
    check(prefix <= text.size(), "a number prefix longer than its text");
    if (text.find_first_not_of(" \t\n") == std::string_view::npos) {
        check(runtime::text_value(text) == 0, "a blank text with a value");
    }

    // The text up to its first control character, as one typed line (the line input keeps 255).
    std::size_t end = 0;
    while (end < text.size() && end < 255 && data[end] >= 32 && data[end] != 127) ++end;
    check_typed_number(text.substr(0, end));

    if (size >= 4) {
        float real;
        std::int32_t integer;
        std::memcpy(&real, data, sizeof real);
        std::memcpy(&integer, data, sizeof integer);
        check_real_form(real);
        check_integer_form(integer);
    }
    return 0;
}

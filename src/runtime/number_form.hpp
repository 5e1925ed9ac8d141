#pragma once
// How numbers are written in reports and on the screen: a sign character (blank or "-"), the
// digits, and one trailing blank. Reals keep 7 significant digits, in fixed form where that
// fits (2.040816, .5, 100) and in E form otherwise (1E+07, 1.234567E-02).

#include <cstdint>
#include <string>

namespace kelvaro::runtime {

// The digits of a real without sign or trailing blank: "2.040816", ".5", "1E+07", "0".
std::string real_digits(float value);

// The report number form: " 52 ", "-1.5 ", " 0 ".
std::string number_form(float value);
std::string number_form(std::int32_t value);
// A whole number in the form a real of its value takes, rounded to 7 significant digits from
// the exact value rather than from the nearest single-precision real: " 4050 ", " 1.234567E+08 ".
std::string whole_number_form(std::int64_t value);
// A whole number with every digit, however many: " 2147483648 ".
std::string exact_number_form(std::int64_t value);

// The number-to-text form: sign character and digits, no trailing blank (" 5", "-2.5").
std::string number_text(float value);
std::string number_text(std::int32_t value);

}  // namespace kelvaro::runtime

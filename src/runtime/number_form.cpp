#include "runtime/number_form.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace kelvaro::runtime {

namespace {

constexpr int kSignificant = 7;

// The value's decimal digits, rounded to 7 significant digits by the first dropped digit
// (5 or more rounds up), trailing zeros removed; value = digits x 10^exponent.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// mantissa holds at least kSignificant + 1 digits, the first not 0: value = d.ddd... x 10^exp10.
Decimal rounded(const std::string& mantissa, int exp10) {
    std::string kept = mantissa.substr(0, kSignificant);
    if (mantissa[kSignificant] >= '5') {
        std::size_t i = kSignificant;  // one past the digit that takes the carry
        while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
        if (i == 0) {
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++exp10;
        } else {
            ++kept[i - 1];
        }
    }
    while (kept.size() > 1 && kept.back() == '0') kept.pop_back();
    int n = static_cast<int>(kept.size());
    return Decimal{kept, exp10 - (n - 1)};
}

Decimal to_decimal(float magnitude) {
    // Enough digits to hold a single-precision value's exact expansion well past the seventh.
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.60e", static_cast<double>(magnitude));
    std::string mantissa;
    const char* p = buf;
    for (; *p != 'e'; ++p) {
        if (*p != '.') mantissa.push_back(*p);
    }
    return rounded(mantissa, std::atoi(p + 1));
}

Decimal to_decimal(std::uint64_t magnitude) {
    std::string mantissa = std::to_string(magnitude);
    const int exp10 = static_cast<int>(mantissa.size()) - 1;
    mantissa.resize(std::max<std::size_t>(mantissa.size(), kSignificant + 1), '0');
    return rounded(mantissa, exp10);
}

std::string fixed_form(const Decimal& d) {
    int n = static_cast<int>(d.digits.size());
    int e = d.exponent;
    if (e >= 0) return d.digits + std::string(static_cast<std::size_t>(e), '0');
    int whole = n + e;  // digits before the point
    if (whole > 0) {
        const auto point = static_cast<std::size_t>(whole);
        return d.digits.substr(0, point) + "." + d.digits.substr(point);
    }
    return "." + std::string(static_cast<std::size_t>(-whole), '0') + d.digits;
}

std::string e_form(const Decimal& d) {
    int n = static_cast<int>(d.digits.size());
    int x = d.exponent + n - 1;
    std::string out(1, d.digits[0]);
    if (n > 1) out += "." + d.digits.substr(1);
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", x < 0 ? '-' : '+', std::abs(x));
    return out + exp;
}

char sign_of(bool negative) { return negative ? '-' : ' '; }

std::string written(const Decimal& d) {
    int n = static_cast<int>(d.digits.size());
    bool fixed = d.exponent >= -7 && d.exponent <= 7 && n + d.exponent <= kSignificant;
    return fixed ? fixed_form(d) : e_form(d);
}

// Without overflow for the most negative value.
std::uint64_t magnitude_of(std::int64_t value) {
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

}  // namespace

std::string real_digits(float value) {
    if (std::isnan(value)) return "NaN";
    float magnitude = std::fabs(value);
    if (std::isinf(magnitude)) return "Inf";
    if (magnitude == 0.0f) return "0";
    return written(to_decimal(magnitude));
}

std::string whole_number_form(std::int64_t value) {
    if (value == 0) return " 0 ";
    return sign_of(value < 0) + written(to_decimal(magnitude_of(value))) + " ";
}

std::string exact_number_form(std::int64_t value) {
    return sign_of(value < 0) + std::to_string(magnitude_of(value)) + " ";
}

std::string number_text(float value) {
    bool negative = value < 0.0f;  // -0 is written as 0
    return sign_of(negative) + real_digits(value);
}

std::string number_text(std::int32_t value) {
    long long v = value;
    return sign_of(v < 0) + std::to_string(v < 0 ? -v : v);
}

std::string number_form(float value) { return number_text(value) + " "; }
std::string number_form(std::int32_t value) { return number_text(value) + " "; }

}  // namespace kelvaro::runtime

/*
 * Turns numbers into text and back without consulting the locale. Both formatGeneral overloads go
 * through one template that takes the shortest digits from std::to_chars and then places the
 * decimal point itself, while formatN0 groups the digits of an integer. The two parsers share one
 * path: trim whitespace, drop a single leading '+', then require std::from_chars to consume
 * everything that is left. Nothing here keeps state between calls.
 */
#include "engine/services/format.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace eng {
namespace {

// Lays out the shortest round-trip digits ourselves: to_chars' own general
// form uses "e-05" and a different fixed/scientific cut-over.
template <class F>
std::string formatShortest(F value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Catches -0.0 too, since it compares equal to zero, so no sign is printed.
    if (value == 0) return "0";

    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    if (ec != std::errc()) return "NaN";  // cannot happen with a 64-byte buffer
    std::string_view sci(buf, size_t(end - buf));

    bool negative = sci.front() == '-';
    if (negative) sci.remove_prefix(1);
    // Non-finite values have already returned, so an 'e' is always present. 1234.5 arrives as
    // "1.2345e+03" and splits into digits "12345" and exponent 3.
    size_t ePos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, ePos))
        if (c != '.') digits += c;
    int exponent = 0;
    std::string_view expText = sci.substr(ePos + 1);
    // from_chars reads a '-' but not a '+', so "+03" would otherwise leave the exponent at 0.
    if (expText.front() == '+') expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);

    std::string out;
    if (negative) out += '-';
    if (exponent >= -4 && exponent < 15) {
        // 0.00015 has digits "15" and exponent -4, so three zeros follow "0.".
        if (exponent < 0) {
            out += "0.";
            out.append(size_t(-exponent - 1), '0');
            out += digits;
        } else if (size_t(exponent) + 1 >= digits.size()) {
            // 1500 has digits "15" and exponent 3: four places are needed, so two zeros are added.
            out += digits;
            out.append(size_t(exponent) + 1 - digits.size(), '0');
        } else {
            // 1234.5 has exponent 3, so four digits go before the point.
            out.append(digits, 0, size_t(exponent) + 1);
            out += '.';
            out.append(digits, size_t(exponent) + 1);
        }
        return out;
    }
    out += digits[0];
    if (digits.size() > 1) {
        out += '.';
        out.append(digits, 1);
    }
    out += exponent < 0 ? "E-" : "E+";
    int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
    return out;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// from_chars takes no '+'; strip one only when a digit or '.' follows so
// "+-1" and "++1" stay invalid.
std::string_view stripPlus(std::string_view s) {
    // A lone "+" is left in place and then fails in from_chars.
    if (s.size() >= 2 && s[0] == '+' && s[1] != '+' && s[1] != '-') s.remove_prefix(1);
    return s;
}

}  // namespace

std::string formatGeneral(float value) { return formatShortest(value); }
std::string formatGeneral(double value) { return formatShortest(value); }

std::string formatN0(int64_t value, char separator) {
    // Unsigned magnitude so INT64_MIN has no overflow.
    uint64_t magnitude = value < 0 ? uint64_t(0) - uint64_t(value) : uint64_t(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    if (value < 0) out += '-';
    for (size_t i = 0; i < digits.size(); ++i) {
        // In 1234567 a separator goes in where 6 and 3 digits remain. The i > 0 test keeps 123456
        // from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

std::optional<float> parseFloatInvariant(std::string_view text) {
    text = stripPlus(trim(text));
    if (text.empty()) return std::nullopt;
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character it cannot use, so without the end test
    // "12abc" would read as 12.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int64_t> parseIntStrict(std::string_view text) {
    text = stripPlus(trim(text));
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "1.5" stops at the '.' and is rejected here; a number too large for int64_t is reported
    // through ec.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace eng

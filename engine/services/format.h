#pragma once
// Locale-independent number text: what the game shows and what importers read.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Shortest text that reads back as the same value, '.' as decimal point.
// Fixed notation while the decimal exponent is in [-4, 14] (0.0001 .. <1e15),
// otherwise "1.5E-05" / "1E+15". Both zeros print "0"; non-finite values
// print "NaN", "Infinity", "-Infinity".
std::string formatGeneral(float value);
std::string formatGeneral(double value);

// Digits grouped by three: -1234567 -> "-1,234,567".
std::string formatN0(int64_t value, char separator = ',');

// The whole string must be a number; leading/trailing whitespace and a
// leading '+' are allowed. "NaN", "Infinity" and "-Infinity" (any case) are
// accepted so formatGeneral output reads back. Values outside the float range
// are rejected rather than clamped.
std::optional<float> parseFloatInvariant(std::string_view text);
std::optional<int64_t> parseIntStrict(std::string_view text);

}  // namespace eng

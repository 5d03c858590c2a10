#pragma once
// The "Date" header of an HTTP answer, as a moment in UTC. Servers write one
// of three forms; all use fixed English names and GMT, so no locale or time
// zone of this device takes part:
//     Sun, 06 Nov 1994 08:49:37 GMT     (the preferred form)
//     Sunday, 06-Nov-94 08:49:37 GMT    (obsolete, two-digit year)
//     Sun Nov  6 08:49:37 1994          (obsolete, C asctime)
#include <cstdint>
#include <optional>
#include <string_view>

namespace rs {

// Whole seconds since 1970-01-01 00:00:00 UTC, or nothing when the text is
// not one of the forms or names a day that does not exist. A leap second
// (":60") reads as the second after ":59". The weekday must be a weekday
// name but is not checked against the date (servers get it wrong).
std::optional<int64_t> parseHttpDate(std::string_view text);

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12).
int64_t daysFromCivil(int64_t year, int month, int day);

}  // namespace rs

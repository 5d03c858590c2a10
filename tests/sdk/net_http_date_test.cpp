#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "sdk/net/http_date.h"

namespace rs {
namespace {

struct DateCase {
    const char* text;
    std::optional<int64_t> seconds;  // expected values from `date -u -d ... +%s`
};

TEST(HttpDate, ReadsTheThreeFormsAsUtc) {
    const DateCase cases[] = {
        {"Sun, 06 Nov 1994 08:49:37 GMT", 784111777},
        {"Sunday, 06-Nov-94 08:49:37 GMT", 784111777},
        {"Sun Nov  6 08:49:37 1994", 784111777},
        {"Thu, 01 Jan 1970 00:00:00 GMT", 0},
        {"Tue, 29 Feb 2000 00:00:00 GMT", 951782400},
        {"Tue, 19 Jan 2038 03:14:08 GMT", 2147483648LL},  // past 32 bits
        {"Mon, 01 Jan 1900 00:00:00 GMT", -2208988800LL},
        {"Tue, 31 Dec 2024 23:59:59 GMT", 1735689599},
        // Two-digit years: below 70 this century, from 70 the last one.
        {"Sunday, 30-Jun-69 12:00:00 GMT", 3139819200LL},
        {"Tuesday, 30-Jun-70 12:00:00 GMT", 15595200},
        // A leap second is the next second; a wrong weekday is tolerated.
        {"Tue, 31 Dec 2024 23:59:60 GMT", 1735689600},
        {"Fri, 06 Nov 1994 08:49:37 GMT", 784111777},
        // Header values may arrive with surrounding white space.
        {"  Sun, 06 Nov 1994 08:49:37 GMT\r\n", 784111777},
    };
    for (const DateCase& c : cases) EXPECT_EQ(parseHttpDate(c.text), c.seconds) << c.text;
}

TEST(HttpDate, RefusesAnythingElse) {
    const char* bad[] = {
        "",
        "GMT",
        "Sun, 06 Nov 1994 08:49:37",          // no zone
        "Sun, 06 Nov 1994 08:49:37 UTC",      // other zone names are not the format
        "Sun, 06 Nov 1994 08:49:37 +0100",
        "Sun, 6 Nov 1994 08:49:37 GMT",       // one-digit day
        "Sun, 06 nov 1994 08:49:37 GMT",      // names are case-sensitive
        "Sun, 06 Nov 94 08:49:37 GMT",
        "Sun, 06 Nov 1994 24:00:00 GMT",
        "Sun, 06 Nov 1994 08:60:00 GMT",
        "Sun, 06 Nov 1994 08:49:61 GMT",
        "Thu, 29 Feb 2001 00:00:00 GMT",      // no such day
        "Mon, 29 Feb 1900 00:00:00 GMT",      // century years are not leap years
        "Mon, 31 Apr 2024 00:00:00 GMT",
        "Mon, 00 Apr 2024 00:00:00 GMT",
        "Sun, 06 Nov 1994 08:49:37 GMT trailing",
        "Xyz, 06 Nov 1994 08:49:37 GMT",
        "Sun 06 Nov 1994 08:49:37 GMT",       // preferred form without the comma
        "Sunday, 06 Nov 1994 08:49:37 GMT",   // long weekday with the preferred date
        "Sun Nov 6 08:49:37 1994",            // asctime pads the day with a space
        "Sun Nov  6 08:49:37 94",
        "Sun, 06 Nov 1994 8:49:37 GMT",
        "Sun, -6 Nov 1994 08:49:37 GMT",
        "1700000000",
    };
    for (const char* text : bad) EXPECT_EQ(parseHttpDate(text), std::nullopt) << text;
    // An embedded NUL ends nothing early.
    static constexpr char kNul[] = "Sun, 06 Nov 1994 08:49:37 GMT\0x";
    EXPECT_EQ(parseHttpDate(std::string_view(kNul, sizeof kNul - 1)), std::nullopt);
}

TEST(HttpDate, DaysFromCivilAcrossEraBoundaries) {
    // Fixed points known independently of the formula.
    EXPECT_EQ(daysFromCivil(1970, 1, 1), 0);
    EXPECT_EQ(daysFromCivil(1969, 12, 31), -1);
    EXPECT_EQ(daysFromCivil(2000, 3, 1), 11017);
    EXPECT_EQ(daysFromCivil(1600, 1, 1), -135140);
    EXPECT_EQ(daysFromCivil(0, 3, 1), -719468);
}

}  // namespace
}  // namespace rs

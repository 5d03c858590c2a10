/*
 * Checks calendar arithmetic on local date and time values and the clocks that supply them. Text
 * is parsed strictly into a value, and values convert to and from a count of seconds that treats
 * the wall reading as if it had no UTC offset. Comparing that count with a clock's utcSeconds
 * therefore yields the offset, which the clock tests rely on. The fake clock is moved by hand and
 * compared exactly, while the system clock can only be held to loose bounds.
 */
#include "engine/services/clock.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// Fills the fields without checking them, so tests can also build impossible values such as 29
// February 2023 or hour -1.
LocalDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return {y, mo, d, h, mi, s}; }

TEST(services_LocalDateTime, ParseAndFormatRoundTrip) {
    // Covers the first and last four-digit years, a leap day and fields that need zero padding; a
    // missing pad would change the text on the way back.
    const char* texts[] = {"1990-01-01 00:00:00", "2024-02-29 23:59:59", "0001-01-01 00:00:00",
                           "9999-12-31 23:59:59", "2026-07-04 08:05:09"};
    for (const char* text : texts) {
        std::optional<LocalDateTime> t = LocalDateTime::parse(text);
        ASSERT_TRUE(t.has_value()) << text;
        EXPECT_EQ(t->toText(), text);
    }
    EXPECT_EQ(LocalDateTime::parse("2026-07-04 08:05:09"), at(2026, 7, 4, 8, 5, 9));
}

TEST(services_LocalDateTime, ParseRejectsGarbageAndImpossibleDates) {
    // Some entries have exactly the 19 characters of a valid text, such as the one with a
    // one-digit month and a trailing x, so a length check alone does not catch them. The one with
    // a plus sign would pass a number parser that accepts signs.
    const char* texts[] = {
        "",
        "abc",
        "2026-02-30 10:00:00",
        "2025-02-29 10:00:00",  // not a leap year
        "1900-02-29 00:00:00",  // century, not a leap year
        "2026-04-31 00:00:00",
        "2026-13-01 00:00:00",
        "2026-00-10 00:00:00",
        "2026-01-00 00:00:00",
        "0000-01-01 00:00:00",
        "2026-01-01 24:00:00",
        "2026-01-01 10:60:00",
        "2026-01-01 10:00:60",
        "2026-01-01 10:00:00 ",
        "2026-01-01 10:00:00junk",
        " 2026-01-01 10:00:00",
        "2026-01-01T10:00:00",
        "2026-1-01 10:00:00x",
        "2026-01-01 1a:00:00",
        "+026-01-01 10:00:00",
        "2026-01-01",
    };
    for (const char* text : texts) EXPECT_FALSE(LocalDateTime::parse(text).has_value()) << "'" << text << "'";
}

TEST(services_LocalDateTime, DayOfYear) {
    struct Case {
        LocalDateTime t;
        int day;
    };
    // Days count from 1. For 1 March that gives 31 + 29 + 1 = 61 in 2024 and 31 + 28 + 1 = 60 in
    // 2023. The years 1900 and 2000 cover both sides of the century rule.
    const Case cases[] = {
        {at(2023, 1, 1), 1},    {at(2023, 12, 31), 365}, {at(2024, 12, 31), 366}, {at(2024, 3, 1), 61},
        {at(2023, 3, 1), 60},   {at(2000, 12, 31), 366}, {at(1900, 12, 31), 365}, {at(2024, 2, 29), 60},
    };
    for (const Case& c : cases) EXPECT_EQ(c.t.dayOfYear(), c.day) << c.t.toText();
}

TEST(services_LocalDateTime, DayOfWeekStartsOnSunday) {
    struct Case {
        LocalDateTime t;
        int weekday;
    };
    // Sunday is 0 and Saturday 6, so the last case checks the wrap back to 0.
    const Case cases[] = {
        {at(1990, 1, 1), 1},   // Monday
        {at(1970, 1, 1), 4},   // Thursday
        {at(2000, 1, 1), 6},   // Saturday
        {at(2024, 2, 29), 4},  // Thursday
        {at(2023, 12, 31), 0}, // Sunday
    };
    for (const Case& c : cases) EXPECT_EQ(c.t.dayOfWeek(), c.weekday) << c.t.toText();
}

TEST(services_LocalDateTime, EpochDefaultAndValidity) {
    EXPECT_EQ(LocalDateTime::epochDefault().toText(), "1990-01-01 00:00:00");
    // A default-constructed value is a real date, not all zeros, so it passes isValid and can be
    // formatted without special handling.
    EXPECT_EQ(LocalDateTime{}, LocalDateTime::epochDefault());
    EXPECT_TRUE(LocalDateTime{}.isValid());
    EXPECT_FALSE(at(2023, 2, 29).isValid());
    EXPECT_FALSE(at(2023, 1, 1, -1).isValid());
}

TEST(services_LocalDateTime, NaiveSecondsAndArithmetic) {
    EXPECT_EQ(at(1970, 1, 1).toSecondsSinceEpochLocalNaive(), 0);
    // From 1970 to 1990 there are 20 * 365 days plus 5 leap days, 7305 in all, and 7305 * 86400 =
    // 631152000.
    EXPECT_EQ(at(1990, 1, 1).toSecondsSinceEpochLocalNaive(), 631152000);
    EXPECT_EQ(at(1969, 12, 31, 23, 59, 59).toSecondsSinceEpochLocalNaive(), -1);
    // Positive when the argument is later. 2024 has a 29 February, so noon on the 28th to noon on
    // 1 March is two days.
    EXPECT_EQ(at(2024, 2, 28, 12).secondsUntil(at(2024, 3, 1, 12)), 2 * 86400.0);
    EXPECT_EQ(at(2024, 3, 1).secondsUntil(at(2024, 2, 29)), -86400.0);

    struct Case {
        LocalDateTime from;
        int64_t seconds;
        LocalDateTime to;
    };
    // Each nonzero shift crosses a boundary: year end, leap day, backwards into February, and
    // below the epoch, where counts turn negative. 1969 has 365 days, so the fourth case lands
    // exactly on its first day.
    const Case cases[] = {
        {at(2023, 12, 31, 23, 59, 59), 1, at(2024, 1, 1)},
        {at(2024, 2, 28, 23, 0, 0), 3600, at(2024, 2, 29)},
        {at(2024, 3, 1), -1, at(2024, 2, 29, 23, 59, 59)},
        {at(1970, 1, 1), -86400 * 365, at(1969, 1, 1)},
        {at(1990, 1, 1), 0, at(1990, 1, 1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.from.addSeconds(c.seconds), c.to) << c.from.toText() << " + " << c.seconds;
        EXPECT_EQ(LocalDateTime::fromSecondsSinceEpochLocalNaive(c.to.toSecondsSinceEpochLocalNaive()), c.to);
    }
}

TEST(services_LocalDateTime, OrdersChronologically) {
    // The earlier value has the larger day and hour, so the order must be decided from the year
    // downwards and not by a later field.
    EXPECT_LT(at(2024, 1, 31, 23), at(2024, 2, 1));
    EXPECT_LT(at(2024, 2, 1, 9, 59, 59), at(2024, 2, 1, 10));
    EXPECT_GT(at(2025, 1, 1), at(2024, 12, 31, 23, 59, 59));
}

TEST(services_FakeClock, SetAdvanceAndOffset) {
    // The time given is local and the offset is in seconds, so 23:30 at +3600 is the instant 22:30
    // UTC.
    FakeClock clock(at(2026, 3, 1, 23, 30), 3600);
    EXPECT_EQ(clock.nowLocal(), at(2026, 3, 1, 23, 30));
    EXPECT_EQ(clock.utcSeconds(), at(2026, 3, 1, 22, 30).toSecondsSinceEpochLocalNaive());

    clock.advance(45 * 60);
    EXPECT_EQ(clock.nowLocal(), at(2026, 3, 2, 0, 15));  // a new local day

    // A DST-like shift moves local time, not the instant.
    int64_t before = clock.utcSeconds();
    // The instant is 23:15 UTC on 1 March, so going from one to two hours of offset moves the
    // local reading from 00:15 to 01:15.
    clock.setUtcOffset(7200);
    EXPECT_EQ(clock.utcSeconds(), before);
    EXPECT_EQ(clock.nowLocal(), at(2026, 3, 2, 1, 15));

    // Setting a local time uses the offset now in force, two hours, so 12:00 local becomes 10:00
    // UTC.
    clock.set(at(2030, 6, 15, 12));
    EXPECT_EQ(clock.nowLocal(), at(2030, 6, 15, 12));
    EXPECT_EQ(clock.utcSeconds(), at(2030, 6, 15, 10).toSecondsSinceEpochLocalNaive());
}

TEST(services_FakeClock, WorksThroughTheClockInterface) {
    FakeClock fake(at(2026, 1, 1, 8));
    const Clock& clock = fake;
    fake.advance(86400);
    EXPECT_EQ(clock.nowLocal().dayOfYear(), 2);
}

TEST(services_SystemClock, ReturnsAValidLocalTimeNearUtc) {
    SystemClock clock;
    LocalDateTime local = clock.nowLocal();
    EXPECT_TRUE(local.isValid()) << local.toText();
    // Real UTC offsets lie between -12 h and +14 h.
    int64_t offset = local.toSecondsSinceEpochLocalNaive() - clock.utcSeconds();
    // One hour wider than the largest real offset, which also absorbs the time that passes between
    // the two clock readings.
    EXPECT_LE(std::abs(offset), 15 * 3600);
    EXPECT_GT(local.year, 2000);
}

}  // namespace
}  // namespace eng

// The once-a-day rule on the fake clock: midnight, the new year, the same
// date a year on, a clock set back, unreadable stamps.
#include "engine/services/log.h"
#include "progression/time_utils.h"
#include "tests/progression/progression_test_support.h"

namespace rs::testing {
namespace {

struct Days : Progression {
    StringVariable* stamp = nullptr;
    void SetUp() override {
        asset("StringVariable", "stamp", {{"isPersistent", true}, {"prefsName", "stamp"}});
        finish();
        stamp = &get<StringVariable>("stamp");
    }
    bool dayChanged() { return TimeUtils::IsDayChanged(stamp, tw.clock()); }
};

TEST_F(Days, ANewDayIsALaterCalendarDate) {
    const struct {
        const char* stamp;
        eng::LocalDateTime now;
        bool changed;
    } rows[] = {
        {"2026-03-14 00:00:00", {2026, 3, 14, 23, 59, 59}, false},  // the whole day is the same day
        {"2026-03-14 23:59:59", {2026, 3, 15, 0, 0, 0}, true},      // midnight has passed
        {"2025-12-31 23:59:59", {2026, 1, 1, 0, 0, 1}, true},       // a new year
        {"2025-03-14 12:00:00", {2026, 3, 14, 12, 0, 0}, true},     // the same date a year on
        {"2024-02-29 12:00:00", {2025, 3, 1, 12, 0, 0}, true},      // same day of the year, a leap year apart
        {"2026-03-15 08:00:00", {2026, 3, 14, 12, 0, 0}, false},    // the clock was set back
        {"2027-01-01 00:00:00", {2026, 12, 31, 23, 0, 0}, false},   // back across a new year
        {"", {2026, 1, 1, 0, 0, 0}, true},                          // empty: 1 January 1990
        {"", {1990, 1, 1, 10, 0, 0}, false},
    };
    for (const auto& r : rows) {
        stamp->Value = r.stamp;
        tw.clock().set(r.now);
        EXPECT_EQ(dayChanged(), r.changed) << "stamp '" << r.stamp << "' at " << r.now.toText();
    }
}

TEST_F(Days, AnUnreadableStampCountsAsEmptyAndDoesNotCrash) {
    eng::LogCapture log;
    for (const char* text : {"garbage", "14/03/2026 12:00", "2026-02-30 10:00:00", "2026-03-14T12:00:00"}) {
        stamp->Value = text;
        EXPECT_EQ(TimeUtils::GetDate(stamp), eng::LocalDateTime::epochDefault()) << text;
        EXPECT_TRUE(dayChanged()) << text;
    }
    EXPECT_TRUE(log.contains(eng::LogLevel::Warn, "unreadable"));
    EXPECT_EQ(TimeUtils::GetDate(nullptr), eng::LocalDateTime::epochDefault());
}

TEST_F(Days, SettingTheStampStoresItInTheFixedForm) {
    tw.clock().set({2026, 3, 14, 9, 5, 7});
    TimeUtils::SetDateNow(stamp, tw.clock());
    EXPECT_EQ(stamp->Value, "2026-03-14 09:05:07");
    EXPECT_EQ(TimeUtils::GetDate(stamp), (eng::LocalDateTime{2026, 3, 14, 9, 5, 7}));
    tw.restart();  // written and flushed at once
    EXPECT_EQ(tw.prefs().getString("stamp"), "2026-03-14 09:05:07");
}

// A daily reward taken by the rule "new day: take it and stamp now".
TEST_F(Days, MovingTheClockBackAndForthPaysOncePerDay) {
    int rewards = 0;
    auto check = [&] {
        if (!dayChanged()) return;
        TimeUtils::SetDateNow(stamp, tw.clock());
        ++rewards;
    };
    const eng::LocalDateTime moves[] = {
        {2026, 3, 14, 12, 0, 0},  // first launch: reward 1
        {2026, 3, 20, 12, 0, 0},  // set forward: reward 2, stamp the 20th
        {2026, 3, 14, 13, 0, 0},  // back to the real date: nothing
        {2026, 3, 15, 0, 0, 1},   // real days pass: still before the 20th
        {2026, 3, 20, 23, 0, 0},  // the stamped day itself
        {2026, 3, 21, 0, 0, 0},   // the next day: reward 3
        {2026, 3, 21, 23, 59, 59},
    };
    for (const auto& now : moves) {
        tw.clock().set(now);
        check();
        check();  // a second check the same moment never pays
    }
    EXPECT_EQ(rewards, 3);
}

TEST_F(Days, ATimeZoneChangeMovesTheLocalDate) {
    tw.clock().set({2026, 3, 14, 23, 30, 0});
    TimeUtils::SetDateNow(stamp, tw.clock());
    tw.clock().setUtcOffset(3600);  // same instant, an hour later locally: the 15th
    EXPECT_TRUE(dayChanged());
    tw.clock().setUtcOffset(-3600);
    EXPECT_FALSE(dayChanged());
}

}  // namespace
}  // namespace rs::testing

/*
 * Converts local date-times to and from text and a plain count of seconds, and supplies a system
 * clock and a settable one. Arithmetic goes through the seconds count, which treats local time as
 * if it had no offset or daylight saving changes, so a day is 86400 seconds long. Calendar work
 * needs a valid date, which parse checks before returning one.
 */
#include "engine/services/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace eng {
namespace {

using namespace std::chrono;

constexpr int64_t kSecondsPerDay = 86400;

year_month_day ymdOf(const LocalDateTime& t) {
    return year_month_day{year{t.year}, month{unsigned(t.month)}, day{unsigned(t.day)}};
}

// Floor division, so times before 1970 land on the right day.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The caller ensures that the range lies inside the text; parse does so by its length check. Signs
// and spaces are refused.
bool parseDigits(std::string_view text, size_t pos, size_t count, int& out) {
    out = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

}  // namespace

std::optional<LocalDateTime> LocalDateTime::parse(std::string_view text) {
    if (text.size() != 19) return std::nullopt;
    if (text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':') return std::nullopt;
    LocalDateTime t;
    if (!parseDigits(text, 0, 4, t.year) || !parseDigits(text, 5, 2, t.month) || !parseDigits(text, 8, 2, t.day) ||
        !parseDigits(text, 11, 2, t.hour) || !parseDigits(text, 14, 2, t.minute) || !parseDigits(text, 17, 2, t.second))
        return std::nullopt;
    // Digits alone are not enough: "2023-02-30 10:00:00" has the right shape but is rejected here.
    if (!t.isValid()) return std::nullopt;
    return t;
}

std::string LocalDateTime::toText() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

bool LocalDateTime::isValid() const {
    // Ranges are tested before ymdOf casts month and day to unsigned; ok() then catches days the
    // month lacks.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return false;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return false;
    return ymdOf(*this).ok();
}

int LocalDateTime::dayOfYear() const {
    sys_days date{ymdOf(*this)};
    sys_days jan1{std::chrono::year{year} / January / 1};
    // Counts from 1, so 1 March 2024 gives 60 days after 1 January, plus 1, which is 61.
    return int((date - jan1).count()) + 1;
}

// Sunday is 0 and Saturday is 6.
int LocalDateTime::dayOfWeek() const { return int(weekday{sys_days{ymdOf(*this)}}.c_encoding()); }

int64_t LocalDateTime::toSecondsSinceEpochLocalNaive() const {
    int64_t days = sys_days{ymdOf(*this)}.time_since_epoch().count();
    return days * kSecondsPerDay + int64_t(hour) * 3600 + int64_t(minute) * 60 + second;
}

LocalDateTime LocalDateTime::fromSecondsSinceEpochLocalNaive(int64_t seconds) {
    // For -1 second, days is -1 and rest is 86399, giving 1969-12-31 23:59:59. Truncating division
    // would leave a negative rest.
    int64_t days = floorDiv(seconds, kSecondsPerDay);
    int64_t rest = seconds - days * kSecondsPerDay;
    year_month_day ymd{sys_days{std::chrono::days{days}}};
    LocalDateTime t;
    t.year = int(ymd.year());
    t.month = int(unsigned(ymd.month()));
    t.day = int(unsigned(ymd.day()));
    t.hour = int(rest / 3600);
    t.minute = int(rest / 60 % 60);
    t.second = int(rest % 60);
    return t;
}

double LocalDateTime::secondsUntil(const LocalDateTime& later) const {
    return double(later.toSecondsSinceEpochLocalNaive() - toSecondsSinceEpochLocalNaive());
}

LocalDateTime LocalDateTime::addSeconds(int64_t seconds) const {
    return fromSecondsSinceEpochLocalNaive(toSecondsSinceEpochLocalNaive() + seconds);
}

LocalDateTime SystemClock::nowLocal() const {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    // If the local conversion fails, the UTC time is returned in its place.
    if (!localtime_r(&now, &tm)) return LocalDateTime::fromSecondsSinceEpochLocalNaive(int64_t(now));
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
            tm.tm_sec > 59 ? 59 : tm.tm_sec};  // a leap second would make an invalid date
}

int64_t SystemClock::utcSeconds() const { return int64_t(std::time(nullptr)); }

FakeClock::FakeClock(LocalDateTime local, int64_t utcOffsetSeconds) : offset_(utcOffsetSeconds) { set(local); }

LocalDateTime FakeClock::nowLocal() const { return LocalDateTime::fromSecondsSinceEpochLocalNaive(utc_ + offset_); }

// Stores UTC, and nowLocal adds the offset back. With an offset of 3600, setting 12:00 stores
// 11:00 UTC.
void FakeClock::set(LocalDateTime local) { utc_ = local.toSecondsSinceEpochLocalNaive() - offset_; }

}  // namespace eng

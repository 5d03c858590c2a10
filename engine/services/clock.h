#pragma once
// Calendar date-times and an injectable clock, so every once-a-day rule can be
// tested with a fake time instead of the wall clock.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// A wall-clock reading with no time zone attached. Defaults to epochDefault()
// so a default-built value is always a real date.
struct LocalDateTime {
    int year = 1990, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;

    auto operator<=>(const LocalDateTime&) const = default;

    static LocalDateTime epochDefault() { return {}; }

    // "YYYY-MM-DD HH:MM:SS" exactly (years 0001..9999); anything else,
    // including impossible dates such as Feb 30, gives nullopt.
    static std::optional<LocalDateTime> parse(std::string_view text);
    std::string toText() const;

    bool isValid() const;
    // The methods below expect isValid().
    int dayOfYear() const;  // 1..366
    int dayOfWeek() const;  // 0 = Sunday .. 6 = Saturday

    // Counts seconds as if the reading were UTC. Only differences between two
    // readings are meaningful; DST jumps are ignored.
    int64_t toSecondsSinceEpochLocalNaive() const;
    static LocalDateTime fromSecondsSinceEpochLocalNaive(int64_t seconds);
    double secondsUntil(const LocalDateTime& later) const;
    [[nodiscard]] LocalDateTime addSeconds(int64_t seconds) const;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDateTime nowLocal() const = 0;
    virtual int64_t utcSeconds() const = 0;  // Unix time
};

class SystemClock final : public Clock {
public:
    LocalDateTime nowLocal() const override;
    int64_t utcSeconds() const override;
};

// Holds a UTC instant plus a fixed offset; local time is derived from both.
class FakeClock final : public Clock {
public:
    explicit FakeClock(LocalDateTime local = LocalDateTime::epochDefault(), int64_t utcOffsetSeconds = 0);

    LocalDateTime nowLocal() const override;
    int64_t utcSeconds() const override { return utc_; }

    // Keeps the offset; the UTC instant follows the new local time.
    void set(LocalDateTime local);
    // Keeps the UTC instant and moves local time, as a DST switch or a
    // time-zone change does.
    void setUtcOffset(int64_t seconds) { offset_ = seconds; }
    int64_t utcOffset() const { return offset_; }
    void advance(int64_t seconds) { utc_ += seconds; }

private:
    int64_t utc_ = 0;
    int64_t offset_ = 0;
};

}  // namespace eng

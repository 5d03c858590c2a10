#pragma once
// The local clock of a run: a fixed start that advances with unscaled game
// time, so headless runs give the same once-a-day answers on every machine
// and every day. A window session uses the system clock unless told otherwise.
#include <cmath>
#include <cstdint>

#include "engine/core/time.h"
#include "engine/services/clock.h"

namespace runestorm {

inline constexpr const char* kDefaultHeadlessClock = "2026-01-01 12:00:00";

class RunClock final : public eng::Clock {
public:
    RunClock(eng::LocalDateTime start, const eng::Time& time, int64_t utcOffsetSeconds = 0)
        : start_(start), time_(time), offset_(utcOffsetSeconds) {}
    eng::LocalDateTime nowLocal() const override { return start_.addSeconds(elapsed()); }
    int64_t utcSeconds() const override {
        return start_.toSecondsSinceEpochLocalNaive() - offset_ + elapsed();
    }

private:
    int64_t elapsed() const { return static_cast<int64_t>(std::floor(time_.unscaledTime)); }
    eng::LocalDateTime start_;
    const eng::Time& time_;
    int64_t offset_;
};

}  // namespace runestorm

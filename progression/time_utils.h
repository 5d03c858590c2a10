#pragma once
// The date rule under every once-a-day reward. Stamps are text value assets
// holding a local date-time as "YYYY-MM-DD HH:MM:SS" (one fixed form, so a
// language or region change cannot make them unreadable). An empty stamp,
// and one that does not parse, reads as 1 January 1990.
//
// A new day is a later calendar date than the stamp's, year included: the
// same date a year on is a new day, and a clock set back before the stamp
// is not (the stamp counts as today until the clock passes it again), so
// moving the clock back and forth never pays a daily reward twice.
// The clock is always the injected one.
#include "core/string_variable.h"
#include "engine/services/clock.h"

namespace rs {

struct TimeUtils {
    static eng::LocalDateTime GetDate(const StringVariable* stamp);
    // Writes through the value asset, which stores a persistent stamp at once.
    static void SetDate(const eng::LocalDateTime& date, StringVariable* stamp);
    static void SetDateNow(StringVariable* stamp, const eng::Clock& clock);
    static bool IsDayChanged(const eng::LocalDateTime& date, const eng::Clock& clock);
    static bool IsDayChanged(const StringVariable* stamp, const eng::Clock& clock);
};

}  // namespace rs

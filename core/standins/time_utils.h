#pragma once
// Stand-in for the date utility of the once-a-day rules. Stamps are local
// date-times as "YYYY-MM-DD HH:MM:SS"; an empty or unreadable stamp reads as
// 1 January 1990. A new day is a later calendar date than the stamp's (the
// year counts, and a clock set back does not grant a second day).
#include "core/string_variable.h"
#include "engine/services/clock.h"

namespace rs::standin {

struct TimeUtils {
    static eng::LocalDateTime GetDate(const StringVariable* stamp);
    static void SetDate(const eng::LocalDateTime& date, StringVariable* stamp);
    static void SetDateNow(StringVariable* stamp, const eng::Clock& clock);
    static bool IsDayChanged(const eng::LocalDateTime& date, const eng::Clock& clock);
    static bool IsDayChanged(const StringVariable* stamp, const eng::Clock& clock);
};

}  // namespace rs::standin

namespace rs {
using TimeUtils = standin::TimeUtils;
}

/*
 * Stores local dates as text in string assets and tells whether the calendar day has moved on
 * since. A null, empty or unparsable stamp reads as the epoch default.
 */
#include "core/standins/time_utils.h"

#include <tuple>

namespace rs::standin {

eng::LocalDateTime TimeUtils::GetDate(const StringVariable* stamp) {
    if (!stamp || stamp->Value.empty()) return eng::LocalDateTime::epochDefault();
    return eng::LocalDateTime::parse(stamp->Value).value_or(eng::LocalDateTime::epochDefault());
}

void TimeUtils::SetDate(const eng::LocalDateTime& date, StringVariable* stamp) {
    if (stamp) stamp->SetValue(date.toText());
}

void TimeUtils::SetDateNow(StringVariable* stamp, const eng::Clock& clock) { SetDate(clock.nowLocal(), stamp); }

bool TimeUtils::IsDayChanged(const eng::LocalDateTime& date, const eng::Clock& clock) {
    const eng::LocalDateTime now = clock.nowLocal();
    // Year, month and day compare in that order and the time of day is ignored. A clock set back
    // before the stamp gives false.
    return std::tie(now.year, now.month, now.day) > std::tie(date.year, date.month, date.day);
}

bool TimeUtils::IsDayChanged(const StringVariable* stamp, const eng::Clock& clock) {
    return IsDayChanged(GetDate(stamp), clock);
}

}  // namespace rs::standin

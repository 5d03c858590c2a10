/*
 * Converts between text stamps and dates and compares calendar days. The stamp form of
 * IsDayChanged goes through GetDate, so a null, empty or garbled stamp becomes the default date
 * and compares like any other old date.
 */
#include "progression/time_utils.h"

#include <tuple>

#include "engine/services/log.h"

namespace rs {

eng::LocalDateTime TimeUtils::GetDate(const StringVariable* stamp) {
    if (!stamp || stamp->Value.empty()) return eng::LocalDateTime::epochDefault();
    if (auto date = eng::LocalDateTime::parse(stamp->Value)) return *date;
    eng::Log::warn("Date stamp '" + stamp->name() + "' is unreadable ('" + stamp->Value + "'); read as empty");
    return eng::LocalDateTime::epochDefault();
}

void TimeUtils::SetDate(const eng::LocalDateTime& date, StringVariable* stamp) {
    if (stamp) stamp->SetValue(date.toText());
}

void TimeUtils::SetDateNow(StringVariable* stamp, const eng::Clock& clock) { SetDate(clock.nowLocal(), stamp); }

bool TimeUtils::IsDayChanged(const eng::LocalDateTime& date, const eng::Clock& clock) {
    const eng::LocalDateTime now = clock.nowLocal();
    // The order year, month, day decides the result: 2025-01-01 is later than 2024-12-31 by its
    // year alone. Hours are left out, so 00:01 follows 23:59 as a new day.
    return std::tie(now.year, now.month, now.day) > std::tie(date.year, date.month, date.day);
}

bool TimeUtils::IsDayChanged(const StringVariable* stamp, const eng::Clock& clock) {
    return IsDayChanged(GetDate(stamp), clock);
}

}  // namespace rs

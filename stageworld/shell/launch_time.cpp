/*
 * Reads a server time stamp and works out the daily launch streak from two such times.
 */
#include "stageworld/shell/launch_time.h"

#include <charconv>

namespace sw {

std::optional<uint32_t> parseTimeStamp(std::string_view body) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!body.empty() && space(body.front())) body.remove_prefix(1);
    while (!body.empty() && space(body.back())) body.remove_suffix(1);
    if (body.empty()) return std::nullopt;
    uint32_t v = 0;
    auto r = std::from_chars(body.data(), body.data() + body.size(), v);
    // Rejects trailing text such as "12ab" and values above 4294967295, which from_chars reports
    // as out of range.
    if (r.ec != std::errc() || r.ptr != body.data() + body.size()) return std::nullopt;
    return v;
}

uint32_t nextConsecutiveDays(uint32_t streak, uint32_t last, uint32_t now) {
    constexpr uint32_t kDay = 86400;
    if (last == 0) return 1;  // the first launch starts a streak
    // Calendar days count, not elapsed hours: 86399 and 86400 are one second apart but on
    // successive days.
    const uint32_t lastDay = last / kDay, today = now / kDay;
    if (today == lastDay + 1) return streak + 1;
    if (today > lastDay + 1) return 1;
    return streak;  // the same day, or a clock that went back
}

}  // namespace sw

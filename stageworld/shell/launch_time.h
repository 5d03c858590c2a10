#pragma once
// The launch-time rules: the time-stamp endpoint's answer and the streak of
// days with a launch, counted in whole UTC days.
#include <cstdint>
#include <optional>
#include <string_view>

namespace sw {

// The body of a time-stamp answer: decimal seconds since 1970-01-01 UTC,
// surrounding white space allowed; anything else is no answer.
std::optional<uint32_t> parseTimeStamp(std::string_view body);

// The streak after a launch at `now` when the last one was at `last` (0: none).
uint32_t nextConsecutiveDays(uint32_t streak, uint32_t last, uint32_t now);

}  // namespace sw

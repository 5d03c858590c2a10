// Text values a launch reads back from the store: date stamps and the
// active missions' list. Any text reads as a date or as none, and any list
// restores missions or is dropped for a new draw.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/services/clock.h"
#include "engine/services/log.h"
#include "engine/services/prefs.h"
#include "progression/daily_mission_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        eng::Log::setSink({});
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (auto date = eng::LocalDateTime::parse(text)) {
        // What is read is what would be written back.
        if (!eng::LocalDateTime::parse(date->toText())) __builtin_trap();
    }
    eng::Prefs prefs(nullptr);
    prefs.setString(rs::DailyMissionData::kActiveMissionsKey, text);
    rs::DailyMissionData missions;
    missions.setPrefs(&prefs);
    missions.Load();
    return 0;
}

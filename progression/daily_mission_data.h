#pragma once
// Today's daily missions: three pools of missions authored by design, the
// active set drawn from them once a day, and its storage. The active set is
// stored by mission asset name under "activeMissions" (a JSON array) and
// restored when the player data loads.
#include <string>
#include <vector>

#include "progression/dailies/daily_mission.h"
#include "core/string_variable.h"

namespace eng {
class Prefs;
class Random;
}  // namespace eng

namespace rs {

class DailyMissionData {
public:
    static constexpr const char* kActiveMissionsKey = "activeMissions";

    std::vector<DailyMission*> activeMissions;
    std::vector<DailyMission*> missionsPool1;
    std::vector<DailyMission*> missionsPool2;
    std::vector<DailyMission*> missionsPool3;
    StringVariable* lastDailyMissionResetTime = nullptr;  // stamp of the last draw

    // Writes the active missions' names and flushes.
    void Save();
    // Restores the stored set in stored order and activates it. A name that
    // no pool holds any more (or an unreadable entry) throws the set away and
    // empties the draw stamp, so the next daily check draws a fresh set: the
    // draw needs the world's random stream, which loading does not have.
    void Load();
    // Pool 1, then 2, then 3.
    std::vector<DailyMission*> GetAllMissions() const;

    // The daily draw: clear, one mission from each pool, reset them,
    // activate them, save.
    void Reset(eng::Random& random);
    // Resets and deactivates the active missions, then empties the set.
    void Clear();
    void ActiveAll();
    bool IsAnyReadyToClaim() const;

    void setPrefs(eng::Prefs* prefs) { prefs_ = prefs; }

private:
    void discardStoredSet(const std::string& why);

    eng::Prefs* prefs_ = nullptr;
};

}  // namespace rs

/*
 * Draws, stores and restores a set of missions held as pointers into three pools. Reset builds a
 * new set and saves its names, and Load turns those names back into pointers, so the pools and the
 * preference store must be set before Load runs. A stored set that does not fully resolve goes
 * through discardStoredSet, which leaves the set empty until a later Reset.
 */
#include "progression/daily_mission_data.h"

#include "engine/services/json.h"
#include "engine/services/log.h"
#include "engine/services/prefs.h"
#include "engine/services/random.h"

namespace rs {

std::vector<DailyMission*> DailyMissionData::GetAllMissions() const {
    std::vector<DailyMission*> all;
    for (const auto* pool : {&missionsPool1, &missionsPool2, &missionsPool3})
        all.insert(all.end(), pool->begin(), pool->end());
    return all;
}

void DailyMissionData::Save() {
    if (!prefs_) {
        eng::Log::error("Daily missions cannot save: no preference store");
        return;
    }
    eng::Json names = eng::Json::array();
    for (const DailyMission* m : activeMissions)
        if (m) names.push_back(m->name());
    prefs_->setString(kActiveMissionsKey, names.dump());
    prefs_->flush();
}

void DailyMissionData::Load() {
    if (!prefs_ || !prefs_->has(kActiveMissionsKey)) return;
    // Loading twice must not stack a second copy of the set.
    for (DailyMission* m : activeMissions)
        if (m) m->Deactivate();
    // ResetMission is not called here as it is in Clear, so a restore does not reset the missions.
    activeMissions.clear();

    const std::string text = prefs_->getString(kActiveMissionsKey);
    // With exceptions off, malformed text yields a discarded value, which fails the array test.
    const eng::Json names = eng::Json::parse(text, nullptr, false);
    if (!names.is_array()) return discardStoredSet("unreadable '" + text + "'");
    const std::vector<DailyMission*> all = GetAllMissions();
    for (const eng::Json& entry : names) {
        if (!entry.is_string()) return discardStoredSet("unreadable '" + text + "'");
        const std::string& name = entry.get_ref<const std::string&>();
        DailyMission* found = nullptr;
        for (DailyMission* m : all)
            if (m && m->name() == name) {
                found = m;
                break;
            }
        // Names matched before this one are already in activeMissions; the discard resets and
        // removes them too.
        if (!found) return discardStoredSet("no mission '" + name + "' in the pools");
        activeMissions.push_back(found);
    }
    // Activation waits until the whole list has resolved.
    ActiveAll();
}

void DailyMissionData::discardStoredSet(const std::string& why) {
    eng::Log::warn("Daily missions: stored set dropped (" + why + "); a new set is drawn");
    // The stored text stays in the prefs until the next Save overwrites it.
    Clear();
    if (lastDailyMissionResetTime) lastDailyMissionResetTime->SetValue("");
}

void DailyMissionData::Reset(eng::Random& random) {
    Clear();
    for (const auto* pool : {&missionsPool1, &missionsPool2, &missionsPool3}) {
        // An empty pool adds no mission, so the set can be smaller than three.
        if (pool->empty()) continue;
        // Needs range to exclude its upper bound: a pool of 4 must give 0 to 3.
        activeMissions.push_back((*pool)[static_cast<size_t>(random.range(0, static_cast<int>(pool->size())))]);
    }
    for (DailyMission* m : activeMissions) m->ResetMission();
    ActiveAll();
    Save();
}

void DailyMissionData::Clear() {
    for (DailyMission* m : activeMissions) {
        if (!m) continue;
        m->ResetMission();
        m->Deactivate();
    }
    activeMissions.clear();
}

void DailyMissionData::ActiveAll() {
    for (DailyMission* m : activeMissions)
        if (m) m->Activate();
}

bool DailyMissionData::IsAnyReadyToClaim() const {
    for (const DailyMission* m : activeMissions)
        if (m && m->IsCompleted() && !m->isRewardClaimed) return true;
    return false;
}

}  // namespace rs

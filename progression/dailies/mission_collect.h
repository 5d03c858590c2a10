#pragma once
// Collecting a daily mission's reward: once, only when completed, paid and
// marked claimed in one transaction.
#include "progression/dailies/currency_events.h"
#include "progression/dailies/daily_mission.h"

namespace eng {
class Prefs;
}

namespace rs {

// What collecting pays now (0 while it cannot be collected).
int MissionGift(const DailyMission& mission, float coinValue);
bool CanCollectMission(const DailyMission& mission);
// Pays the reward and claims; the amount paid, 0 when nothing was due.
int CollectMission(DailyMission& mission, float coinValue, const CurrencyEvents& pay, eng::Prefs* prefs);

}  // namespace rs

/*
 * Decides whether a completed, unclaimed mission can pay, works out the amount, pays it through
 * the currency events and marks the claim.
 */
#include "progression/dailies/mission_collect.h"

#include "engine/services/prefs.h"

namespace rs {

bool CanCollectMission(const DailyMission& mission) { return mission.IsCompleted() && !mission.isRewardClaimed; }

int MissionGift(const DailyMission& mission, float coinValue) {
    return mission.reward ? mission.reward->GetAmount(coinValue) : 0;
}

int CollectMission(DailyMission& mission, float coinValue, const CurrencyEvents& pay, eng::Prefs* prefs) {
    if (!CanCollectMission(mission) || !mission.reward) return 0;
    const int amount = MissionGift(mission, coinValue);
    eng::PrefsTransaction collect(prefs);
    // The claim follows a successful payment: a refused currency returns here with the mission
    // still collectable.
    if (!pay.Pay(mission.reward->currencyType, amount)) return 0;
    mission.ClaimReward();
    collect.commit();
    return amount;
}

}  // namespace rs

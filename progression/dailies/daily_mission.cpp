/*
 * Counts raises of a game event into a stored variable and keeps a separate claimed flag in the
 * preferences. Activation subscribes to the event, each raise adds one, and the getters derive
 * progress and completion from the counter. Loading restores the claimed flag; claiming and
 * resetting write it back at once.
 */
#include "progression/dailies/daily_mission.h"

#include <algorithm>

#include "core/asset_refs.h"
#include "engine/services/data_check.h"
#include "engine/services/log.h"
#include "engine/services/prefs.h"

namespace rs {

void DailyMission::Activate() {
    // A second subscription would count each raise twice.
    if (active_) return;
    active_ = true;
    // Missions live as long as the event assets, so a raw pointer is safe here.
    if (countedEvent) subscription_ = countedEvent->RegisterAction([this] { IncrementCounter(); });
}

void DailyMission::Deactivate() {
    if (!active_) return;
    active_ = false;
    if (countedEvent && subscription_) countedEvent->UnregisterAction(subscription_);
    // Zero means no subscription, so a later Deactivate has nothing to unregister.
    subscription_ = 0;
}

void DailyMission::IncrementCounter() {
    if (counterVariable) counterVariable->ApplyChange(1);
}

void DailyMission::ResetMission() {
    if (counterVariable) counterVariable->SetValue(counterVariable->DefaultValue);
    isRewardClaimed = false;
    Save();
}

void DailyMission::Save() {
    if (!prefs_) return;
    prefs_->setInt(claimedKey(), isRewardClaimed ? 1 : 0);
    prefs_->flush();
}

// Without preferences, or without a stored value, the mission counts as unclaimed.
void DailyMission::Load() { isRewardClaimed = prefs_ && prefs_->getInt(claimedKey(), 0) == 1; }

void DailyMission::ClaimReward() {
    isRewardClaimed = true;
    Save();
}

// The stored counter may run past the target: 7 raises against a target of 5 read as 5.
int DailyMission::GetCurrentCounter() const { return std::min(rawCounter(), counterRequired); }

bool DailyMission::IsCompleted() const { return GetCurrentCounter() >= counterRequired; }

float DailyMission::GetProgress() const {
    if (counterRequired <= 0) return 1.0f;
    return std::clamp(float(GetCurrentCounter()) / float(counterRequired), 0.0f, 1.0f);
}

void DailyMission::read(const eng::Json& fields, eng::AssetDb& db) {
    const eng::DataReader in(fields);
    title = in.text("title", "");
    // The minimum of 1 keeps a loaded mission from being complete before anything is counted.
    counterRequired = in.get<int>("counterRequired", 1, 1, Reward::kMaxAmount);
    reward = readAssetRef<Reward>(fields, "reward", db, name());
    countedEvent = readAssetRef<GameEvent>(fields, "countedEvent", db, name());
    counterVariable = readAssetRef<IntVariable>(fields, "counterVariable", db, name());
}

void DailyMission::onLoad(eng::AssetContext& ctx) {
    prefs_ = ctx.prefs;
    Load();
}

}  // namespace rs

#pragma once
// One daily mission: while active it counts raises of one game event in its
// own stored counter, up to a target, and pays its reward once when claimed.
// The claim is stored under the mission's name + "claimed" (0 or 1).
#include <string>

#include "core/game_event.h"
#include "core/int_variable.h"
#include "engine/assets/asset.h"
#include "progression/dailies/reward.h"

namespace eng {
class Prefs;
}

namespace rs {

class DailyMission : public eng::Asset {
public:
    static constexpr const char* kClaimedSuffix = "claimed";

    std::string title;
    int counterRequired = 1;
    Reward* reward = nullptr;
    GameEvent* countedEvent = nullptr;
    IntVariable* counterVariable = nullptr;  // its default is the reset value
    bool isRewardClaimed = false;

    void Activate();
    void Deactivate();
    bool active() const { return active_; }

    void IncrementCounter();
    void ResetMission();
    void Save();
    void Load();
    void ClaimReward();

    int rawCounter() const { return counterVariable ? counterVariable->Value : 0; }
    int GetCurrentCounter() const;
    int GetMaxCounter() const { return counterRequired; }
    bool IsCompleted() const;
    float GetProgress() const;
    std::string claimedKey() const { return name() + kClaimedSuffix; }

    void read(const eng::Json& fields, eng::AssetDb& db) override;
    void onLoad(eng::AssetContext& ctx) override;

private:
    eng::Prefs* prefs_ = nullptr;
    GameEvent::ActionId subscription_ = 0;
    bool active_ = false;
};

}  // namespace rs

#pragma once
// The timers that pay the player between runs, all read from the injected
// clock every frame: the idle-earnings pot (fills over real time up to a cap
// its upgrade raises), the energy refill (a point per period, open or closed,
// up to a limit), the daily free magnet, the daily gem bonus and the login
// calendar's day.
//
// A clock set back never pays: day rules need a later date than their stamp,
// elapsed times before a stamp count as zero, and the pot's stamp never moves
// back, so a collect made at an earlier clock cannot be filled again by the
// difference.
#include <string>

#include "core/bool_variable.h"
#include "core/game_event.h"
#include "core/int_variable.h"
#include "core/string_variable.h"
#include "core/typed_events.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/services/clock.h"

namespace rs {

class AppData;
class UpgradeData;

class GiftsManager : public eng::ComponentT<GiftsManager> {
public:
    static constexpr const char* kEarningsStampKey = "lastEarningsCollectTime";
    static constexpr float kGemBonusDelay = 0.5f;  // scaled seconds

    static inline eng::Ref<GiftsManager> instance;

    float minutesToFillDailyEarnings = 2;
    AppData* app = nullptr;
    UpgradeData* maxDailyEarningsUpgrade = nullptr;
    IntVariable* maxDailyEarnings = nullptr;
    IntVariable* dailyEarnings = nullptr;
    GameEvent* calendarOfferAvailable = nullptr;
    IntEvent* updateSecondsToEnergyLeft = nullptr;
    GameEvent* spawnDailyDiamondsEvent = nullptr;

    eng::LocalDateTime lastEarningsCollectTime;
    eng::LocalDateTime lastDailyRewardCollectTime;
    eng::LocalDateTime lastEnergyRewardTime;
    int lastSecondsUpdateEvent = 0;

    // The pot was collected (its coins are paid by the caller, in the same
    // transaction): the stamp moves to now and the pot empties.
    void CollectEarnings();
    // The calendar's gift was taken.
    void OnCalendardCollected();

    void UpdateMaxDailyEarnings();
    void UpdateDailyEarnings(bool force);
    void UpdateEnergyReward();
    void UpdateFreeMagnet();
    void UpdateDailyGemBonus();
    void UpdateDailyReward();

    int pot() const { return dailyEarnings ? dailyEarnings->Value : 0; }
    int cap() const { return maxDailyEarnings ? maxDailyEarnings->Value : 0; }
    int secondsToNextEnergy() const { return lastSecondsUpdateEvent; }
    bool gemBonusPending() const { return gemBonusDelay_ >= 0; }

    void onStart() override;
    void onUpdate() override;

private:
    const eng::Clock* clock() const;
    eng::LocalDateTime now() const;
    void readStamps();
    eng::LocalDateTime readEarningsStamp();

    bool started_ = false;
    eng::LocalDateTime latestSeen_;  // the latest clock reading this session
    int capLevelSeen_ = -1;
    float gemBonusDelay_ = -1;  // counting down to the gem bonus; below 0: none due
};

}  // namespace rs

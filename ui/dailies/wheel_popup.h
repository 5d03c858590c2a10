#pragma once
// The wheel of fortune: eight slices lit one after another with slowing
// steps until the wheel stops on its prize, then the prize with a plain and
// a video collect button. Opened from the reward screen once four runs have
// filled the gauge; collecting pays the prize with the run's coins and
// empties the gauge, in one store.
#include <array>
#include <functional>

#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "progression/dailies/wheel_of_fortune.h"
#include "sdk/ads/reward_keys.h"
#include "ui/popup_script.h"

namespace rs {

class CustomButton;

class WheelTileReward : public eng::ComponentT<WheelTileReward> {
public:
    eng::Ref<eng::SceneObject> giftType_gem, giftType_gold, giftType_energy, tileOn, tileWinner;
    eng::Ref<eng::ui::Text> text_reward;

    void Init(const WheelRewards& reward);
    void SetOn();
    void SetOff();
    void SetWinner();
    bool lit() const;

    void remapReferences(const eng::CloneMap& map) override;
};

class WheelOfFortunePopup : public eng::ComponentT<WheelOfFortunePopup, PopupScript> {
public:
    static constexpr int kVideoKey = RewardKey::Wheel;
    static constexpr float kPrizeToVideoButton = 1.1f;
    static constexpr float kVideoToPlainButton = 1.2f;
    // The popup a wheel video's reward goes to.
    static inline eng::Ref<WheelOfFortunePopup> instance1;

    int whereWheelLanded = 0;
    bool doubledWheel = false;
    eng::Ref<eng::ui::Text> text_rewardCoinWheelOfFortune, text_rewardGemWheelOfFortune,
        text_rewardEnergyWheelOfFortune;
    eng::Ref<CustomButton> btn_collectMoreWheel, btn_collectWheel, btn_spinWheel;
    eng::Ref<eng::SceneObject> glow_collectMoreWheel, rewardWheelObject_coin, rewardWheelObject_gem,
        rewardWheelObject_energy;
    std::array<eng::Ref<WheelTileReward>, WheelRewards::kSlices> tiles;
    bool gotReward = false;
    bool spinning = false;
    int multiplierCollect = 1;
    float timeBetweenJumps = 0;
    // After the prize was paid: the reward screen takes the player back to the menu.
    std::function<void()> onPaid;

    // What the last spin drew and paid (the report's).
    int spins = 0;
    int lastPrize = -1;
    std::vector<WheelPayment> lastPayments;

    void Init() override;
    void OnSpinClicked();
    void OnCollectWheel() { DoCollect(1); }
    void OnCollectADWheel();
    void DoCollect(int multiplier);

    void onEnable() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    eng::Task spin();
    eng::Task prize();
    eng::Task pay(std::vector<WheelPayment> payments);
    void step();
    const WheelRewards* prizeSlice() const;

    eng::RoutineHandle reference_;
};

}  // namespace rs

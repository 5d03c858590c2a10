#pragma once
// The hero panel under the hero carousel: name, power, level, value and the
// price of the next level, with a buy button that repeats while held. Three
// faces: locked until the hero's unlock level has been passed, the video
// offer for a video hero not yet watched, and the normal panel.
//
// The menu wires the panel: `appData` (the player's level, coins and video
// keys), the interface's tutorial events, `isMenuState` (refreshes only run
// in the menu) and the buy sound. The panel refreshes itself when the coins change and
// after a purchase; the carousel calls UpdateMenu and SetSourceData when the
// shown hero changes.
#include <functional>

#include "core/assets.h"
#include "core/game_event.h"
#include "core/object_events.h"
#include "core/typed_events.h"
#include "ui/custom_button.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "progression/uncopied.h"
#include "progression/upgrade_data.h"

namespace rs {

class AppData;

class BottomMenu : public eng::ComponentT<BottomMenu> {
public:
    static constexpr const char* kLevelPrefix = "LVL ";
    static constexpr const char* kValuePrefix = "伤害 ";
    static constexpr int kCoinIcon = 0;
    static constexpr float kBuyEnabledAlpha = 1.0f;
    static constexpr float kBuyDisabledAlpha = 0.8f;
    static constexpr int kTutorialUpToLevel = 2;  // the buy tutorial shows while the upgrade is this low
    // Buy feedback on the value text, real time.
    static constexpr float kShakeSeconds = 0.6f;
    static constexpr float kShakeStrength = 20;
    static constexpr int kShakeVibrato = 60;
    static constexpr float kShakeRandomness = 90;
    static constexpr float kPunchScale = 1.25f;
    static constexpr float kPunchInSeconds = 0.01f;
    static constexpr float kPunchHoldSeconds = 0.2f;
    static constexpr float kPunchOutSeconds = 0.23f;

    UpgradeData* data1 = nullptr;  // the upgrade shown: the hero's fullUpgrade
    eng::Ref<eng::ui::Text> nameText1;
    eng::Ref<eng::ui::Text> subnameText1;
    eng::Ref<eng::ui::Text> lvlText1;
    eng::Ref<eng::ui::Text> valueText1;
    eng::Ref<eng::ui::Text> priceText1;
    eng::Ref<CustomButton> btn_buy1;
    UpgradeEvent* onUIUpgradeRequest = nullptr;
    eng::Ref<eng::ParticleSystem> eventFXUpgrade;  // played on purchase
    eng::Ref<eng::SceneObject> buyButtonUpgradeIndicator1;
    eng::Ref<eng::SceneObject> hitboxesForDisabledButtons;  // catch taps on a disabled buy button
    eng::Ref<eng::ui::Text> lockedLevelText;
    eng::Ref<eng::SceneObject> normalMenu;
    eng::Ref<eng::SceneObject> lockedMenu;
    eng::Ref<eng::SceneObject> adMenu;
    eng::Ref<eng::ui::Text> nameText_ad;
    eng::Ref<eng::ui::Text> subName_ad;
    const Assets::Characters* character = nullptr;  // the hero shown

    AppData* appData = nullptr;
    GameEvent* hideTutorialEvent = nullptr;  // the interface's HideTutorialEvent
    GameEvent* showTutorialEvent = nullptr;  // the interface's ShowTutorialEvent
    std::function<bool()> isMenuState;       // unset: always in the menu
    std::function<void()> playUpgradeSound;  // the interface sounds' upgrade-button sound
    // The shown upgrade follows the player's level; off when that level is a
    // harness setting for one session (automation's --level), not progress.
    bool upgradeFollowsLevel = true;

    void UpdateMenu(const Assets::Characters* c) { character = c; }
    void SetSourceData(UpgradeData* upgrade);
    void UpdateTexts();
    // The buy button's click.
    void Upgrade1();
    void CutRepeatBuyOnDisable();

    void onCreate() override;
    void onDisable() override { CutRepeatBuyOnDisable(); }
    void onDestroy() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    int playerLevel() const;
    int coins() const;
    void writeLevelLine();
    void writeValueLine();
    void setBuyButton(bool shown, bool interactable, float alpha);
    void raise(GameEvent* e) const {
        if (e) e->Raise();
    }
    void playBuyFeedback();

    Uncopied<IntEvent*> subscribedCoins_;
    Uncopied<IntEvent::ActionId> coinsSubscription_;
};

}  // namespace rs

#pragma once
// The game's placement controller: menus, popups, the shop and the trade
// buttons ask it for banners, interstitials and rewarded videos. A rewarded
// video asked for with a reward key (reward_keys.h) stores the key under
// "RewardKey" once the video was watched to the end and pays what the key
// stands for; a video that fails or is not ready pays nothing and calls
// nothing.
//
//   admanager* ads = admanager::instance.get();
//   ads->ShowRewardedVideAdGeneric(RewardKey::EndOfLevel, [] { /* after the reward */ });
//   ads->ShowVideAd("", onWatched, nullptr);   // hero unlock: no key
//
// Rewards that belong to a screen reach it through `targets`: the screen
// sets its entry while it is open and clears it when it closes (one popup is
// open at a time). Energy and gems go through the game events.
#include <functional>
#include <string>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "sdk/ads/shop_gem_data.h"
#include "sdk/sdk_types.h"

namespace eng {
class AssetDb;
class Prefs;
}  // namespace eng

namespace rs {

class IntEvent;
class GameEvent;

struct RewardTargets {
    // The open popup (keys 1, 3, 4, 6): collect with (double gift, multiplier).
    std::function<void(bool doubleGift, int multiplier)> popupCollect;
    std::function<bool()> popupDoubleGift;  // its doubleGift flag (keys 4 and 6)
    std::function<void()> popupDoneAd;      // key 6: the popup records its advert
    // The wheel popup (key 8): collect with a multiplier.
    std::function<void(int multiplier)> wheelCollect;
    // The end-of-run screen: collect the run's coins times (key 12), revive (key 14).
    std::function<void(int multiplier)> endRunCollect;
    std::function<void()> endRunRevive;
};

class admanager : public eng::ComponentT<admanager> {
public:
    static constexpr const char* removeAds = "RemoveAds";
    static constexpr const char* kRewardKeyPref = "RewardKey";
    static constexpr const char* kGemAdPrefix = "GemAd_";
    static constexpr int kWheelMultiplier = 4;
    static constexpr int kEndOfLevelMultiplier = 4;

    static inline eng::Ref<admanager> instance;
    static const std::array<ShopGemData, 6>& GemDatas() { return kGemDatas; }
    // "GemAd_" + the offer's index: adverts watched towards its next grant.
    static std::string GemAdKey(int index) { return kGemAdPrefix + std::to_string(index); }

    RewardTargets targets;
    IntEvent* addGemFromUIEvent = nullptr;
    IntEvent* addEnergyFromUIEvent = nullptr;
    // Raised after a key's reward was dispatched, with the key.
    eng::Signal<int> onRewardDispatched;

    // Points the currency events (and the automation requests) at the assets of `db`.
    void Bind(const eng::AssetDb& db);

    bool CanShowAds() const { return true; }
    void RemoveAds(bool) {}
    void Initialization() {}
    void ShowBanner();
    void HideBanner();
    void ShowInter();
    void ShowVideAd(const std::string& name, Action success, Action fail);
    void ShowRewardedVideAdGeneric(int key, Action success);
    // Pays the reward of the key stored under "RewardKey", then calls `success`.
    void rewardOfRewardedVideo(Action success);

    void onCreate() override;
    void onDestroy() override;

private:
    eng::Prefs* prefs() const;
    void payGemOffer(const ShopGemData& offer);
    void subscribeRequests(const eng::AssetDb& db);

    std::vector<std::function<void()>> unsubscribers_;
};

}  // namespace rs

/*
 * Passes banner, interstitial and video requests from game code and automation events on to the
 * OrvaneManager singleton, and turns a watched rewarded video into its reward. The reward key
 * travels through the preferences: the video's success callback stores it, and
 * rewardOfRewardedVideo reads it back to choose a screen's entry in `targets`, a currency event or
 * a gem offer. Energy and gem payments raise nothing while the event pointers that Bind fills are
 * null. Callbacks hold a Ref and check it, because they can run after this component is gone.
 */
#include "sdk/ads/admanager.h"

#include "core/game_event.h"
#include "core/typed_events.h"
#include "engine/assets/asset_db.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/singleton.h"
#include "engine/scene/world.h"
#include "engine/services/prefs.h"
#include "sdk/ads/orvane_manager.h"
#include "sdk/ads/reward_keys.h"
#include "sdk/sdk_automation.h"
#include "sdk/sdk_log.h"

namespace rs {
namespace {

OrvaneManager* orvane() {
    OrvaneManager* m = OrvaneManager::Instance.get();
    if (!m) SdkLog::Error("[admanager] no OrvaneManager: advert request dropped");
    return m;
}

// Logs only: the dispatch carries on, so onRewardDispatched and the caller's success still follow.
void missingTarget(int key, const char* screen) {
    SdkLog::Warn("[admanager] reward key " + std::to_string(key) + ": no " + screen + " open to collect");
}

}  // namespace

void admanager::onCreate() {
    // An instance that fails the claim must not make its own object persistent.
    if (!eng::claimSingleton(instance, *this)) return;
    world().dontDestroyOnLoad(sceneObject());
}

void admanager::onDestroy() {
    for (auto& unsubscribe : unsubscribers_) unsubscribe();
    unsubscribers_.clear();
}

void admanager::Bind(const eng::AssetDb& db) {
    addGemFromUIEvent = db.get<IntEvent>("addGemFromUIEvent");
    addEnergyFromUIEvent = db.get<IntEvent>("addEnergyFromUIEvent");
    if (!addGemFromUIEvent || !addEnergyFromUIEvent)
        SdkLog::Error("[admanager] the currency events addGemFromUIEvent / addEnergyFromUIEvent are missing");
    subscribeRequests(db);
}

// The automation's requests (script "event" lines), answered as the menus would ask.
void admanager::subscribeRequests(const eng::AssetDb& db) {
    // Bind may run again; dropping the earlier registrations first keeps one event from starting
    // two requests.
    for (auto& unsubscribe : unsubscribers_) unsubscribe();
    unsubscribers_.clear();
    eng::Ref<admanager> self(this);
    if (IntEvent* e = db.get<IntEvent>(SdkAutomation::kShowRewardedVideo)) {
        auto id = e->RegisterAction([self](const int& key) {
            if (admanager* a = self.get()) a->ShowRewardedVideAdGeneric(key, nullptr);
        });
        // Holds the raw event pointer, so the asset has to live until this runs.
        unsubscribers_.push_back([e, id] { e->UnregisterAction(id); });
    }
    const struct {
        const char* name;
        void (admanager::*call)();
    } plain[] = {{SdkAutomation::kShowInterstitial, &admanager::ShowInter},
                 {SdkAutomation::kShowBanner, &admanager::ShowBanner},
                 {SdkAutomation::kHideBanner, &admanager::HideBanner}};
    for (const auto& p : plain) {
        GameEvent* e = db.get<GameEvent>(p.name);
        if (!e) continue;
        // The callback outlives the local table, so it captures a copy of the member pointer and
        // not the reference p.
        auto call = p.call;
        auto id = e->RegisterAction([self, call] {
            if (admanager* a = self.get()) (a->*call)();
        });
        unsubscribers_.push_back([e, id] { e->UnregisterAction(id); });
    }
}

eng::Prefs* admanager::prefs() const { return world().prefs(); }

void admanager::ShowBanner() {
    if (OrvaneManager* m = orvane()) m->ShowBanner();
}
void admanager::HideBanner() {
    if (OrvaneManager* m = orvane()) m->HideBanner();
}
void admanager::ShowInter() {
    if (OrvaneManager* m = orvane()) m->TryShowInter();
}

void admanager::ShowVideAd(const std::string& name, Action success, Action fail) {
    // `fail` is moved only in the branch that has a manager, so it is still intact for the else.
    if (OrvaneManager* m = orvane()) m->TryShowVideo(name, std::move(success), std::move(fail));
    else invokeIf(fail);
}

void admanager::ShowRewardedVideAdGeneric(int key, Action success) {
    OrvaneManager* m = orvane();
    if (!m) return;
    eng::Ref<admanager> self(this);
    m->TryShowVideo(
        "",
        [self, key, success] {
            // With the component gone, the key is not stored, nothing is paid and success is not
            // called.
            admanager* a = self.get();
            if (!a) return;
            // The key and what it pays are stored together, or not at all.
            eng::PrefsTransaction tx(a->prefs());
            if (eng::Prefs* p = a->prefs()) {
                p->setInt(kRewardKeyPref, key);
                p->flush();
            }
            // Reads the key back from the preferences, so the write above must come first. The
            // null argument holds the caller's success back until the commit.
            a->rewardOfRewardedVideo(nullptr);
            tx.commit();
            invokeIf(success);
        },
        nullptr);
}

void admanager::rewardOfRewardedVideo(Action success) {
    eng::Prefs* p = prefs();
    // Without preferences or a stored key this is 0, which matches no case and no gem offer:
    // nothing is paid, but onRewardDispatched is still raised with 0.
    const int key = p ? p->getInt(kRewardKeyPref, 0) : 0;
    auto popup = [&](bool doubleGift, int multiplier) {
        if (targets.popupCollect) targets.popupCollect(doubleGift, multiplier);
        else missingTarget(key, "popup");
    };
    // A popup without this entry counts as not doubled.
    auto popupDouble = [&] { return targets.popupDoubleGift && targets.popupDoubleGift(); };
    bool logSuccess = false;
    switch (key) {
        case RewardKey::CoinOffer:
            popup(false, 2);
            logSuccess = true;
            break;
        case RewardKey::EnergyOffer:
            popup(false, 1);
            logSuccess = true;
            break;
        case RewardKey::IdleCoins:
            // With the popup's flag set this calls popupCollect(true, 2); the flag and the
            // multiplier are passed separately, and the popup combines them.
            popup(popupDouble(), 2);
            logSuccess = true;
            break;
        case RewardKey::PopupFromCode:
            popup(popupDouble(), 2);
            if (targets.popupDoneAd) targets.popupDoneAd();
            logSuccess = true;
            break;
        case RewardKey::Wheel:
            if (targets.wheelCollect) targets.wheelCollect(kWheelMultiplier);
            else missingTarget(key, "wheel");
            logSuccess = true;
            break;
        case RewardKey::CoinTrade: logSuccess = true; break;  // the caller's success pays
        case RewardKey::EndOfLevel:
            if (targets.endRunCollect) targets.endRunCollect(kEndOfLevelMultiplier);
            else missingTarget(key, "end-of-run screen");
            logSuccess = true;
            break;
        case RewardKey::Revive:
            if (targets.endRunRevive) targets.endRunRevive();
            else missingTarget(key, "end-of-run screen");
            break;
        // The energy tile takes one from its own daily limit in its success
        // callback, as the coin trade does; here only the energy is paid.
        case RewardKey::EnergyTrade:
            if (addEnergyFromUIEvent) addEnergyFromUIEvent->Raise(RewardKey::kEnergyTradeAmount);
            break;
        // Gem offers use their index as the key, so 16 to 21 find a match here. RewardKey::None
        // (-1) finds none and leaves the reward to the caller's success.
        default:
            for (const ShopGemData& offer : kGemDatas)
                if (offer.index == key) payGemOffer(offer);
            break;
    }
    if (logSuccess) SdkLog::Always("Success");
    // Observers hear of the key before the caller's success runs.
    onRewardDispatched(key);
    invokeIf(success);
}

void admanager::payGemOffer(const ShopGemData& offer) {
    eng::Prefs* p = prefs();
    // Without preferences the adverts cannot be counted, so nothing is granted.
    if (!p) return;
    // The counter's restart and the gems it grants hold together.
    eng::PrefsTransaction tx(p);
    const std::string prefKey = GemAdKey(offer.index);
    const int watched = p->getInt(prefKey, 0);
    // Offer 18 needs 3 adverts: the first two store 1 and 2 and return; on the third, 2 + 1 < 3 is
    // false, the counter goes back to 0 and 30 gems are raised. Offer 16 needs one advert and pays
    // at once.
    if (watched + 1 < offer.watchCount) {
        p->setInt(prefKey, watched + 1);
        p->flush();
        // This path returns early and needs its own commit for the new count to be kept.
        tx.commit();
        return;
    }
    p->setInt(prefKey, 0);
    p->flush();
    if (addGemFromUIEvent) addGemFromUIEvent->Raise(offer.count);
    tx.commit();
}

}  // namespace rs

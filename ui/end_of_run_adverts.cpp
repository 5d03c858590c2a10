/*
 * Connects the end-of-run screens and popups to the advert layer in both directions: reward
 * answers from admanager go to UIManager or the current popup, and the interface's requests for
 * videos and interstitials go to admanager.
 */
#include "ui/end_of_run_adverts.h"

#include "sdk/ads/admanager.h"
#include "sdk/ads/reward_keys.h"
#include "ui/popup_script.h"
#include "ui/ui_manager.h"

namespace rs {

// Both classes define these keys, and a mismatch would send a reward to the wrong handler, so it
// stops the build.
static_assert(UIManager::kEndOfLevelVideo == RewardKey::EndOfLevel && UIManager::kReviveVideo == RewardKey::Revive);

void wireEndOfRunAdverts(UIManager& ui, admanager& ads) {
    // The callbacks hold references and look the object up on each call, so they do nothing once
    // it is gone.
    eng::Ref<UIManager> manager(&ui);
    ads.targets.endRunCollect = [manager](int multiplier) {
        if (UIManager* m = manager.get()) m->DoRewardedCollect(multiplier);
    };
    ads.targets.endRunRevive = [manager] {
        if (UIManager* m = manager.get()) m->DoRewardedRevive();
    };
    // A popup's video pays the popup that asked for it.
    ads.targets.popupCollect = [](bool doubleGift, int multiplier) {
        if (PopupScript* p = PopupScript::instance.get()) p->DoCollect(doubleGift, multiplier);
    };
    ads.targets.popupDoubleGift = [] {
        const PopupScript* p = PopupScript::instance.get();
        return p && p->dbGift;
    };
    ads.targets.popupDoneAd = [] {
        if (PopupScript* p = PopupScript::instance.get()) p->doneAd = true;
    };
    eng::Ref<admanager> adverts(&ads);
    // Fills the hook only when it is empty, so one set before this call stays.
    if (!ui.showRewardedVideo)
        ui.showRewardedVideo = [adverts](int key, std::function<void(bool)> done) {
            admanager* a = adverts.get();
            if (!a) return;
            // A negative key means no reward to dispatch, so the caller hears true or false
            // through done.
            if (key < 0) {
                a->ShowVideAd(
                    "", [done] { if (done) done(true); }, [done] { if (done) done(false); });
                return;
            }
            // The dispatch pays by the key; a video that fails pays nothing and calls nothing.
            a->ShowRewardedVideAdGeneric(key, nullptr);
        };
    if (!ui.showInterstitial)
        ui.showInterstitial = [adverts] {
            if (admanager* a = adverts.get()) a->ShowInter();
        };
}

}  // namespace rs

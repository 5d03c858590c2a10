/*
 * Runs a popup's life from opening to payout. Init arms it and fills in the gift, DoCollect pays
 * through the UI library's events and clears canClick so that it pays once per Init, and Hide
 * disarms it. The video collections go through requestVideo, whose callback ends in the same
 * DoCollect, so the canClick and IsActive checks cover both routes. Show and Hide share
 * fadeBackground, which keeps one background fade at a time.
 */
#include "ui/popup_script.h"

#include "core/game_event.h"
#include "core/int_variable.h"
#include "core/typed_events.h"
#include "engine/anim/animator.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/transform_tweens.h"
#include "ui/fades.h"
#include "ui/int_extension.h"
#include "ui/string_extension.h"
#include "ui/ui_library.h"
#include "ui/ui_manager.h"
#include "util/ui_sounds.h"
#include "util/vibration_manager.h"

namespace rs {
namespace {

constexpr const char* kLevelStatus = "LevelStatus";


void setStatus(const eng::Ref<eng::Animator>& a, int status) {
    if (eng::Animator* anim = a.get()) anim->setInt(kLevelStatus, status);
}

// Counts a button as shown only if its parents are active too, so Init must run once the popup
// itself is active.
bool shown(const eng::Ref<eng::Animator>& a) {
    const eng::Animator* anim = a.get();
    return anim && anim->sceneObject().activeInHierarchy();
}

}  // namespace

void PopupScript::onCreate() {
    if (!instance) instance = this;
}

void PopupScript::remapReferences(const eng::CloneMap& map) {
    map.remap(bgWhitePopups);
    map.remap(text_collectAD);
    map.remap(text_collect);
    map.remap(giftText);
    map.remap(btn_collect);
    map.remap(btn_collectAD);
}

void PopupScript::fadeBackground(float to, float seconds, bool hideAfter) {
    eng::ui::Image* bg = bgWhitePopups.get();
    if (!bg) return;
    eng::SceneObject& o = bg->sceneObject();
    // Without this, a hide fade still running could switch the background off after the popup has
    // opened again.
    world().tweens().killTweensOf(o.id());
    if (!hideAfter) o.setActive(true);
    eng::Ref<eng::ui::Image> ref(bg);
    eng::Tween t = fadeTo(*bg, to, seconds).ease(eng::Ease::InCubic);
    if (hideAfter)
        t.onComplete([ref] {
            if (eng::ui::Image* i = ref.get()) i->sceneObject().setActive(false);
        });
}

void PopupScript::Show() {
    UISounds::PlayOpenPopUpSound();
    if (UILibrary* lib = UILibrary::instance.get()) raiseIfSet(lib->DimTutorialEvent);
    fadeBackground(kBackgroundAlpha, kBackgroundInSeconds, false);
}

void PopupScript::Hide() {
    UISounds::PlayClosePopUpSound();
    IsActive = false;
    if (UILibrary* lib = UILibrary::instance.get()) raiseIfSet(lib->UnDimTutorialEvent);
    fadeBackground(0, kBackgroundOutSeconds, true);
    if (onNextHide) {
        // Moved out and cleared before the call, so the callback can set a new onNextHide, or hide
        // this popup again, without being run twice.
        const std::function<void()> then = std::move(onNextHide);
        onNextHide = nullptr;
        then();
    }
}

void PopupScript::Init() {
    IsActive = true;
    canClick = true;
    const bool video = shown(btn_collectAD);
    if (video) setStatus(btn_collectAD, 1);
    if (eng::Animator* plain = btn_collect.get()) {
        eng::SceneObject& o = plain->sceneObject();
        // With a video button in view, the plain button waits one second, in real time, before it
        // appears. A plain button that is already switched off stays off.
        if (video && o.activeSelf()) {
            o.setActive(false);
            eng::Ref<eng::Animator> ref(plain);
            eng::tween::sequence(world().tweens())
                .target(o.id())
                .unscaled()
                .appendInterval(kPlainButtonDelay)
                .appendCallback([ref] {
                    if (eng::Animator* a = ref.get()) {
                        a->sceneObject().setActive(true);
                        a->setInt(kLevelStatus, 0);
                    }
                });
        } else if (!video) {
            o.setActive(true);
            plain->setInt(kLevelStatus, 0);
        }
    }
    // PrepareNumbers must come before the texts, which read giftValue: a gift of 50 shows 50 on
    // the plain button and 200 on the video one.
    if (dataToTakeFrom) PrepareNumbers(dataToTakeFrom->Value);
    const int kind = static_cast<int>(giftType);
    if (eng::ui::Text* t = text_collect.get())
        t->setText(StringExtension::AddIconSuffix(IntExtension::FormatToLetterNotation(giftValue), kind));
    if (eng::ui::Text* t = text_collectAD.get())
        t->setText(StringExtension::AddIconSuffix(IntExtension::FormatToLetterNotation(kVideoMultiplier * giftValue), kind));
    // Last, so a derived popup finds the gift and the buttons ready.
    OnInit();
}

void PopupScript::PrepareNumbers(int value) {
    giftValue = value;
    if (eng::ui::Text* t = giftText.get()) t->setText(IntExtension::FormatToLetterNotation(value));
}

void PopupScript::DoCollect(bool doubleGift, int multiplier) {
    if (!canClick || !IsActive) return;
    // Cleared before any event is raised, so a listener that calls back in cannot collect twice.
    canClick = false;
    UISounds::PlayCollectButtonSound();
    // With doubleGift and a multiplier of 2, a gift of 50 becomes 100 and pays 200, the four times
    // shown on the video button. The reward icons get 100, not the amount paid.
    if (doubleGift) giftValue *= 2;
    const int pay = multiplier * giftValue;
    if (UILibrary* lib = UILibrary::instance.get()) {
        switch (giftType) {
            case CurrencyTypes::Gem:
                if (lib->AddGemFromUIEvent) lib->AddGemFromUIEvent->Raise(pay);
                break;
            case CurrencyTypes::Energy:
                if (lib->AddEnergyFromUIEvent) lib->AddEnergyFromUIEvent->Raise(pay);
                break;
            case CurrencyTypes::Coin:
                if (lib->AddCoinFromUIEvent) lib->AddCoinFromUIEvent->Raise(pay);
                break;
        }
    }
    if (UIManager* ui = UIManager::instance.get()) {
        const eng::Animator* from = doubleGift ? btn_collectAD.get() : btn_collect.get();
        ui->FlyRewardIcons(giftType, from ? &from->sceneObject() : &sceneObject(), giftValue);
    }
    raiseIfSet(onCollectEvent);
    VibrationManager::Vibrate(vibrations::kRewardCollected.force, vibrations::kRewardCollected.multiplier);
    // The reverse of what Init sets: there the video button gets 1 and the plain one 0.
    setStatus(btn_collect, 1);
    setStatus(btn_collectAD, 0);
}

void PopupScript::requestVideo(int rewardKey, bool doubleGift, int multiplier, bool recordsAd) {
    instance = this;
    UIManager* ui = UIManager::instance.get();
    if (!ui || !ui->showRewardedVideo) return;
    // The popup may be gone when the video ends, and a popup hidden in the meantime pays nothing,
    // as DoCollect checks IsActive.
    eng::Ref<PopupScript> self(this);
    ui->showRewardedVideo(rewardKey, [self, doubleGift, multiplier, recordsAd](bool watched) {
        PopupScript* p = self.get();
        if (!p || !watched) return;
        p->DoCollect(doubleGift, multiplier);
        if (recordsAd) p->doneAd = true;
    });
}

bool PopupScript::CollectFromCode(bool doubleGift) {
    if (!doubleGift) {
        DoCollect(false, 1);
        return true;
    }
    dbGift = true;
    doneAd = false;  // this request's own video decides
    requestVideo(kFromCodeKey, true, 2, true);
    // True only if the callback of a watched video has already run inside requestVideo; a later
    // one sets doneAd after this answer.
    return doneAd;
}

void PopupScript::CollectFromUI_coinOffer(bool) { requestVideo(kCoinOfferKey, false, 2, false); }

void PopupScript::CollectFromUI_energyOffer(bool) { requestVideo(kEnergyOfferKey, false, 1, false); }

void PopupScript::CollectFromUI_coingGatherOffer(bool doubleGift) {
    if (!doubleGift) {
        DoCollect(false, 1);
        return;
    }
    dbGift = true;
    requestVideo(kGatherOfferKey, true, 2, false);
}

}  // namespace rs

// UIManager: the end of a run. A won level goes to the reward screen; a death
// to the tryout offer or the revive screen, and from there back into the run
// or to the same reward screen; leaving the reward screen hides it all and
// ends in the menu or in the next run.
//
// One end-of-run sequence runs at a time (currentMenuSequenceReference).
// Waits are on scaled time, so a stopped game (the back key, a video) holds
// them; the screens' own fades are on real time.
#include <algorithm>

#include "core/app.h"
#include "core/config.h"
#include "core/float_variable.h"
#include "core/game_event.h"
#include "core/int_variable.h"
#include "core/saturate.h"
#include "core/typed_events.h"
#include "engine/anim/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "engine/services/prefs.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/image.h"
#include "progression/app_data.h"
#include "progression/shown.h"
#include "ui/fades.h"
#include "ui/int_extension.h"
#include "ui/new_hero_popup.h"
#include "ui/popup_tryout.h"
#include "ui/revive_button_icon_manage.h"
#include "ui/string_extension.h"
#include "ui/ui_library.h"
#include "ui/ui_manager.h"
#include "util/ui_sounds.h"

namespace rs {
namespace {

// Most elements here read 3 as shown and 0 as hidden, but the reward panel has its own scale on
// which 0 is shown and 1 is leaving. Passing kHidden to rewardStageAnimation would therefore show
// it.
constexpr int kShown = 3;  // "LevelStatus" of an end-of-run element on screen
constexpr int kHidden = 0;
constexpr int kRewardShown = 0;  // the reward panel's own values
constexpr int kRewardHiding = 1;
// These two add to the banner's menu and game values, 0 and 1. The 3 is the same number as kShown
// but is read by a different animator.
constexpr int kBannerLevelUp = 3;
constexpr int kBannerLeaving = 4;
constexpr float kWhiteOverlayAlpha = 0.6f;
constexpr float kTryoutDelay = 2;
constexpr float kNoReviveDelay = 2;
constexpr int kReviveSeconds = 4;
constexpr float kReviveStep = 0.9f;
constexpr int kCollectIcons = 25;
constexpr int kVideoCollectIcons = 100;
constexpr float kWheelIdleSeconds = 0.5f;
constexpr float kGaugeSeconds = 0.3f;
// Used both for the amount printed on the video button and for the amount paid, so the two agree.
constexpr int kVideoMultiplier = 4;
constexpr const char* kWonTitle = "VICTORY!";
constexpr const char* kLostTitle = "DEFEATED";
constexpr const char* kNextLevelCaption = "NEXT";
constexpr const char* kRetryCaption = "RETRY";

void writeText(const eng::Ref<eng::ui::Text>& t, const std::string& text) {
    if (eng::ui::Text* label = t.get()) label->setText(text);
}

std::string coinText(int amount) {
    return StringExtension::AddIconSuffix(IntExtension::FormatToLetterNotation(amount), CurrencyTypes::Coin);
}

}  // namespace

// Use this to bring an element in together with its object. To let one leave with its animation,
// set the status alone, wait, and only then switch the object off, as lossHidingSequence does.
void UIManager::showElement(const eng::Ref<eng::Animator>& element, bool on, int status) {
    eng::Animator* a = element.get();
    if (!a) return;
    // Shown first: re-enabling an animator resets it, and the new value must outlive that.
    if (on) a->sceneObject().setActive(true);
    a->setInt(kLevelStatus, status);
    if (!on) a->sceneObject().setActive(false);
}

void UIManager::fadeWhiteOverlay(float to) {
    eng::ui::Image* overlay = WhiteOverlayUI.get();
    if (!overlay) return;
    // A fade still running towards another alpha would fight the new one. The kill is by object
    // id, so it stops whatever other tweens run under that id too.
    world().tweens().killTweensOf(overlay->sceneObject().id());
    fadeTo(*overlay, to, kWhiteOverlayOutSeconds);
}

void UIManager::askInterstitial() {
    if (showInterstitial) showInterstitial();
}

// A sequence may start the next one before its own first wait (the
// synchronous part of a routine); the handle kept is the newest.
void UIManager::startMenuSequence(eng::Task task) {
    // Example: a loss without coins runs rewardSequence to its end inside startRoutine, and that
    // starts hidingSequence. The inner call raises the generation from, say, 5 to 6 and stores its
    // handle. Back in the outer call mine is still 5, so the finished routine's handle does not
    // overwrite the live one.
    stopMenuSequence();
    const unsigned mine = ++menuSequenceGeneration_;
    eng::RoutineHandle handle = startRoutine(std::move(task));
    if (menuSequenceGeneration_ == mine) currentMenuSequenceReference = handle;
}

void UIManager::stopMenuSequence() {
    // Only the routine ends here. Tweens it started run on, which is why the revive paths kill the
    // ring's tween themselves.
    stopRoutine(currentMenuSequenceReference);
    currentMenuSequenceReference = {};
}

bool UIManager::reviveIsFree() const {
    const UILibrary* lib = library();
    const Config* config = lib && lib->appData ? lib->appData->config : nullptr;
    // With LevelFTUEfreeRevive at 3, levels 1 and 2 revive for free and level 3 does not. Without
    // a config no revive is free.
    return config && currentLevel() < config->tutorialConfig.LevelFTUEfreeRevive;
}

// The strongest hero, while the player cannot have it yet, once per run.
bool UIManager::tryoutOffered() const {
    const UILibrary* lib = library();
    const AppData* app = lib ? lib->appData : nullptr;
    if (tryoutToUse <= 0 || !app || !app->assets || app->assets->characters.empty() || !lib->popup_tryout) return false;
    const Assets::Characters& last = app->assets->characters.back();
    // A hero whose unlock level is 20 still counts as locked at level 20, which matches
    // rewardSequence announcing it at 21. A hero unlocked by advert stays on offer past that level
    // until its advert has been watched.
    return currentLevel() <= last.unlockLevel() || (last.isAd() && !app->IsAdWatched(last));
}

bool UIManager::rewardScreenShown() const {
    const eng::SceneObject* screen = rewardScreen.get();
    // While the wheel popup covers the reward screen its object is switched off, so this is false
    // then although the run's end is still going on.
    return endOfRunShown && screen && screen->activeSelf();
}

bool UIManager::lossScreenShown() const {
    // The skull comes up with lossSequence, so this is still false while the tryout offer is
    // waiting or open.
    const eng::Animator* skull = loseSkull.get();
    return endOfRunShown && skull && skull->sceneObject().activeSelf();
}

// ---- Win and loss ------------------------------------------------------------

void UIManager::WinStage() {
    // endOfRunShown lets just one ending through per run: a death reported after the win, or a
    // second win, changes nothing.
    if (gameState != LevelStatus::Game || endOfRunShown) return;
    endOfRunShown = true;
    canTransitionScreens = true;
    startMenuSequence(rewardSequence(true));
}

void UIManager::LoseStage() {
    if (gameState != LevelStatus::Game || endOfRunShown) return;
    endOfRunShown = true;
    // The overlay darkens at once, although the page that follows may wait two seconds before it
    // shows anything.
    fadeWhiteOverlay(kWhiteOverlayAlpha);
    setStatus(topIndicators, kShown);
    isPlayerAlive = false;
    if (tryoutOffered()) {
        // The tryout is used up by being offered, whatever the player answers.
        --tryoutToUse;
        ShowTryoutPage();
    } else {
        ShowFailPage();
    }
    askInterstitial();
}

void UIManager::ShowTryoutPage() { startMenuSequence(tryoutOffer()); }

eng::Task UIManager::tryoutOffer() {
    co_await eng::seconds(kTryoutDelay);
    // The sequence ends with the popup on screen and starts nothing further itself; whatever
    // follows has to come from a separate call.
    if (UILibrary* lib = library()) setShown(lib->popup_tryout, true);
}

void UIManager::ShowFailPage() { startMenuSequence(lossSequence()); }

// With a revive to offer, the button appears after 0.4 s, the skip slider at 1.3 s and the
// countdown at 1.5 s. Four steps of 0.9 s later, at about 5.1 s, the screen gives up and hides
// itself. Without one it hides after 2 s.
eng::Task UIManager::lossSequence() {
    canTransitionScreens = true;
    willBeRevived = false;
    showElement(loseSkull, true, kShown);
    setShown(rewardScreen, false);
    setOwnerShown(rewardStageAnimation, false);
    const bool free = reviveIsFree();
    // A free revive is offered even when none are left in revivesToUse.
    if (revivesToUse <= 0 && !free) {
        co_await eng::seconds(kNoReviveDelay);
        startMenuSequence(lossHidingSequence());
        co_return;
    }
    co_await eng::seconds(0.4f);
    // From here until lossHidingSequence starts, a click, a skip or a video's answer is accepted.
    // Outside that window the handlers return at once.
    reviveOpen_ = true;
    showElement(reviveBtn, true, kShown);
    // The icon belongs to the paid revive, so it is hidden when the revive is free.
    if (ReviveButtonIconManage* icon = reviveIcon.get()) free ? icon->Hide() : icon->Show();
    co_await eng::seconds(0.9f);
    writeText(textTimerRevive, std::to_string(kReviveSeconds));
    if (eng::ui::Image* ring = timerReviveImage.get()) ring->setFillAmount(1);
    showElement(skipReviveSlider, true, kShown);
    co_await eng::seconds(0.2f);

    timerRevive = kReviveSeconds;
    if (eng::ui::Image* ring = timerReviveImage.get()) {
        ring->setFillAmount(1);
        // The tween may outlive the image, so both callbacks look it up again and do nothing once
        // it is gone.
        eng::Ref<eng::ui::Image> ref(ring);
        eng::tween::floatTo(
            world().tweens(), ring->sceneObject().id(), [ref] { return ref ? ref->fillAmount() : 0.0f; },
            [ref](float f) {
                if (eng::ui::Image* r = ref.get()) r->setFillAmount(f);
            },
            0, static_cast<float>(kReviveSeconds))
            .ease(eng::Ease::Linear);
    }
    // The number is written before the test, so the player sees 4, 3, 2, 1 and 0. Reaching 0 takes
    // 3.6 s while the ring's tween lasts 4 s, so about a tenth of the ring is left; the branch
    // below kills the tween and empties it.
    while (true) {
        writeText(textTimerRevive, std::to_string(timerRevive));
        if (timerRevive <= 0) {
            if (eng::ui::Image* ring = timerReviveImage.get()) {
                world().tweens().killTweensOf(ring->sceneObject().id());
                ring->setFillAmount(0);
            }
            // startMenuSequence stops the sequence that calls it, so the return has to follow
            // directly and no step may come after it.
            startMenuSequence(lossHidingSequence());
            co_return;
        }
        co_await eng::seconds(kReviveStep);
        --timerRevive;
    }
}

void UIManager::OnReviveClicked() {
    // canTransitionScreens goes false as soon as the hiding starts, so a second click during the
    // exit is ignored.
    if (!reviveOpen_ || !canTransitionScreens) return;
    if (reviveIsFree()) {
        DoRewardedRevive();
        return;
    }
    // The countdown is not stopped here. A refused video, or no video hook at all, leaves the
    // offer as it was.
    if (showRewardedVideo) showRewardedVideo(kReviveVideo, [self = eng::Ref<UIManager>(this)](bool watched) {
        if (UIManager* m = self.get(); m && watched) m->DoRewardedRevive();
    });
}

// Only while the revive is on offer: a video's answer that comes after the
// screen moved on revives nothing.
void UIManager::DoRewardedRevive() {
    if (!canTransitionScreens || !reviveOpen_) return;
    // The countdown has to end first, or it could still reach zero and hide the screen as a loss.
    stopMenuSequence();
    if (eng::ui::Image* ring = timerReviveImage.get()) world().tweens().killTweensOf(ring->sceneObject().id());
    canTransitionScreens = false;
    // Set before the hiding sequence starts, because that sequence picks its way out by this flag.
    // Its first step also closes the offer, so a repeated answer stops at the check above.
    willBeRevived = true;
    isPlayerAlive = true;
    startMenuSequence(lossHidingSequence());
    // Raised when the loss screen has only begun to leave; the elements need another 1.2 s to go.
    if (UILibrary* lib = library()) raiseIfSet(lib->OnRevive);
}

void UIManager::SkipRevive() {
    if (!reviveOpen_ || !canTransitionScreens) return;
    // The same end as the countdown reaching zero. willBeRevived is still false from lossSequence,
    // so this leads on to the reward screen.
    stopMenuSequence();
    if (eng::ui::Image* ring = timerReviveImage.get()) {
        world().tweens().killTweensOf(ring->sceneObject().id());
        ring->setFillAmount(0);
    }
    startMenuSequence(lossHidingSequence());
}

eng::Task UIManager::lossHidingSequence() {
    // Both flags change before the first wait, so they hold by the time the caller that started
    // this sequence goes on.
    canTransitionScreens = false;
    reviveOpen_ = false;
    // The statuses go out 0.2 s apart, and the objects are switched off only after a further 0.6
    // s; doing it earlier would cut their exit animations short.
    setStatus(loseSkull, kHidden);
    co_await eng::seconds(0.2f);
    // The top row already moves to the layout of where the player is going: the run after a
    // revive, the menu otherwise.
    setStatus(topIndicators, willBeRevived ? static_cast<int>(LevelStatus::Game) : static_cast<int>(LevelStatus::Menu));
    co_await eng::seconds(0.2f);
    setStatus(reviveBtn, kHidden);
    co_await eng::seconds(0.2f);
    setStatus(skipReviveSlider, kHidden);
    co_await eng::seconds(0.6f);
    setOwnerShown(skipReviveSlider, false);
    setOwnerShown(reviveBtn, false);
    setOwnerShown(loseSkull, false);
    if (willBeRevived) {
        GoBackFromLossToGame();
        co_return;
    }
    startMenuSequence(rewardSequence(false));
}

void UIManager::GoBackFromLossToGame() {
    --revivesToUse;
    canTransitionScreens = true;
    // The loss path leaves gameState at Game, so with this flag cleared the next death or win is
    // accepted again.
    endOfRunShown = false;
    fadeWhiteOverlay(0);
    setStatus(topIndicators, static_cast<int>(LevelStatus::Game));
}

// ---- The reward screen ---------------------------------------------------------

eng::Task UIManager::rewardSequence(bool wonStage) {
    UILibrary* lib = library();
    const AppData* app = lib ? lib->appData : nullptr;
    const Config* config = app ? app->config : nullptr;
    // Opens collecting for this screen. Each way of collecting sets the flag and refuses once it
    // is set, so the run's coins are paid once.
    rewardCollected = false;
    // -1 means no hero change is pending. Another value is passed on once and then reset, so the
    // next reward screen does not repeat the request.
    if (PopupTryout::currentIndex != -1) {
        if (lib && lib->OnCharacterChangeRequest) lib->OnCharacterChangeRequest->Raise(PopupTryout::currentIndex);
        PopupTryout::currentIndex = -1;
    }
    fadeWhiteOverlay(kWhiteOverlayAlpha);
    // A loss arrives here with this still false from lossHidingSequence, and the collect button
    // would not answer without it.
    canTransitionScreens = true;
    setOwnerShown(rewardStageAnimation, false);
    setShown(rewardScreen, true);
    writeText(text_rewardTitle, wonStage ? kWonTitle : kLostTitle);
    writeText(text_nextLevel, wonStage ? kNextLevelCaption : kRetryCaption);
    const int L = currentLevel();

    if (wonStage) {
        const Assets::Characters* unlocked = nullptr;
        int index = -1;
        if (app && app->assets)
            for (size_t i = 0; i < app->assets->characters.size() && !unlocked; ++i) {
                const Assets::Characters& c = app->assets->characters[i];
                // A hero with unlock level 5 is announced when the current level is 6. Since the
                // level must be above 2, unlock levels below 2 are not announced. Starting heroes
                // and advert heroes are left out, and the first match in the list wins.
                if (L > 2 && L == c.unlockLevel() + 1 && !c.unlockedFromStart() && !c.isAd()) {
                    unlocked = &c;
                    index = static_cast<int>(i);
                }
            }
        NewHeroPopup* popup = lib ? dynamic_cast<NewHeroPopup*>(lib->popup_newHero.get()) : nullptr;
        if (unlocked && popup) {
            unlockedNewHero = true;
            if (lib->unlockedHeroToCheckOut) lib->unlockedHeroToCheckOut->SetValue(index);
            // Cleared before the popup comes up, since the wait below ends as soon as this is
            // true.
            acceptedNewHero = false;
            MoveToCenterPopup(*popup);
            popup->SetCharacter(*unlocked);
        } else {
            // With no hero to announce, or no popup to announce it in, the wait must pass by
            // itself or the reward screen would hang.
            acceptedNewHero = true;
        }
        co_await eng::until([this] { return acceptedNewHero; });
    }

    if (lib && lib->coins) lib->coins->ApplyChange(0);
    setShown(SpendEnergyAnimation, false);
    setStatus(topIndicators, static_cast<int>(LevelStatus::Menu));
    const int runCoins = lib && lib->coinsRun ? lib->coinsRun->Value : 0;
    writeText(text_rewardCoinStage, IntExtension::FormatToLetterNotation(runCoins));
    setStatus(bannerLevelObjectAnimator, static_cast<int>(LevelStatus::Menu));
    auto fillGauge = [&] {
        if (!lib || !lib->gatheredWheelOfFortune) return;
        const float gain = config ? config->gainWheelSlider : 0;
        // The clamp makes a full gauge exactly 1, so the equality test below works: 0.9 with a
        // gain of 0.25 gives 1, not 1.15. With 0.5 the result is 0.75 and the icon stays off.
        lib->gatheredWheelOfFortune->SetValue(std::clamp(lib->gatheredWheelOfFortune->Value + gain, 0.0f, 1.0f));
        setShown(wheelOfFortuneSliderIconOrange, lib->gatheredWheelOfFortune->Value == 1.0f);
    };
    // A win always goes on to the reward panel, a loss only when the run earned coins. A loss
    // without coins still fills the gauge but goes straight to the menu.
    if (wonStage) {
        if (lib) raiseIfSet(lib->RewardMenuShowEvent);
        co_await eng::seconds(0.8f);
        // The level stays put when the last one is won: nothing to move up to.
        if (currentLevel() != levelAtStart) setStatus(bannerLevelObjectAnimator, kBannerLevelUp);
    } else if (runCoins != 0) {
        if (lib) raiseIfSet(lib->RewardMenuShowEvent);
    } else {
        fillGauge();
        PrepareGoToMenu();
        co_return;
    }
    fillGauge();
    co_await eng::seconds(0.4f);

    showElement(rewardStageAnimation, true, kRewardShown);
    co_await eng::seconds(0.5f);

    writeText(text_collectReward, coinText(runCoins));
    // 150 coins are offered as 600. The product saturates, so a huge run shows the largest amount
    // instead of wrapping round to a negative one.
    writeText(text_collectRewardAD, coinText(saturatingMul(kVideoMultiplier, runCoins)));
    const float gauge = lib && lib->gatheredWheelOfFortune ? lib->gatheredWheelOfFortune->Value : 0;
    // The wheel takes the video button's place once the gauge is full, when there is a wheel to spin.
    const bool wheel = gauge >= 1.0f && lib && lib->Popup_WheelofFortune;
    // Exactly one of the two offers is on screen, so each branch also switches off what belongs to
    // the other.
    if (!wheel) {
        co_await eng::seconds(0.02f);
        showElement(wheelGauge, true, kShown);
        showElement(collectRewardBtnAD, true, kShown);
        setShown(WheelOfFortuneAnimationIdle, false);
        setOwnerShown(wheelofFortuneBtn, false);
    } else {
        setOwnerShown(wheelGauge, false);
        setShown(wheelOfFortuneSliderIconOrange, false);
        showElement(wheelofFortuneBtn, true, kShown);
        if (eng::SceneObject* idle = WheelOfFortuneAnimationIdle.get()) {
            idle->setActive(true);
            // Starts from nothing, so the wheel grows into place over half a second, in real time.
            idle->transform().setLocalScale({0, 0, 1});
            eng::tween::scaleTo(idle->transform(), 1.0f, kWheelIdleSeconds).unscaled().target(idle->id());
        }
    }
    co_await eng::seconds(0.25f);

    if (eng::ui::Slider* slider = wheelOfFortuneSliderReward.get()) {
        eng::Ref<eng::ui::Slider> ref(slider);
        eng::tween::floatTo(
            world().tweens(), slider->sceneObject().id(), [ref] { return ref ? ref->value() : 0.0f; },
            [ref](float v) {
                // Set without notifying, so the animation does not look like the player moving the
                // slider.
                if (eng::ui::Slider* s = ref.get()) s->setValueWithoutNotify(v);
            },
            gauge, kGaugeSeconds);
    }
    co_await eng::seconds(1.4f);
    // The two leaving buttons come last, 1.65 s after the video or wheel button.
    setShown(btn_gotoMain, true);
    setShown(btn_nextLevel, true);
}

void UIManager::OnCollectRewardClicked() {
    if (!canTransitionScreens || rewardCollected) return;
    // Both flags are set before anything is paid, so a second tap, or a video answer that comes
    // later, finds the reward taken.
    canTransitionScreens = false;
    rewardCollected = true;
    UILibrary* lib = library();
    UISounds::PlayCollectButtonSound();
    FlyRewardIcons(CurrencyTypes::Coin, btn_gotoMain.get(), kCollectIcons);
    if (lib && lib->coinsRun) {
        // Opened before the event and committed after it, so store writes made while the event
        // runs go into one commit.
        eng::PrefsTransaction collect(world().prefs());
        if (lib->AddCoinFromUIEvent) lib->AddCoinFromUIEvent->Raise(lib->coinsRun->Value);
        collect.commit();
    }
    PrepareGoToMenu();
}

void UIManager::OnCollectRewardADClicked() {
    if (rewardCollected || !showRewardedVideo) return;
    // The reward may be collected in the plain way while the video is pending, so
    // DoRewardedCollect checks again when the answer comes.
    showRewardedVideo(kEndOfLevelVideo, [self = eng::Ref<UIManager>(this)](bool watched) {
        if (UIManager* m = self.get(); m && watched) m->DoRewardedCollect(kVideoMultiplier);
    });
}

void UIManager::DoRewardedCollect(int multipler) {
    // canTransitionScreens is not asked here. What counts for a late answer is that this run's end
    // is still on screen and its reward not yet taken.
    if (rewardCollected || !endOfRunShown) return;
    rewardCollected = true;
    canTransitionScreens = false;
    UILibrary* lib = library();
    UISounds::PlayCollectButtonSound();
    const eng::Animator* from = collectRewardBtnAD.get();
    FlyRewardIcons(CurrencyTypes::Coin, from ? &from->sceneObject() : nullptr, kVideoCollectIcons);
    if (lib && lib->coinsRun) {
        eng::PrefsTransaction collect(world().prefs());
        if (lib->AddCoinFromUIEvent) lib->AddCoinFromUIEvent->Raise(saturatingMul(multipler, lib->coinsRun->Value));
        collect.commit();
    }
    PrepareGoToMenu();
}

void UIManager::ClickedWheelOfFortune() {
    if (rewardCollected) return;
    DoRewardedShowWheelOfFortune();
}

void UIManager::DoRewardedShowWheelOfFortune() {
    UILibrary* lib = library();
    PopupScript* wheel = lib ? lib->Popup_WheelofFortune.get() : nullptr;
    if (!wheel || !lib->RequestPopupEvent_) return;
    lib->RequestPopupEvent_->Raise(wheel);
    // The event was only a request. If the popup did not open, the reward screen stays up and the
    // player can still collect.
    if (currentPopup.get() != wheel || !wheel->IsActive) return;
    setShown(rewardScreen, false);
    // However the wheel closes, the reward screen it covers must come back or
    // move on, or the player is left with neither.
    wheel->onNextHide = [self = eng::Ref<UIManager>(this)] {
        UIManager* m = self.get();
        const UILibrary* l = m ? m->library() : nullptr;
        if (!l) return;
        // Collecting the wheel's prize empties the gauge in the same store.
        const bool paid = l->gatheredWheelOfFortune && l->gatheredWheelOfFortune->Value < 1.0f;
        m->OnWheelOfFortuneClosed(paid);
    };
}

void UIManager::OnWheelOfFortuneClosed(bool paid) {
    if (!endOfRunShown) return;
    if (paid) {
        // The wheel's prize replaces the coin collection, so the other buttons are locked as well.
        rewardCollected = true;
        PrepareGoToMenu();
        return;
    }
    // Closed without a prize: the screen returns with its buttons, and rewardCollected is still
    // false, so the coins can be taken another way.
    setShown(rewardScreen, true);
    canTransitionScreens = true;
}

void UIManager::ZeroWheelOfFortuneSlider() {
    UILibrary* lib = library();
    if (lib && lib->gatheredWheelOfFortune) lib->gatheredWheelOfFortune->SetValue(0);
    if (eng::ui::Slider* slider = wheelOfFortuneSliderReward.get()) slider->setValueWithoutNotify(0);
    setShown(wheelOfFortuneSliderIconOrange, false);
}

void UIManager::GoToNextLevel() {
    if (!canTransitionScreens || rewardCollected) return;
    canTransitionScreens = false;
    // Moving on also collects the run's coins, at the plain amount.
    rewardCollected = true;
    UILibrary* lib = library();
    UISounds::PlayCollectButtonSound();
    FlyRewardIcons(CurrencyTypes::Coin, btn_nextLevel.get(), kCollectIcons);
    if (lib && lib->coinsRun) {
        eng::PrefsTransaction collect(world().prefs());
        if (lib->AddCoinFromUIEvent) lib->AddCoinFromUIEvent->Raise(lib->coinsRun->Value);
        collect.commit();
    }
    // Energy equal to the cost is enough: 5 of 5 starts the next run, 4 of 5 goes to the menu with
    // the prompt.
    if (lib && lib->energy && lib->energy->Value >= energyCost()) {
        startMenuSequence(hidingSequence(false));
        return;
    }
    // The prompt would be lost on the way (the menu hides its tips, and no
    // popup opens during a run): it is shown once the menu is up.
    noEnergyPromptOnMenu = true;
    PrepareGoToMenu();
}

void UIManager::PrepareGoToMenu() {
    // The reward sequence may still be waiting to show its buttons, so it is stopped before the
    // screen is taken down.
    stopMenuSequence();
    UpdateBanners();
    startMenuSequence(hidingSequence(true));
}

// Back to the menu (toMenu) or straight into the next run.
eng::Task UIManager::hidingSequence(bool toMenu) {
    UILibrary* lib = library();
    // On the way to the menu PrepareGoToMenu has already renewed the banners, and the layout
    // switch comes further down.
    if (!toMenu) {
        UpdateBanners();
        UpdateMainMenuElements(static_cast<int>(LevelStatus::Menu));
    }
    // Read once, before the reset event goes out, so the later wait follows the same choice as the
    // exit animation.
    const bool coins = lib && lib->coinsRun && lib->coinsRun->Value != 0;
    // Without coins the staged exit is skipped and the screen goes after 0.05 s. With coins the
    // steps add up to about 1.85 s.
    if (!coins) {
        if (lib) raiseIfSet(lib->OnUINRequestReset);
    } else {
        if (eng::SceneObject* idle = WheelOfFortuneAnimationIdle.get()) {
            eng::Ref<eng::SceneObject> ref(idle);
            eng::tween::scaleTo(idle->transform(), 0.0f, kWheelIdleSeconds)
                .unscaled()
                .target(idle->id())
                .onComplete([ref] {
                    // The object is switched off only when the shrinking is done, and looked up
                    // again because it may be gone by then.
                    if (eng::SceneObject* o = ref.get()) o->setActive(false);
                });
        }
        if (toMenu) setStatus(bannerLevelObjectAnimator, kBannerLeaving);
        if (lib) raiseIfSet(lib->OnUINRequestReset);
        co_await eng::seconds(0.15f);
        setStatus(rewardStageAnimation, kRewardHiding);
        co_await eng::seconds(0.15f);
        co_await eng::seconds(0.15f);
        setStatus(collectRewardBtnAD, kHidden);
        setStatus(wheelofFortuneBtn, kHidden);
        co_await eng::seconds(0.15f);
        setStatus(WheelSliderAnimator, kHidden);
        co_await eng::seconds(1);
    }
    // From here the elements are switched off outright, so their exit animations must have
    // finished.
    canTransitionScreens = true;
    setOwnerShown(wheelGauge, false);
    setOwnerShown(wheelofFortuneBtn, false);
    setShown(btn_gotoMain, false);
    setShown(btn_nextLevel, false);
    setOwnerShown(collectRewardBtnAD, false);
    fadeWhiteOverlay(0);
    if (toMenu) UpdateMainMenuElements(static_cast<int>(LevelStatus::Menu));
    if (coins) co_await eng::seconds(0.2f);
    co_await eng::seconds(0.05f);
    setOwnerShown(rewardStageAnimation, false);
    setShown(rewardScreen, false);
    // Cleared before the menu or the next run begins, since WinStage and LoseStage refuse an
    // ending while it is set.
    endOfRunShown = false;
    if (toMenu) {
        // EnterMenu hides the tips, so the waiting prompt has to come after it. The flag is
        // cleared first, so the prompt shows once.
        EnterMenu();
        if (noEnergyPromptOnMenu) {
            noEnergyPromptOnMenu = false;
            ShowNoEnergyPrompt();
        }
        co_return;
    }
    // Nothing spends energy on the way, but a run that cannot start must not leave the screen in between.
    if (!lib || !lib->energy || lib->energy->Value < energyCost()) {
        EnterMenu();
        ShowNoEnergyPrompt();
        co_return;
    }
    // The argument selects a normal level run, not the infinite mode.
    BeforePlayBtnClicked(false);
}

void UIManager::UseRateBox() {
    // Without a hook the request is dropped silently.
    if (openRateDialog) openRateDialog();
}

}  // namespace rs

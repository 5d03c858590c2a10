// UIManager: starting runs, the in-run displays and the texts they show.
#include <cmath>
#include <cstdio>

#include "core/app.h"
#include "core/config.h"
#include "core/float_variable.h"
#include "core/game_event.h"
#include "core/int_variable.h"
#include "core/typed_events.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/image.h"
#include "player/powerups/resource_wave_container.h"
#include "progression/app_data.h"
#include "progression/shown.h"
#include "progression/game_data.h"
#include "ui/fades.h"
#include "ui/string_extension.h"
#include "ui/tip_popup.h"
#include "ui/ui_library.h"
#include "ui/ui_manager.h"
#include "ui/viking_slideshow.h"
#include "util/ui_sounds.h"

namespace rs {
namespace {




// Pads to at least two digits and cuts nothing off: 7 gives "07", 125 gives "125".
std::string twoDigits(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

}  // namespace

// Only zero minutes are padded: 45 gives "00:45", 65 gives "1:05" and 600 gives "10:00".
std::string UIManager::EnergyCountdownText(int seconds) {
    const int minutes = seconds / 60;
    return (minutes == 0 ? std::string("00") : std::to_string(minutes)) + ":" + twoDigits(seconds % 60);
}

// NaN, infinite and negative times show as zero. Fractions are dropped, so 75.9 gives "01 : 15".
// Past kMaxTimerMinutes the minutes stay at the cap while the seconds keep cycling.
std::string UIManager::InfiniteTimerText(float seconds) {
    const int s = std::isfinite(seconds) && seconds > 0 ? static_cast<int>(seconds) : 0;
    return twoDigits(std::min(kMaxTimerMinutes, s / 60)) + " : " + twoDigits(s % 60);
}

// A level with no waves reports a progress that is not a number: show 0 %.
std::string UIManager::ProgressPercentText(float progress) {
    // The check comes after the multiplication because a large finite progress can still overflow
    // to infinity here.
    const float percent = progress * 100;
    if (!std::isfinite(percent) || percent <= 0) return "0%";
    // The cast truncates, so 0.999 shows 99% and 100% appears only once it is reached. 2147483520
    // is the largest float below 2^31; capping there keeps the conversion to int in range.
    return std::to_string(percent >= 2147483520.0f ? 2147483520 : static_cast<int>(percent)) + "%";
}

void UIManager::ShowNoEnergyPrompt() {
    UILibrary* lib = library();
    if (TipPopup* tip = tip_noEnergy.get()) {
        tip->SetText(kNoEnergyPrefix + StringExtension::AddIconSuffix(std::to_string(energyCost()), CurrencyTypes::Energy) +
                     kNoEnergySuffix);
        // Shown again when already up, so it bounces once more.
        tip->sceneObject().setActive(false);
    }
    if (lib && lib->RequestPopupEvent_) lib->RequestPopupEvent_->Raise(lib->popup_shop.get());
    setOwnerShown(tip_noEnergy, true);
}

// Picks the display for the coming run. onUpdate() reads the active state of the infinite
// container to decide whether the clock runs, so this choice also switches the timer on or off.
void UIManager::setProgressContainers(bool infinite) {
    setShown(topIndicator_lvlProgressContainer, !infinite);
    setShown(topIndicator_infiniteProgressContainer, infinite);
    if (eng::ui::Text* t = topIndicator_infiniteProgressText.get()) t->setText(kTimerZero);
    // Both values are reset together: an old second left over from a longer run would keep the
    // text at zero until the new run had lasted longer than that one.
    if (infinite) {
        timeInInfiniteMode = 0;
        timeInInfiniteMode_oldSecond = 0;
    }
}

// The energy check comes before any start event and applies to infinite runs too. Energy is only
// compared here, not deducted, and a missing energy variable counts as too little.
void UIManager::BeforePlayBtnClicked(bool infiniteMode) {
    UILibrary* lib = library();
    if (!lib) return;
    if (infiniteMode) setOwnerShown(tip_noInfiniteTries, false);
    setOwnerShown(tip_noEnergy, false);
    if (!lib->energy || lib->energy->Value < energyCost()) {
        ShowNoEnergyPrompt();
        return;
    }
    raiseIfSet(lib->PrepareUIForGameStart);
    setProgressContainers(infiniteMode);
    if (infiniteMode) {
        raiseIfSet(lib->InfiniteBtnClicked);
        if (lib->gameData && lib->gameData->infiniteModeTriesLeft) lib->gameData->infiniteModeTriesLeft->ApplyChange(-1);
        tryoutToUse = 0;
    } else {
        raiseIfSet(lib->PlayBtnClicked);
        tryoutToUse = 1;
    }
    StartStage();
}

// Starts another run without the energy check of BeforePlayBtnClicked(). A normal run goes through
// App instead of raising PlayBtnClicked, and tryoutToUse keeps its value.
void UIManager::ReStartGame(bool infiniteMode) {
    UILibrary* lib = library();
    if (!lib) return;
    if (eng::ui::Image* overlay = WhiteOverlayUI.get()) {
        eng::SceneObject& o = overlay->sceneObject();
        // An overlay fade still under way would compete with the new one over the same alpha, so
        // it is stopped first.
        world().tweens().killTweensOf(o.id());
        fadeTo(*overlay, 0, kWhiteOverlayOutSeconds);
    }
    if (infiniteMode) setOwnerShown(tip_noInfiniteTries, false);
    setOwnerShown(tip_noEnergy, false);
    raiseIfSet(lib->PrepareUIForGameStart);
    setProgressContainers(infiniteMode);
    if (infiniteMode) {
        raiseIfSet(lib->InfiniteBtnClicked);
        if (lib->gameData && lib->gameData->infiniteModeTriesLeft) lib->gameData->infiniteModeTriesLeft->ApplyChange(-1);
    } else if (App* app = App::instance.get()) {
        app->StartNormalGameWithoutEnergy();
    }
    StartStage();
}

// Common last step of both ways to start a run: resets the per-run state, switches the menu
// elements to the game and closes what is open.
void UIManager::StartStage() {
    UILibrary* lib = library();
    UpdateLevelTexts();
    // Makes ShowPopup() drop its requests from here on.
    canTransitionScreens = false;
    isPlayerAlive = true;
    endOfRunShown = false;
    reviveOpen_ = false;
    levelAtStart = currentLevel();
    setShown(SpendEnergyAnimation, true);
    UpdateMainMenuElements(static_cast<int>(LevelStatus::Game));
    if (lib && lib->coinsRun) lib->coinsRun->SetValue(0);
    // Must be set before ClosePopups() below: in the Menu state MoveToSidePopup() would turn
    // canTransitionScreens back on and undo the lock above.
    gameState = LevelStatus::Game;
    const Config* config = lib && lib->appData ? lib->appData->config : nullptr;
    revivesToUse = config ? config->revivesPerRun : 0;
    if (lib) raiseIfSet(lib->RequestShowMagnet);
    ClosePopups();
    eng::Transform& t = sceneObject().transform();
    eng::Ref<UIManager> self(this);
    // The scale tween serves as a delay for a second ClosePopups(), which catches a popup that
    // became current after the first call. It is unscaled, so slowed or stopped game time does not
    // hold it up, and the reference covers a manager destroyed meanwhile.
    eng::tween::scaleTo(t, 1.0f, kCloseAfterStartSeconds).unscaled().target(sceneObject().id()).onComplete([self] {
        if (UIManager* m = self.get()) m->ClosePopups();
    });
}

void UIManager::onUpdate() {
    if (gameState != LevelStatus::Game) return;
    const eng::SceneObject* infinite = topIndicator_infiniteProgressContainer.get();
    if (infinite && infinite->activeSelf()) {
        // The clock stands still while the player is dead, so waiting for a revive adds no time.
        if (isPlayerAlive) timeInInfiniteMode += world().time().deltaTime;
        // Rewrites the text only when a whole second has passed: going from 3.98 to 4.01 updates
        // it, and the next update comes at 5.
        if (std::floor(timeInInfiniteMode) > std::floor(timeInInfiniteMode_oldSecond)) {
            UpdateLevelProgress_infinite();
            timeInInfiniteMode_oldSecond = timeInInfiniteMode;
        }
    }
    // Counts frames and refreshes on the last of each kProgressEveryFrames; a value of 5 would
    // mean every fifth frame.
    if (++delayToUpdateLevelProgress > kProgressEveryFrames - 1) {
        UpdateLevelProgress();
        delayToUpdateLevelProgress = 0;
    }
}

// A progress that is missing or not finite puts the slider at 0. Without a boss health variable
// the boss slider keeps its last value.
void UIManager::UpdateLevelProgress() {
    const UILibrary* lib = library();
    if (!lib) return;
    const float progress = lib->levelProgress ? lib->levelProgress->Value : 0;
    if (eng::ui::Slider* s = levelProgress.get()) s->setValue(std::isfinite(progress) ? progress : 0);
    if (eng::ui::Slider* s = bossHealth_slider.get(); s && lib->bossHealthProgress) {
        const float life = lib->bossHealthProgress->Value;
        s->setValue(std::isfinite(life) ? life : 0);
    }
    if (eng::ui::Text* t = levelProgressText.get()) t->setText(ProgressPercentText(progress));
}

void UIManager::UpdateLevelProgress_infinite() {
    if (eng::ui::Text* t = topIndicator_infiniteProgressText.get()) t->setText(InfiniteTimerText(timeInInfiniteMode));
}

void UIManager::SetReplenishEnergyValue(int seconds) {
    if (eng::ui::Text* t = energyReplenishText.get()) t->setText(EnergyCountdownText(seconds));
}

// Offers the video only for a selected hero that is unlocked by an ad and not yet taken. Without
// currentVikingData the first hero is assumed.
void UIManager::OnAdUnlockCharacter() {
    UILibrary* lib = library();
    AppData* app = lib ? lib->appData : nullptr;
    const int index = currentVikingData ? currentVikingData->Value : 0;
    if (!app || !app->assets || index < 0 || index >= static_cast<int>(app->assets->characters.size())) return;
    const Assets::Characters& hero = app->assets->characters[static_cast<size_t>(index)];
    if (!hero.isAd()) {
        eng::Log::info(kNotAdHeroLog);
        return;
    }
    if (app->IsAdWatched(hero)) {
        eng::Log::info(kAdHeroTakenLog);
        return;
    }
    if (!showRewardedVideo) return;
    eng::Ref<UIManager> self(this);
    showRewardedVideo(kHeroUnlockVideo, [self, app, index](bool watched) {
        // Assets and index are checked again because the answer arrives later, when the character
        // list may have changed.
        if (!watched || !app->assets || index >= static_cast<int>(app->assets->characters.size())) return;
        app->SetAdWatched(app->assets->characters[static_cast<size_t>(index)]);
        // The unlock is already recorded by now, so it counts even if the manager is gone; only
        // the slideshow refresh needs it.
        if (UIManager* m = self.get())
            if (VikingSlideshow* slides = m->GetVikingSlideshow()) slides->Init();
    });
}

// Repeated calls do nothing while acceptedNewHero is set, so a second press cannot close a popup
// opened since.
void UIManager::AcceptNewHero() {
    if (acceptedNewHero) return;
    unlockedNewHero = false;
    acceptedNewHero = true;
    ClosePopups();
}

// The icons are only for show: their number is fixed by kDailyGemIcons, while the gems granted
// come from dailyLoginDiamondsBonus and are raised even if no icons can fly.
void UIManager::HandleSpawnDailyDiamonds50() {
    UILibrary* lib = library();
    UISounds::PlayCollectButtonSound();
    FlyRewardIcons(CurrencyTypes::Gem, nullptr, kDailyGemIcons);
    if (lib && lib->AddGemFromUIEvent && lib->dailyLoginDiamondsBonus)
        lib->AddGemFromUIEvent->Raise(lib->dailyLoginDiamondsBonus->Value);
}

void UIManager::FlyRewardIcons(CurrencyTypes kind, const eng::SceneObject* from, int howMany) {
    ResourceWaveContainer* icons = resourceContainer.get();
    if (!icons) return;
    // Without a source object the wave starts at the world origin.
    const eng::Vec3 at = from ? worldPointOf(*from) : eng::Vec3{0, 0, 0};
    icons->SpawnWave(kind, at, howMany);
}

}  // namespace rs

// UIManager: start, the menu and its buttons, the banners, the layout switch.
#include "ui/ui_manager.h"
#include "ui/revive_button_icon_manage.h"

#include <algorithm>

#include "core/config.h"
#include "core/float_variable.h"
#include "core/game_event.h"
#include "core/int_variable.h"
#include "core/object_events.h"
#include "core/typed_events.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/singleton.h"
#include "engine/scene/world.h"
#include "progression/app_data.h"
#include "progression/shown.h"
#include "player/powerups/resource_wave_container.h"
#include "progression/bottom_button.h"
#include "progression/game_data.h"
#include "ui/popup_script.h"
#include "ui/tip_popup.h"
#include "ui/ui_library.h"
#include "ui/viking_slideshow.h"
#include "util/vibration_manager.h"

namespace rs {
namespace {



// An empty reference is skipped, so a label that was not assigned costs nothing but its text.
void write(const eng::Ref<eng::ui::Text>& t, const std::string& text) {
    if (eng::ui::Text* label = t.get()) label->setText(text);
}

}  // namespace

template <class E, class F>
void UIManager::subscribe(E* event, F&& callback) {
    // A null event is skipped, so an event asset that is not set is simply not listened to. Each
    // registration leaves its own undo in unsubscribers_, which holds the bare event pointer, so
    // the event has to outlive this manager.
    if (!event) return;
    auto id = event->RegisterAction(std::forward<F>(callback));
    unsubscribers_.push_back([event, id] { event->UnregisterAction(id); });
}

void UIManager::onCreate() {
    // Only the manager that wins the singleton claim is kept across scene loads, and only when its
    // object has no parent.
    if (eng::claimSingleton(instance, *this) && !sceneObject().parentObject()) world().dontDestroyOnLoad(sceneObject());
}

void UIManager::onDestroy() {
    // The events are process-wide, so their callbacks have to be taken back here. Clearing the
    // list keeps a second call from unregistering the same ids again.
    for (auto& unsubscribe : unsubscribers_) unsubscribe();
    unsubscribers_.clear();
}

void UIManager::remapReferences(const eng::CloneMap& map) {
    // A copied manager starts with references into the source's hierarchy, and remap turns them to
    // their counterparts in the copy. The lists hold addresses, so the fields themselves change. A
    // new eng::Ref field to a scene object has to be added here, or the copy goes on driving the
    // source's object.
    for (auto* t : {&energyCostStartTextOver, &energyCostStartTextUnder, &energyReplenishText, &levelProgressText,
                    &topIndicator_oldLevelText, &topIndicator_newLevelText, &topIndicator_infiniteProgressText,
                    &text_collectReward, &text_collectRewardAD, &text_rewardCoinStage, &text_rewardTitle,
                    &text_nextLevel, &textTimerRevive})
        map.remap(*t);
    for (auto* a : {&topIndicators, &leftIndicators, &bottomIndicators, &bannerLevelObjectAnimator,
                    &freeEnergyOfferButton, &freeCoinOfferButton, &gatherCoinButton, &collectRewardBtnAD,
                    &wheelofFortuneBtn, &wheelGauge, &WheelSliderAnimator, &rewardStageAnimation, &loseSkull,
                    &reviveBtn, &skipReviveSlider})
        map.remap(*a);
    for (auto* o : {&rightIndicators, &btn_calendar, &btn_settings, &btnsChangViking, &panel_vikingSlideshow,
                    &topIndicator_lvlProgressContainer, &topIndicator_infiniteProgressContainer, &SpendEnergyAnimation,
                    &MarkerTargetPopupHide, &wheelOfFortuneSliderIconOrange, &rewardScreen,
                    &WheelOfFortuneAnimationIdle, &btn_gotoMain, &btn_nextLevel})
        map.remap(*o);
    for (auto* b : {&btn_shop, &btn_play, &btn_dailyMissions, &btn_infiniteMode, &moreGameButton}) map.remap(*b);
    for (auto& t : bannerLevels) map.remap(t);
    for (auto& o : bannerBossIcons) map.remap(o);
    for (auto& o : bannerHolders) map.remap(o);
    map.remap(levelProgress);
    map.remap(bossHealth_slider);
    map.remap(tip_noEnergy);
    map.remap(tip_noInfiniteTries);
    map.remap(WhiteOverlayUI);
    map.remap(wheelOfFortuneSliderReward);
    map.remap(reviveIcon);
    map.remap(timerReviveImage);
    map.remap(resourceContainer);
    map.remap(currentPopup);
}

// Looked up anew on each call and null while no library exists, so callers test the result before
// using it.
UILibrary* UIManager::library() const { return UILibrary::instance.get(); }

int UIManager::currentLevel() const {
    const UILibrary* lib = library();
    // Without a library or a level asset the level counts as 1, so the banners and unlock checks
    // still have a number to work with.
    return lib && lib->currentLevel ? lib->currentLevel->Value : 1;
}

int UIManager::energyCost() const {
    const UILibrary* lib = library();
    const Config* config = lib && lib->appData ? lib->appData->config : nullptr;
    // With no config a run costs 0, and the start texts then read "-0".
    return config ? config->energyConfig.energyCostPerRun : 0;
}

void UIManager::setStatus(const eng::Ref<eng::Animator>& group, int status) const {
    // Sets the animator's value and leaves the object's active state alone, so an element can play
    // its way out before something else switches it off.
    if (eng::Animator* a = group.get()) a->setInt(kLevelStatus, status);
}

VikingSlideshow* UIManager::GetVikingSlideshow() const {
    eng::SceneObject* panel = panel_vikingSlideshow.get();
    return panel ? panel->getComponentInChildren<VikingSlideshow>(true) : nullptr;
}

void UIManager::onStart() {
    UILibrary* lib = library();
    // The callbacks below capture this reference, not the bare pointer, and resolve it at each
    // raise, so a raise that finds the manager gone does nothing.
    eng::Ref<UIManager> self(this);
    write(energyReplenishText, kEnergyCountdownStart);
    write(energyCostStartTextOver, "-" + std::to_string(energyCost()));
    write(energyCostStartTextUnder, "-" + std::to_string(energyCost()));
    // The stored switches are only applied here. Going through SetSfxState and SetVibrationState
    // would write the same values back to the game data.
    if (const GameData* data = lib ? lib->gameData : nullptr) {
        applyMasterVolume(data->sfxState());
        VibrationManager::isVibrationEnable = data->vibrationState();
    }
    for (const auto* group : {&topIndicators, &leftIndicators, &gatherCoinButton, &bottomIndicators,
                              &bannerLevelObjectAnimator})
        setOwnerShown(*group, true);
    setShown(rightIndicators, true);
    UpdateBanners();
    // The routine runs at once up to its first wait, so EnterMenu comes a frame later, when the
    // subscriptions below are already in place.
    startRoutine(enterMenuNextFrame());
    // Fills the slot only if it is empty by now; a manager that already holds it keeps it.
    if (!instance) instance = this;
    // The hook is asked once here, so it has to be set before the start for the button to show.
    // Without a hook the button is hidden.
    setOwnerShown(moreGameButton, hasMoreGamesPage && hasMoreGamesPage());

    if (lib) {
        subscribe(lib->RequestSFXOn, [self] {
            if (UIManager* m = self.get()) m->SetSfxState(true);
        });
        subscribe(lib->RequestSFXOff, [self] {
            if (UIManager* m = self.get()) m->SetSfxState(false);
        });
        subscribe(lib->RequestVibrationsOn, [self] {
            if (UIManager* m = self.get()) m->SetVibrationState(true);
        });
        subscribe(lib->RequestVibrationsOff, [self] {
            if (UIManager* m = self.get()) m->SetVibrationState(false);
        });
        // ShowPopup runs inside the raise. DoRewardedShowWheelOfFortune depends on that: it reads
        // currentPopup directly after raising this event.
        subscribe(lib->RequestPopupEvent_, [self](PopupScript* const& popup) {
            if (UIManager* m = self.get()) m->ShowPopup(popup);
        });
        subscribe(lib->RequestClosePopupsEvent, [self] {
            if (UIManager* m = self.get()) m->ClosePopups();
        });
    }
    subscribe(closePopupOrExit, [self] {
        if (UIManager* m = self.get()) m->HidePopupOrExit();
    });
    // However "stay" was chosen (the dialog, a script), the dialog goes.
    subscribe(exitPopupChoiceStay, [self] {
        if (UIManager* m = self.get()) m->HideExitConfirm();
    });
}

eng::Task UIManager::enterMenuNextFrame() {
    co_await eng::nextFrame();
    EnterMenu();
}

void UIManager::applyMasterVolume(bool on) {
    // The mixer value is in decibels: 0 leaves the sound at its own level and -80 is practically
    // silence.
    if (eng::AudioSystem* audio = eng::AudioSystem::of(world())) audio->mixer().setFloat("Master", on ? kSoundOnDb : kSoundOffDb);
}

void UIManager::EnterMenu() {
    UILibrary* lib = library();
    const AppData* app = lib ? lib->appData : nullptr;
    const Config* config = app ? app->config : nullptr;
    const GameData* data = lib ? lib->gameData : nullptr;
    // Nothing has been touched yet, so without config or game data gameState keeps its old value
    // and EnterMenuEvent is not raised.
    if (!config || !data) return;
    const Config::TutorialConfig& tut = config->tutorialConfig;
    const int L = currentLevel();

    gameState = LevelStatus::Menu;
    UpdateVikingTiles();
    setOwnerShown(tip_noEnergy, false);
    setOwnerShown(tip_noInfiniteTries, false);
    // Raised once gameState is Menu but before the buttons are laid out, so a listener must not
    // rely on which of them are visible.
    if (lib->EnterMenuEvent) lib->EnterMenuEvent->Raise();

    // Cleared ahead of the early return below, and lit again further down only when the level
    // equals the one that brings in the shop row. One level later the mark is gone.
    if (BottomButton* shop = btn_shop.get()) shop->SetUpgradeIndicator(false);
    const bool shopRow = L >= tut.LevelShowShopVipButtons;
    // These start hidden and come back by their own thresholds. With LevelShowVikings at 3, level
    // 2 leaves the hero buttons hidden and level 3 shows them. The play button has no threshold.
    setShown(btn_calendar, false);
    setOwnerShown(gatherCoinButton, false);
    setShown(btnsChangViking, false);
    setShown(btn_settings, false);
    setOwnerShown(btn_shop, false);
    setOwnerShown(btn_dailyMissions, false);
    setOwnerShown(btn_infiniteMode, false);
    setShown(btn_calendar, L >= data->calendarData.AfterWhichLevelAvailable);
    setOwnerShown(gatherCoinButton, L >= tut.LevelShowDailyEarnings);
    setShown(btnsChangViking, L >= tut.LevelShowVikings);
    setShown(btn_settings, L >= tut.LevelShowSettings);
    setOwnerShown(btn_play, true);
    setOwnerShown(btn_shop, shopRow);
    setOwnerShown(btn_dailyMissions, shopRow);
    setOwnerShown(btn_infiniteMode, shopRow);
    // Below this level the missions and infinite-mode buttons are hidden, so their marks and locks
    // need no setup.
    if (!shopRow) return;

    if (BottomButton* b = btn_dailyMissions.get()) b->SetUpgradeIndicator(false);
    if (BottomButton* b = btn_infiniteMode.get()) b->SetUpgradeIndicator(false);
    if (L == tut.LevelShowShopVipButtons)
        if (BottomButton* shop = btn_shop.get()) shop->SetUpgradeIndicator(true);

    if (BottomButton* missions = btn_dailyMissions.get()) {
        missions->SetNew(false);
        // The lock follows the stored unlock flag, while the "new" mark compares the level alone,
        // so it shows on exactly the unlock level.
        UpdateDailyMissionButton(data->dailyMissionsUnlocked && data->dailyMissionsUnlocked->Value);
        if (L == config->balance.dailyMissionsLevelUnlock) missions->SetNew(true);
    }
    if (BottomButton* infinite = btn_infiniteMode.get()) {
        infinite->SetNew(false);
        const int threshold = tut.LevelShowBtnInfinite;
        // With a threshold of 10, level 9 shows a locked button labelled "10". Level 10 with two
        // tries left gets both the "new" mark and the indicator, level 11 only the indicator, and
        // with no tries left neither is set.
        infinite->SetUnlockedStatus(L >= threshold, std::to_string(threshold));
        const int tries = data->infiniteModeTriesLeft ? data->infiniteModeTriesLeft->Value : 0;
        if (L >= threshold && tries > 0) {
            if (L == threshold) infinite->SetNew(true);
            infinite->SetUpgradeIndicator(true);
        }
    }
}

void UIManager::UpdateDailyMissionButton(bool isUnlocked) {
    BottomButton* missions = btn_dailyMissions.get();
    const UILibrary* lib = library();
    const Config* config = lib && lib->appData ? lib->appData->config : nullptr;
    if (!missions || !config) return;
    // The caller decides whether the button is unlocked; the config only supplies the level
    // written on it.
    missions->SetUnlockedStatus(isUnlocked, std::to_string(config->balance.dailyMissionsLevelUnlock));
    // One finished mission with an unclaimed reward is enough. Null entries are passed over, and
    // without game data the indicator goes off.
    bool claimable = false;
    if (const GameData* data = lib->gameData)
        for (const DailyMission* m : data->dailyMissionData.activeMissions)
            if (m && m->IsCompleted() && !m->isRewardClaimed) claimable = true;
    missions->SetUpgradeIndicator(claimable);
}

void UIManager::UpdateBanners() {
    const UILibrary* lib = library();
    const AppData* app = lib ? lib->appData : nullptr;
    const int L = currentLevel();
    for (size_t i = 0; i < bannerLevels.size(); ++i) {
        // The four slots run from the level before the current one to two after it: at level 7
        // they are 6, 7, 8 and 9. At level 1 the first slot would be level 0, so it is hidden.
        const int level = L - 1 + static_cast<int>(i);
        // Cleared first because the slot may have shown a boss level before the player moved on.
        setShown(bannerBossIcons[i], false);
        const bool exists = level > 0 && app && app->config && app->config->HasLevel(level);
        // Where a holder exists it carries the text, so only the holder is switched; otherwise the
        // text's own object is.
        if (bannerHolders[i]) setShown(bannerHolders[i], exists);
        else setOwnerShown(bannerLevels[i], exists);
        write(bannerLevels[i], std::to_string(level));
        // exists already implies that app is set, which is why it is tested first.
        if (exists && app->IsBossLevel(level)) setShown(bannerBossIcons[i], true);
    }
}

void UIManager::UpdateLevelTexts() {
    const int L = currentLevel();
    write(topIndicator_oldLevelText, std::to_string(L));
    write(topIndicator_newLevelText, std::to_string(L + 1));
}

void UIManager::UpdateMainMenuElements(int levelstatus) {
    // These groups change layout together; one left out would stay in its previous layout while
    // the others move.
    for (const auto* group : {&bannerLevelObjectAnimator, &topIndicators, &leftIndicators, &bottomIndicators,
                              &freeCoinOfferButton, &freeEnergyOfferButton, &gatherCoinButton})
        setStatus(*group, levelstatus);
    const UILibrary* lib = library();
    const bool boss = lib && lib->appData && lib->appData->IsBossLevel(currentLevel());
    if (eng::Animator* top = topIndicators.get()) top->setBool(kBossParameter, boss);
}

void UIManager::UpdateVikingTiles() {
    if (VikingSlideshow* slides = GetVikingSlideshow()) slides->Init();
}

void UIManager::SetSfxState(bool on) {
    if (UILibrary* lib = library(); lib && lib->gameData) lib->gameData->setSfxState(on);
    // The volume changes even when there is no game data to store the choice in.
    applyMasterVolume(on);
}

void UIManager::SetVibrationState(bool on) {
    if (UILibrary* lib = library(); lib && lib->gameData) lib->gameData->setVibrationState(on);
    VibrationManager::isVibrationEnable = on;
}

void UIManager::SpawnFreeEnergyOffer(int howMuch) {
    // The amount goes into a shared value asset and is not kept here. Hiding the offer leaves that
    // value as it is.
    setOwnerShown(freeEnergyOfferButton, true);
    if (UILibrary* lib = library(); lib && lib->freeOfferEnergyValue) lib->freeOfferEnergyValue->SetValue(howMuch);
}

void UIManager::SpawnFreeCoinOffer(int howMuch) {
    setOwnerShown(freeCoinOfferButton, true);
    if (UILibrary* lib = library(); lib && lib->freeOfferCoinsValue) lib->freeOfferCoinsValue->SetValue(howMuch);
}

void UIManager::HideFreeEnergyOffer() { setOwnerShown(freeEnergyOfferButton, false); }
void UIManager::HideFreeCoinOffer() { setOwnerShown(freeCoinOfferButton, false); }

void UIManager::OnMoreGameClick() {
    if (openMoreGamesPage) openMoreGamesPage();
}

}  // namespace rs

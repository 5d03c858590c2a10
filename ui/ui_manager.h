#pragma once
// The menu controller: the menu and in-game states of the interface, which
// menu buttons exist at the player's level, the hero carousel, the energy
// check before a run, the switch of every animated group between its menu
// and in-game layouts (the "LevelStatus" integer of their animators), the
// in-run displays (level progress, boss life, the infinite-mode timer), the
// level banners, the energy countdown, the sound and vibration switches, the
// back key and the placement of popups (one open at a time).
//
// It talks to the run controller only through the events and value assets
// of UILibrary. The end-of-run screens build on it: they call EnterMenu when
// they are done, BeforePlayBtnClicked for the next level and ReStartGame for
// a retry, and open popups through ShowPopup.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui/currency_types.h"

namespace eng {
class Animator;
class SceneObject;
namespace ui {
class Image;
}
}  // namespace eng

namespace rs {

class BottomButton;
class GameEvent;
class IntVariable;
class PopupScript;
class ResourceWaveContainer;
class ReviveButtonIconManage;
class TipPopup;
class UILibrary;
class VikingSlideshow;

class UIManager : public eng::ComponentT<UIManager> {
public:
    enum class LevelStatus { Menu = 0, Game = 1 };

    static constexpr const char* kLevelStatus = "LevelStatus";
    static constexpr const char* kBossParameter = "boss";
    static constexpr const char* kEnergyCountdownStart = "5:00";
    static constexpr const char* kTimerZero = "00 : 00";
    static constexpr const char* kExitBackdrop = "Dim";  // the exit dialog's backdrop object
    static constexpr float kSoundOnDb = 0;
    static constexpr float kSoundOffDb = -80;
    static constexpr int kProgressEveryFrames = 7;
    static constexpr int kMaxTimerMinutes = 99;
    static constexpr int kDailyGemIcons = 25;
    static constexpr float kCloseAfterStartSeconds = 0.05f;
    static constexpr float kPopupInSeconds = 0.22f;
    static constexpr float kPopupOutSeconds = 0.2f;
    static constexpr float kWhiteOverlayOutSeconds = 0.3f;
    static constexpr const char* kNoEnergyPrefix = "需要 ";
    static constexpr const char* kNoEnergySuffix = "  (体力)";
    static constexpr const char* kHeroLockedText = "该角色尚未解锁";
    static constexpr const char* kNotAdHeroLog = "当前角色不是广告解锁角色";
    static constexpr const char* kAdHeroTakenLog = "当前广告解锁角色已领取";

    static inline eng::Ref<UIManager> instance;
    static inline LevelStatus gameState = LevelStatus::Menu;

    // Energy texts.
    eng::Ref<eng::ui::Text> energyCostStartTextOver, energyCostStartTextUnder, energyReplenishText;
    // Groups driven by "LevelStatus".
    eng::Ref<eng::Animator> topIndicators, leftIndicators, bottomIndicators, bannerLevelObjectAnimator,
        freeEnergyOfferButton, freeCoinOfferButton, gatherCoinButton;
    eng::Ref<eng::SceneObject> rightIndicators;
    // Menu buttons.
    eng::Ref<eng::SceneObject> btn_calendar, btn_settings;
    eng::Ref<BottomButton> btn_shop, btn_play, btn_dailyMissions, btn_infiniteMode, moreGameButton;
    eng::Ref<eng::SceneObject> btnsChangViking, panel_vikingSlideshow;
    // In-run displays.
    eng::Ref<eng::ui::Slider> levelProgress;
    eng::Ref<eng::ui::Text> levelProgressText;
    eng::Ref<eng::ui::Slider> bossHealth_slider;
    eng::Ref<eng::ui::Text> topIndicator_oldLevelText, topIndicator_newLevelText;
    eng::Ref<eng::SceneObject> topIndicator_lvlProgressContainer, topIndicator_infiniteProgressContainer;
    eng::Ref<eng::ui::Text> topIndicator_infiniteProgressText;
    eng::Ref<eng::SceneObject> SpendEnergyAnimation;
    // Level banners: the levels before, now, next and after next.
    std::array<eng::Ref<eng::ui::Text>, 4> bannerLevels;
    std::array<eng::Ref<eng::SceneObject>, 4> bannerBossIcons;
    // The banner each text stands on, shown and hidden with it (the text alone when empty).
    std::array<eng::Ref<eng::SceneObject>, 4> bannerHolders;
    // Tips.
    eng::Ref<TipPopup> tip_noEnergy, tip_noInfiniteTries;
    // The end-of-run screens: the reward screen and its buttons, the wheel
    // gauge, the loss screen with the revive button and its countdown.
    eng::Ref<eng::ui::Text> text_collectReward, text_collectRewardAD, text_rewardCoinStage;
    eng::Ref<eng::ui::Text> text_rewardTitle, text_nextLevel;  // what the screen says won or lost
    eng::Ref<eng::ui::Slider> wheelOfFortuneSliderReward;
    eng::Ref<eng::SceneObject> wheelOfFortuneSliderIconOrange;
    eng::Ref<eng::Animator> collectRewardBtnAD, wheelofFortuneBtn, wheelGauge, WheelSliderAnimator;
    eng::Ref<eng::SceneObject> rewardScreen;
    eng::Ref<eng::Animator> rewardStageAnimation;
    eng::Ref<eng::SceneObject> WheelOfFortuneAnimationIdle;
    eng::Ref<eng::Animator> loseSkull, reviveBtn, skipReviveSlider;
    eng::Ref<ReviveButtonIconManage> reviveIcon;
    eng::Ref<eng::ui::Text> textTimerRevive;
    eng::Ref<eng::ui::Image> timerReviveImage;
    eng::Ref<eng::SceneObject> btn_gotoMain, btn_nextLevel;
    eng::Ref<eng::ui::Image> WhiteOverlayUI;
    eng::Ref<ResourceWaveContainer> resourceContainer;
    eng::Ref<eng::SceneObject> MarkerTargetPopupHide;  // where popups fly from and to
    // The run controller's back-key announcement and the exit dialog's two answers.
    GameEvent* closePopupOrExit = nullptr;
    GameEvent* exitPopupChoiceExit = nullptr;
    GameEvent* exitPopupChoiceStay = nullptr;
    // State.
    bool willBeRevived = false;
    bool canTransitionScreens = true;
    int revivesToUse = 0;
    int tryoutToUse = 0;
    bool unlockedNewHero = false;
    bool acceptedNewHero = false;
    bool isPlayerAlive = true;
    int delayToUpdateLevelProgress = 0;
    float timeInInfiniteMode = 0;
    float timeInInfiniteMode_oldSecond = 0;
    IntVariable* currentVikingData = nullptr;
    eng::Ref<PopupScript> currentPopup;
    eng::RoutineHandle currentMenuSequenceReference;  // the end-of-run sequence running
    int timerRevive = 0;
    // One collection per reward screen: set by every way of collecting,
    // cleared when the screen comes up, so a late video reward pays nothing.
    bool rewardCollected = false;
    // The run is over and its end-of-run screens are up (from the win or the
    // death until the menu, the next run or a revive).
    bool endOfRunShown = false;
    // "Next level" without the energy for it: the prompt waits for the menu.
    bool noEnergyPromptOnMenu = false;
    int levelAtStart = 0;  // the level the run was started on

    // The advert and publisher layer, until it is wired: a rewarded video
    // (reward key, success) and the more-games page. Unset, a video never
    // succeeds and there is no more-games page.
    static constexpr int kHeroUnlockVideo = -2;  // a video without a reward key: the caller grants
    static constexpr int kTryoutVideo = -1;
    static constexpr int kEndOfLevelVideo = 12;  // reward keys
    static constexpr int kReviveVideo = 14;
    std::function<void(int rewardKey, std::function<void(bool)> done)> showRewardedVideo;
    std::function<bool()> hasMoreGamesPage;
    std::function<void()> openMoreGamesPage;
    std::function<void()> quitApplication;
    std::function<void()> showInterstitial;
    std::function<void()> openRateDialog;

    // Menu.
    void EnterMenu();
    void UpdateBanners();
    void UpdateLevelTexts();
    void UpdateMainMenuElements(int levelstatus);
    void UpdateVikingTiles();
    void UpdateDailyMissionButton(bool isUnlocked);
    VikingSlideshow* GetVikingSlideshow() const;
    // Runs.
    void BeforePlayBtnClicked(bool infiniteMode);
    void StartStage();
    void ReStartGame(bool infiniteMode);
    void ShowNoEnergyPrompt();
    void UpdateLevelProgress();
    void UpdateLevelProgress_infinite();
    void SetReplenishEnergyValue(int seconds);
    // Settings.
    void SetSfxState(bool on);
    void SetVibrationState(bool on);
    // Heroes.
    void OnAdUnlockCharacter();
    void AcceptNewHero();
    // Back key and popups.
    void HidePopupOrExit();
    void CloseGame();
    void ShowPopup(PopupScript* popup);
    void MoveToCenterPopup(PopupScript& popup);
    void MoveToSidePopup(PopupScript* popup);
    void ClosePopups();
    bool IsExitConfirmShown() const;
    void HideExitConfirm();
    // Offers and bonuses.
    void SpawnFreeEnergyOffer(int howMuch);
    void SpawnFreeCoinOffer(int howMuch);
    void HideFreeEnergyOffer();
    void HideFreeCoinOffer();
    void HandleSpawnDailyDiamonds50();
    void OnMoreGameClick();
    // End of a run.
    void WinStage();
    void LoseStage();
    void ShowTryoutPage();
    void ShowFailPage();
    void GoBackFromLossToGame();
    void ZeroWheelOfFortuneSlider();
    void OnCollectRewardClicked();
    void OnCollectRewardADClicked();
    void ClickedWheelOfFortune();
    void GoToNextLevel();
    void OnReviveClicked();
    void SkipRevive();  // the skip button: the countdown ends at once
    void DoRewardedCollect(int multipler);
    void DoRewardedRevive();
    void PrepareGoToMenu();
    void DoRewardedShowWheelOfFortune();
    // The wheel popup closed; unpaid, the reward screen comes back.
    void OnWheelOfFortuneClosed(bool paid);
    void UseRateBox();
    // What the end of a run has on screen.
    bool rewardScreenShown() const;
    bool lossScreenShown() const;
    bool reviveOnOffer() const { return reviveOpen_; }
    // Reward icons flying from a button (or any interface object) to their counter.
    void FlyRewardIcons(CurrencyTypes kind, const eng::SceneObject* from, int howMany);

    // The texts the displays show.
    static std::string EnergyCountdownText(int seconds);
    static std::string InfiniteTimerText(float seconds);
    static std::string ProgressPercentText(float progress);

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    UILibrary* library() const;
    int currentLevel() const;
    int energyCost() const;
    void setStatus(const eng::Ref<eng::Animator>& group, int status) const;
    void setProgressContainers(bool infinite);
    void applyMasterVolume(bool on);
    eng::Task enterMenuNextFrame();
    eng::Task tryoutOffer();
    eng::Task lossSequence();
    eng::Task lossHidingSequence();
    eng::Task rewardSequence(bool wonStage);
    eng::Task hidingSequence(bool toMenu);
    eng::Task afterInterstitialDelay(float seconds);
    void startMenuSequence(eng::Task task);
    void stopMenuSequence();
    void showElement(const eng::Ref<eng::Animator>& element, bool on, int status);
    void fadeWhiteOverlay(float to);
    bool reviveIsFree() const;
    bool tryoutOffered() const;
    void askInterstitial();
    eng::Task closePopupsAfterStart();
    template <class E, class F>
    void subscribe(E* event, F&& callback);

    std::vector<std::function<void()>> unsubscribers_;  // callbacks on process-wide event assets
    unsigned menuSequenceGeneration_ = 0;
    bool reviveOpen_ = false;  // the revive button is on offer
};

}  // namespace rs

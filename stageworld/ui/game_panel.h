/*
 * Declares the play panel as a small state machine on top of Panel. The public Refs are its
 * widgets, remapped when the panel is cloned, and the code tests them before use, so a layout may
 * leave some unset. The private part holds the state, the countdown and the ids of the signal
 * handlers that onCreate adds.
 */
#pragma once
// The play panel: score, coins, the stage widget, the boss alert and the
// move-your-finger hint during a run; when the player dies, the revive offer
// with its countdown (revive for a diamond), then the coin summary and the
// way back to the main panel.
#include <string>

#include "engine/scene/component.h"
#include "stageworld/ui/framework/panel.h"

namespace eng {
class Animator;
class Task;
}  // namespace eng
namespace eng::ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace eng::ui

namespace sw {

class AnimatedCounter;
class MainSceneManager;
class Player;
class UIGameWeaponLevel;

class GamePanel : public eng::ComponentT<GamePanel, Panel> {
public:
    // Playing turns to Revive on a death with an offer, or to Endgame on one without. Revive goes
    // back to Playing for a diamond, or on to Endgame. Opening the panel resets it to Playing.
    enum class State { Playing = 0, Revive = 1, Endgame = 2 };

    eng::Ref<eng::ui::Text> m_scoreText, m_coinsText, m_endCoinsText;
    eng::Ref<eng::SceneObject> m_tuto;
    eng::Ref<eng::ui::Text> m_bossAlert;
    eng::Ref<eng::ui::Button> m_doubleCoinsVideoButton, m_quitButton;
    eng::Ref<AnimatedCounter> m_earnedCoinsText;
    eng::Ref<UIGameWeaponLevel> m_weaponsLevel;
    eng::Ref<eng::SceneObject> m_endgamePopup, m_ToHideForEndGame;
    eng::Ref<eng::ui::Image> m_endGameBossBarUi;
    eng::Ref<eng::ui::Button> m_reviveVideoButton, m_reviveWithGemButton;
    eng::Ref<eng::ui::Image> m_reviveArrowFill;
    eng::Ref<eng::ui::Text> m_reviveRemainingTime, m_engameMessageText;
    eng::Ref<eng::ui::Text> m_endScoreText;  // the run's score, at the summary
    eng::Ref<eng::Animator> m_endGamePanelAnimator, m_CountdownAnimator;
    // Whole seconds of the countdown, not counting the 2.9 s of animation before it.
    int m_reviveTime = 5;
    eng::Ref<eng::ui::CanvasGroup> m_stageWidget;
    eng::Ref<eng::ui::Text> m_stageWidgetLevelText, m_stageWidgetBiomeText;
    std::string placementId = "video";

    State state() const { return m_state; }
    bool endPopupShown() const;
    bool quitHandlerAttached() const { return m_quitId != 0; }
    float reviveTimeLeft() const { return m_reviveLeft; }
    float reviveArrowAngle() const { return m_reviveArrowAngle; }
    int shownCoins() const { return m_coins; }
    bool revivePopupSeen() const { return m_revivePopupSeen; }

    void SetCoins(int c);
    void SetScore(int s);
    void ShowLevelWidget(float autoHide);
    void HideStageWidget(bool animate);
    void ShowTuto(bool isMoving);
    void ShowBossAlert(bool show);
    void ShowWeaponLevel(bool show);
    void DoubleCoins();
    void ReviveWithGem();
    bool BackAction() override;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    MainSceneManager* scene() const;
    Player* player() const;
    void OnPlayerDied(Player& p);
    void startRevive();
    void startEndgame();
    void attachQuit();
    void detachQuit();
    void onQuitPressed();
    void fadeStageWidget(float to, float delay);
    eng::Task reviveSequence();
    eng::Task attachQuitLater();
    eng::Task quitAfter(float seconds);
    eng::Task hideTutoLater();

    State m_state = State::Playing;
    float m_maxPlayerhealth = 0;
    int m_coins = 0;
    int m_endGameSequenceIndex = 0;
    // Set when an offer starts and cleared by the summary; while set, a death skips the offer.
    bool m_revivePopupSeen = false;
    // Real seconds left; it ends slightly below 0, as the loop runs until then.
    float m_reviveLeft = 0;
    // In degrees, from 90 at the start of the countdown to -360 at its end.
    float m_reviveArrowAngle = 90;
    // 0 stands for no quit handler attached.
    uint32_t m_quitId = 0, m_gemId = 0;
    uint32_t m_diedId = 0, m_scoreId = 0, m_coinsId = 0, m_movingId = 0, m_biomeId = 0;
    // The running offer; stopped by a gem revive, by the summary and before a new offer.
    eng::RoutineHandle m_sequence;
};

}  // namespace sw

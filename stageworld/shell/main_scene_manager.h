#pragma once
// The play scene's manager: creates the player, starts a run (Play), pauses
// it, clears it, and on quitting hands the run's coins and diamonds to the
// save data.
#include "engine/core/signal.h"
#include "stageworld/shell/scene_manager_base.h"

namespace eng {
class Task;
}

namespace sw {

class Player;
class UIManager;

class MainSceneManager : public eng::ComponentT<MainSceneManager, ASceneManager> {
public:
    static inline eng::Ref<MainSceneManager> current;
    static eng::Signal<float, float>& OnProgress();
    static eng::Signal<Player&>& onPlayerSpawn();
    // Real seconds before a run whose player died ends, in a scene without a play panel.
    static constexpr float kEndWithoutPanelDelay = 2;

    bool gamePlaying() const { return m_gamePlaying; }
    Player* player() const;
    int runsStarted() const { return m_runsStarted; }
    int runsEnded() const { return m_runsEnded; }

    void Play();
    void Pause();
    void Resume();
    void OnQuitGame(float timeBeforeQuit);
    void OnQuitGameImediately() { OnQuitGame(0); }
    void OnResumeGame() { Resume(); }
    void ClearGame();
    void DoubleCoins();
    void Revive();
    void ShowBossAlert(bool show);
    void OnQuit();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void attachUiManager() override;
    UIManager* ui() const;
    void openPanel(const char* name, bool root);
    eng::Task quitGame(float timeBeforeQuit);
    eng::Task endRunWithoutPanel();
    void spawnPlayer();
    void onPlayerDied();
    uint32_t m_playerDiedId = 0, m_bossAlertId = 0, m_characterId = 0;

    eng::Ref<eng::Component> m_player;
    bool m_gamePlaying = false;
    bool m_paused = false;
    int m_runsStarted = 0;
    int m_runsEnded = 0;
};

}  // namespace sw

/*
 * Drives the main scene through its states: a waiting player behind the main panel, a run, a
 * pause, and back. onCreate subscribes to the signals, onStart spawns the first player, Play
 * starts a run, and OnQuitGame starts the routine that clears the run, banks its takings and
 * reopens the main panel. m_gamePlaying guards these steps, so starting twice or pausing outside a
 * run does nothing. UI calls go through helpers that do nothing without a UI manager, so the scene
 * also runs without panels.
 */
#include "stageworld/shell/main_scene_manager.h"

#include "engine/input/input.h"
#include "engine/routine/task.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "stageworld/common/entities_parents.h"
#include "stageworld/player/player.h"
#include "stageworld/shell/application_manager.h"
#include "stageworld/shots/shot_pools.h"
#include "stageworld/spawn/enemy_manager.h"
#include "stageworld/ui/framework/ui_manager.h"
#include "stageworld/ui/game_panel.h"
#include "stageworld/ui/menu_panels.h"

namespace sw {

// A function static gives one signal for all managers, created on first use.
eng::Signal<float, float>& MainSceneManager::OnProgress() {
    static eng::Signal<float, float> s;
    return s;
}

eng::Signal<Player&>& MainSceneManager::onPlayerSpawn() {
    static eng::Signal<Player&> s;
    return s;
}

Player* MainSceneManager::player() const { return dynamic_cast<Player*>(m_player.get()); }

void MainSceneManager::onCreate() {
    ASceneManager::onCreate();
    if (!registered()) return;
    current = this;
    ApplicationManager* app = ApplicationManager::instance();
    app->content().stageTable.setLevel(app->datas().level());
    // The signals are shared and can outlive this object, so each handler captures a Ref and tests
    // it before use.
    eng::Ref<MainSceneManager> self(this);
    m_playerDiedId = Player::onDied().add([self](Player& p) {
        // The signal reports deaths from any world; only this world's player counts.
        if (self && &p.world() == &self->world()) self->onPlayerDied();
    });
    m_bossAlertId = EnemyManager::onShowBossAlert().add([self](bool show) {
        if (self) self->ShowBossAlert(show);
    });
    // The carousel's choice dresses the waiting player at once.
    m_characterId = CharacterPanel::onCharacterChanged().add([self](int id) {
        if (!self) return;
        if (Player* p = self->player(); p && !self->gamePlaying()) p->Setup(id);
    });
}

void MainSceneManager::attachUiManager() {
    if (UIManager* m = ui()) m->setSceneManager(this);
}

UIManager* MainSceneManager::ui() const { return dynamic_cast<UIManager*>(m_UIManager.get()); }

void MainSceneManager::openPanel(const char* name, bool root) {
    if (UIManager* m = ui()) m->OpenPanel(name, root);
}

void MainSceneManager::onDestroy() {
    // Another manager may have become current since, and must not be cleared.
    if (current.get() == this) current = nullptr;
    if (m_playerDiedId) Player::onDied().remove(m_playerDiedId);
    if (m_bossAlertId) EnemyManager::onShowBossAlert().remove(m_bossAlertId);
    if (m_characterId) CharacterPanel::onCharacterChanged().remove(m_characterId);
}

void MainSceneManager::onPlayerDied() {
    // The play panel offers a revive and shows the run's end; a scene without
    // one ends the run after a moment.
    if (!m_UIManager && m_gamePlaying) startRoutine(endRunWithoutPanel());
}

eng::Task MainSceneManager::endRunWithoutPanel() {
    co_await eng::realSeconds(kEndWithoutPanelDelay);
    // Checked again because the run may have ended by other means during the wait.
    if (m_gamePlaying) OnQuitGame(0);
}

void MainSceneManager::onStart() {
    if (!registered()) return;
    spawnPlayer();
    openPanel("main", true);
    SetSceneReady();
}

// Used for the first player and again by ClearGame after each run. If the template is missing, a
// plain object with a Player component is made, so a player exists either way.
void MainSceneManager::spawnPlayer() {
    ApplicationManager* app = ApplicationManager::instance();
    eng::SceneObject* prefab = app ? GameAssets::find(world(), app->assets().playerPrefab) : nullptr;
    EntitiesParents* parents = EntitiesParents::instance();
    eng::Transform* parent = parents ? &parents->transform() : nullptr;
    eng::SceneObject& o = prefab ? world().instantiate(*prefab, parent) : world().create("Player", parent);
    Player* p = o.getComponent<Player>();
    if (!p) p = &o.addComponent<Player>();
    // Stored before Setup and the signal, so that listeners calling player() already get the new
    // one.
    m_player = p;
    p->Setup(app ? app->datas().selectedSkinId() : 0);
    onPlayerSpawn()(*p);
}

void MainSceneManager::Play() {
    if (m_gamePlaying) return;
    openPanel("game", true);
    Player* p = player();
    if (EnemyManager* spawner = EnemyManager::current.get()) spawner->StartSpawning(p, 0);
    if (p) {
        // Set before the start signal, so listeners see a player that is already playing.
        p->isPlaying = true;
        Player::onStartGame()(*p);
    }
    world().setTimeScale(1);
    m_gamePlaying = true;
    m_paused = false;
    ++m_runsStarted;
    if (ApplicationManager* app = ApplicationManager::instance()) ++app->content().stats.runsStarted;
    if (UIManager* m = ui())
        if (GamePanel* g = m->get<GamePanel>()) {
            g->ShowTuto(p && p->moving());
            g->ShowWeaponLevel(true);
            g->ShowBossAlert(false);
            g->ShowLevelWidget(2);
        }
    eng::Log::info("Analytics - progression start: game");
}

void MainSceneManager::Pause() {
    if (!m_gamePlaying) return;
    // Scaled time stops, but waits on realSeconds still run out.
    world().setTimeScale(0);
    m_paused = true;
    if (UIManager* m = ui()) m->OpenPopup("pause");
}

void MainSceneManager::Resume() {
    m_paused = false;
    world().setTimeScale(1);
}

void MainSceneManager::OnQuitGame(float timeBeforeQuit) { startRoutine(quitGame(timeBeforeQuit)); }

// Order matters: ClearGame destroys the player and resets m_gamePlaying, so takings and state are
// copied first. They are credited after the wait and saved once: with 10 diamonds owned and 2
// collected, 12 are stored. The best score only ever rises.
eng::Task MainSceneManager::quitGame(float timeBeforeQuit) {
    // The run's takings are read before the run's player is replaced.
    Player* p = player();
    const int coins = p ? p->coins() : 0;
    const int diamonds = p ? p->diamonds : 0;
    const int score = p ? p->score() : 0;
    const bool wasPlaying = m_gamePlaying;
    ClearGame();
    co_await eng::realSeconds(timeBeforeQuit);
    if (ApplicationManager* app = ApplicationManager::instance()) {
        app->AddCoins(coins);
        GameDatas& d = app->datas();
        d.setDiamonds(d.diamonds() + diamonds);
        if (score > d.bestScore()) d.setBestScore(score);
        app->SaveGameDatas();
    }
    openPanel("main", true);
    world().setTimeScale(1);
    // Quitting outside a run still returns to the main panel, but does not count as an ended run.
    if (wasPlaying) {
        ++m_runsEnded;
        if (ApplicationManager* app = ApplicationManager::instance()) ++app->content().stats.runsEnded;
    }
    eng::Log::info("Analytics - progression complete: game, score " + std::to_string(score));
}

// Ends the run in the world: spawning stops and shots are dismissed before the leftover objects
// are destroyed, so the spawner adds nothing new meanwhile. Outside a run it does nothing, and the
// waiting player stays.
void MainSceneManager::ClearGame() {
    if (!m_gamePlaying) return;
    world().setTimeScale(1);
    if (EnemyManager* spawner = EnemyManager::current.get()) spawner->StopSpawning();
    if (ShotPools* shots = ShotPools::instance()) shots->dismissAll();
    if (Player* p = player()) world().destroy(p->sceneObject());
    m_player = nullptr;
    if (EntitiesParents* parents = EntitiesParents::instance())
        for (eng::SceneObject* group : parents->groups())
            for (eng::Transform* child : group->transform().children()) world().destroy(child->sceneObject());
    // Comes after the sweep of the groups, so nothing belonging to the new player is destroyed
    // with the old run. m_gamePlaying is still true while the spawn signal fires.
    spawnPlayer();
    m_gamePlaying = false;
    m_paused = false;
}

// Must come before OnQuitGame, which copies the coin count as it starts.
void MainSceneManager::DoubleCoins() {
    if (Player* p = player()) p->DoubleCoins();
}

void MainSceneManager::Revive() {
    if (Player* p = player()) p->Resurect();
}

void MainSceneManager::ShowBossAlert(bool show) {
    if (UIManager* m = ui())
        if (GamePanel* g = m->get<GamePanel>()) g->ShowBossAlert(show);
}

void MainSceneManager::OnQuit() { OnQuitGame(0); }

void MainSceneManager::onUpdate() {
    ApplicationManager* app = ApplicationManager::instance();
    // The flag is false by default, so the key does nothing unless the configuration enables it.
    // With the default price, each press passes 1000 to AddCoins.
    if (!app || !app->config().application.developerShortcuts) return;
    // A developer's shortcut only: C gives the price of a character.
    if (world().input().getKeyDown(eng::Key::C)) app->AddCoins(app->config().game.characterBasePrice);
}

}  // namespace sw

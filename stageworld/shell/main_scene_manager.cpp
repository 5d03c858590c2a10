#include "stageworld/shell/main_scene_manager.h"

#include "engine/input/input.h"
#include "engine/routine/task.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "stageworld/common/entities_parents.h"
#include "stageworld/player/player.h"
#include "stageworld/shell/application_manager.h"

namespace sw {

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
}

void MainSceneManager::onDestroy() {
    if (current.get() == this) current = nullptr;
}

void MainSceneManager::onStart() {
    if (!registered()) return;
    spawnPlayer();
    SetSceneReady();
}

void MainSceneManager::spawnPlayer() {
    ApplicationManager* app = ApplicationManager::instance();
    eng::SceneObject* prefab = app ? GameAssets::find(world(), app->assets().playerPrefab) : nullptr;
    EntitiesParents* parents = EntitiesParents::instance();
    eng::Transform* parent = parents ? &parents->transform() : nullptr;
    eng::SceneObject& o = prefab ? world().instantiate(*prefab, parent) : world().create("Player", parent);
    Player* p = o.getComponent<Player>();
    if (!p) p = &o.addComponent<Player>();
    m_player = p;
    p->Setup(app ? app->datas().selectedSkinId() : 0);
    onPlayerSpawn()(*p);
}

void MainSceneManager::Play() {
    if (m_gamePlaying) return;
    Player* p = player();
    if (p) p->isPlaying = true;
    world().setTimeScale(1);
    m_gamePlaying = true;
    m_paused = false;
    ++m_runsStarted;
    eng::Log::info("Analytics - progression start: game");
}

void MainSceneManager::Pause() {
    if (!m_gamePlaying) return;
    world().setTimeScale(0);
    m_paused = true;
}

void MainSceneManager::Resume() {
    m_paused = false;
    world().setTimeScale(1);
}

void MainSceneManager::OnQuitGame(float timeBeforeQuit) { startRoutine(quitGame(timeBeforeQuit)); }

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
    world().setTimeScale(1);
    if (wasPlaying) ++m_runsEnded;
    eng::Log::info("Analytics - progression complete: game, score " + std::to_string(score));
}

void MainSceneManager::ClearGame() {
    if (!m_gamePlaying) return;
    world().setTimeScale(1);
    if (Player* p = player()) world().destroy(p->sceneObject());
    m_player = nullptr;
    if (EntitiesParents* parents = EntitiesParents::instance())
        for (eng::SceneObject* group : parents->groups())
            for (eng::Transform* child : group->transform().children()) world().destroy(child->sceneObject());
    spawnPlayer();
    m_gamePlaying = false;
    m_paused = false;
}

void MainSceneManager::DoubleCoins() {
    if (Player* p = player()) p->DoubleCoins();
}

void MainSceneManager::Revive() {}

void MainSceneManager::ShowBossAlert(bool) {}

void MainSceneManager::OnQuit() { OnQuitGame(0); }

void MainSceneManager::onUpdate() {
    ApplicationManager* app = ApplicationManager::instance();
    if (!app || !app->config().application.developerShortcuts) return;
    // A developer's shortcut only: C gives the price of a character.
    if (world().input().getKeyDown(eng::Key::C)) app->AddCoins(app->config().game.characterBasePrice);
}

}  // namespace sw

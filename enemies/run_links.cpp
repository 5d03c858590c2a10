/*
 * Every getter starts again from the one App instance on each call and keeps no pointer between
 * calls. It walks from the app to the run controller or the tuning data and tests each link on the
 * way, so a gap ends in null or a neutral number. Callers of the pointer getters have to test what
 * they get.
 */
#include "enemies/run_links.h"

#include "core/app.h"
#include "core/game_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace rs {

GameManager* runGame() {
    App* app = App::instance.get();
    return app ? app->game.get() : nullptr;
}

PlayerScript* runPlayer() {
    GameManager* g = runGame();
    return g ? g->player.get() : nullptr;
}

NewEnemyManager* runEnemyManager() {
    GameManager* g = runGame();
    return g ? g->enemyManager.get() : nullptr;
}

AvoidanceManager* runAvoidance() {
    GameManager* g = runGame();
    return g ? g->avoidManager.get() : nullptr;
}

namespace {

GameTuneData* runTuning() {
    App* app = App::instance.get();
    return app && app->appData ? app->appData->gameTune : nullptr;
}

}  // namespace

eng::Camera* runCamera(eng::World& world) {
    // The world counts only as a fallback: while the app holds a camera, that one is returned
    // whichever world is passed.
    if (App* app = App::instance.get())
        if (eng::Camera* c = app->camera.get()) return c;
    return eng::Camera::main(world);
}

float mapScrollSpeed() {
    GameManager* g = runGame();
    CMapManager* map = g ? g->mapManager.get() : nullptr;
    return map ? map->GetScrollSpeed() : 0.0f;
}

float mapScrollShare() {
    GameManager* g = runGame();
    CMapManager* map = g ? g->mapManager.get() : nullptr;
    // This is a factor, so its fallback is 1: a value multiplied by it stays unchanged, where 0
    // would cancel it.
    return map ? map->scrollingSpeedMul : 1.0f;
}

float currentBaseHealth() {
    App* app = App::instance.get();
    return app ? app->GetCurrentBaseHealth() : static_cast<float>(LevelDefinition::kDefaultBaseHealth);
}

float enemyLifePointsMul() {
    GameTuneData* t = runTuning();
    return t ? t->EnemyLifePointsMul() : 1.0f;
}

float enemySpeedMul() {
    GameTuneData* t = runTuning();
    return t ? t->EnemySpeedMul() : 1.0f;
}

int numberOfWavesAdd() {
    GameTuneData* t = runTuning();
    return t ? t->NumberOfWavesAdd() : 0;
}

void shakeCamera(float time, float strength) {
    GameManager* g = runGame();
    if (CameraScript* c = g ? g->camera.get() : nullptr) c->Shake(time, strength);
}

}  // namespace rs

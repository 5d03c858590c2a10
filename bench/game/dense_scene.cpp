/*
 * Builds a crowded fight on top of a started run and keeps its counts steady from frame to frame.
 * The constructor takes the run's player, weapon, spawner and pickup manager, spawns the enemies
 * once, and fills the field with shots and pickups at random heights. After that the caller
 * alternates a frame with refill(), which counts what is still in play and adds the shortfall
 * through the game's own pools and spawn calls. Missing pieces throw during setup, before the
 * first frame.
 */
#include "bench/game/dense_scene.h"

#include <stdexcept>

#include "core/game_manager.h"
#include "enemies/enemy_bullet_script.h"
#include "enemies/enemy_script.h"
#include "enemies/enemy_shot_pool.h"
#include "enemies/new_enemy_manager.h"
#include "engine/assets/asset_db.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "map/parents.h"
#include "player/main_weapon_script.h"
#include "player/player_script.h"
#include "player/powerups/power_up_data.h"
#include "player/powerups/power_up_manager.h"
#include "player/powerups/power_up_script.h"

namespace rs::bench {
namespace {

constexpr int kPlayerShots = 1000;
constexpr int kEnemyShots = 300;
constexpr int kEnemies = 80;
constexpr int kPickups = 200;

// The view is 7.2 x 12.8 units about the origin.
constexpr float kHalfWidth = 3.4f, kBottom = -6.4f, kTop = 6.4f;

}  // namespace

namespace {

// Lets the finger go down between two member initialisers: run is built, started here, and only
// then handed to dense, whose constructor looks up the player and weapon.
RunWorld& started(RunWorld& run) {
    run.startHoldingFinger();
    return run;
}

}  // namespace

DenseRun::DenseRun(bool withShooters) : run(1), dense(started(run), withShooters) {
    // Each frame is followed by a refill, so the last warm-up step leaves the field topped up for
    // the first timed frame.
    for (int i = 0; i < kWarmUpFrames; ++i) {
        run.tw.frame();
        dense.refill();
    }
}

// The fixed seed gives the same sequence of draws in every run, so timings compare like with like.
DenseScene::DenseScene(RunWorld& run, bool withShooters) : run_(run), rng_(2024) {
    GameManager& g = run.game();
    player_ = g.player.get();
    weapon_ = player_->mainWeaponScript.get();
    director_ = g.enemyManager.get();
    powerUps_ = g.powerUpManager.get();
    if (!player_ || !weapon_ || !director_ || !powerUps_ || !Parents::instance)
        throw std::runtime_error("the run scene lacks a piece of the dense scene");
    enemyShotParent_ = Parents::instance->enemyBullets;
    director_->StopSpawn();  // the field is ours
    // A ghost hero: it fires, but nothing reaches it.
    if (auto* c = player_->sceneObject().getComponent<eng::CircleCollider2D>()) c->setEnabled(false);

    eng::TemplateLibrary& t = run.world().templates();
    std::vector<std::string> kinds{"Draugr", "Barbarian", "Dvergar", "Harri"};
    if (withShooters) kinds.insert(kinds.end(), {"Huskarl", "Dokkalfar", "Shaman", "Sorcerer"});
    // Kinds take turns: 80 enemies make 20 of each with four kinds, 10 of each with eight. Heights
    // reach 9, so some start above the view's top at 6.4.
    for (int i = 0; i < kEnemies; ++i) {
        const eng::SceneObject* tpl = t.get(kinds[static_cast<size_t>(i) % kinds.size()]);
        EnemyScript* e = director_->SpawnNormalEnemy(tpl, rng_.range(-kHalfWidth, kHalfWidth), rng_.range(-5.0f, 9.0f));
        if (!e) throw std::runtime_error("an enemy template did not spawn");
        enemies_.emplace_back(e);
    }
    for (const char* name : {"EnemyBolt", "RuneMine", "SorcererOrb"}) enemyShotTemplates_.push_back(t.get(name));
    const eng::AssetDb& db = run.tw.assets();
    for (const char* name : {"powerupShield", "powerupMagnet", "powerupGold", "powerupExtraLines"})
        pickupKinds_.push_back(db.get<PowerUpData>(name));
    // Both lists must be free of nulls before the refill below, which dereferences their entries.
    for (auto* p : enemyShotTemplates_)
        if (!p) throw std::runtime_error("no enemy shot template");
    for (auto* p : pickupKinds_)
        if (!p) throw std::runtime_error("no power-up kind");
    refill(true);
}

void DenseScene::refill(bool anywhere) {
    // Enemies are never respawned here; restoring their health after each frame is what keeps
    // their number up.
    for (eng::Ref<EnemyScript>& r : enemies_)
        if (EnemyScript* e = r.get()) e->health = e->maxHealth = 1e9f;
    // The count is taken once and n climbs to the target: with 940 in flight, 60 are fired.
    for (int n = playerShots(); n < kPlayerShots; ++n)
        firePlayerShot({rng_.range(-kHalfWidth, kHalfWidth), anywhere ? rng_.range(kBottom, 11.0f) : rng_.range(kBottom, -5.0f), 0});
    // Trimming comes first, so a surplus is cut to the target and the loop below then adds
    // nothing.
    trimEnemyShots();
    for (int n = enemyShots(); n < kEnemyShots; ++n)
        fireEnemyShot({rng_.range(-kHalfWidth, kHalfWidth), anywhere ? rng_.range(-7.0f, 11.0f) : rng_.range(9.0f, 11.0f), 0});
    // The kind follows from n: starting at 197 pickups, the three new ones take kinds 1, 2 and 3.
    for (int n = pickups(); n < kPickups; ++n) {
        PowerUpData& kind = *pickupKinds_[static_cast<size_t>(n) % pickupKinds_.size()];
        powerUps_->SpawnPowerup(kind, rng_.range(-kHalfWidth, kHalfWidth), anywhere ? rng_.range(kBottom, kTop) : kTop);
    }
}

int DenseScene::playerShots() const {
    // The live count includes bullets parked in the pool: 1,200 live with 200 free means 1,000 in
    // flight.
    return weapon_->playerBulletsPool.liveCount() - weapon_->playerBulletsPool.freeCount();
}

// Shots in flight, not those ending this frame (the destroy pass parks them).
int DenseScene::enemyShots() const {
    int n = 0;
    for (eng::Transform* c : enemyShotParent_->children())
        if (c->sceneObject().activeSelf() && !c->sceneObject().isPendingDestroy()) ++n;
    return n;
}

int DenseScene::enemies() const {
    int n = 0;
    for (const eng::Ref<EnemyScript>& r : enemies_)
        if (const EnemyScript* e = r.get(); e && !e->isDead) ++n;
    return n;
}

int DenseScene::pickups() const {
    int n = 0;
    // Entries can outlive their pickup, so the list's size alone would overcount.
    for (const eng::Ref<PowerUpScript>& r : powerUps_->spawnedPowerups)
        if (r.get()) ++n;
    return n;
}

// A shot as the main weapon's volley makes it under the piercing power-up:
// it crosses the field hitting each enemy on its way once, so it stays in
// flight until the top edge instead of ending on the first enemy.
void DenseScene::firePlayerShot(eng::Vec3 at) {
    MainBulletScript* shot = weapon_->playerBulletsPool.Pop();
    if (!shot) throw std::runtime_error("the main weapon's pool made no shot");
    shot->transform().setPosition(at);
    shot->bulletVel = {0, weapon_->playerBulletSpeed};
    shot->targetShiftX = at.x;
    shot->weaponDamage = weapon_->GetAdditionalDamage();
    shot->damageMul = 1;
    eng::Ref<MainWeaponScript> w(weapon_);
    // Hands the ended bullet back to the weapon's pool, which playerShots() relies on. The weak
    // reference makes this a no-op once the weapon is gone.
    shot->OnDestroy += [w](BulletScript& s) {
        if (MainWeaponScript* m = w.get()) m->PoolBullet(s);
    };
    shot->destroyOnEnemyDamage = false;
    shot->slowEnemyOnHit = false;
    shot->ApplySkin({false, false, true});
}

void DenseScene::fireEnemyShot(eng::Vec3 at) {
    // The index carries over between calls, so the three templates keep rotating across refills.
    const eng::SceneObject& tpl = *enemyShotTemplates_[shotKind_++ % enemyShotTemplates_.size()];
    eng::SceneObject& shot = TakeEnemyShot(run_.world(), tpl, at, eng::Quat::identity(), enemyShotParent_);
    if (auto* b = shot.getComponentInChildren<EnemyBulletScript>())
        b->velocity = {rng_.range(-0.5f, 0.5f), -rng_.range(1.5f, 4.0f)};
}

// The shooters' own shots come on top: the oldest end, back to their pools.
void DenseScene::trimEnemyShots() {
    // With 312 in flight, 12 are ended; at or below the target the loop does not run.
    int extra = enemyShots() - kEnemyShots;
    for (size_t i = 0; extra > 0 && i < enemyShotParent_->children().size(); ++i) {
        eng::SceneObject& shot = enemyShotParent_->children()[i]->sceneObject();
        // The same test as in enemyShots(), so each decrement stands for a shot that was counted.
        if (!shot.activeSelf() || shot.isPendingDestroy()) continue;
        if (auto* b = shot.getComponent<EnemyBulletScript>()) b->Finish();
        else run_.world().destroy(shot);
        --extra;
    }
}

}  // namespace rs::bench

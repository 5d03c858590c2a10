// Frames of the run scene built from the shipped data.
//
// DenseFrame: a crowded fight held steady — 1,000 hero shots in flight from
// the main weapon's pool, 300 enemy shots from the enemy shot templates, 80
// enemies from the wave director and 200 pickups from the power-up manager.
// Between timed frames (timing paused) what left the field is replaced, so
// the counts hold; inside the frame the game runs as in a run: shots end on
// the destroyers, enemies wrap at the bottom, pickups scroll out. The field's
// hero shots pierce (as under the piercing power-up), so they cross it hitting
// the enemies on their way. The hero fires but cannot be touched (its trigger
// is off), and enemies have health enough never to die, so nothing but the
// counts above changes. Argument `shooters`: 0 for the four melee kinds, 1 to
// add the four shooting kinds, whose own shots are made during the frame.
//
// RunFrame: level 1 as shipped with a finger held down, frame after frame;
// the hero cannot die, so the run goes on through its waves.
//
// Both report the frame's split by phase (engine FrameProfiler) and heap
// allocations per frame (engine/testing/allocation_counter.h).
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "bench/game/run_world.h"
#include "core/game_manager.h"
#include "enemies/enemy_bullet_script.h"
#include "enemies/enemy_script.h"
#include "enemies/new_enemy_manager.h"
#include "engine/assets/asset_db.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/template_library.h"
#include "engine/services/log.h"
#include "engine/services/random.h"
#include "engine/testing/allocation_counter.h"
#include "map/parents.h"
#include "player/main_weapon_script.h"
#include "player/player_script.h"
#include "player/powerups/power_up_data.h"
#include "player/powerups/power_up_manager.h"
#include "player/powerups/power_up_script.h"

namespace rs::bench {
namespace {

using benchmark::Counter;

constexpr int kPlayerShots = 1000;
constexpr int kEnemyShots = 300;
constexpr int kEnemies = 80;
constexpr int kPickups = 200;
constexpr int kWarmUpFrames = 240;  // pools, tween slots and contact buffers reach their size

// The view is 7.2 x 12.8 units about the origin.
constexpr float kHalfWidth = 3.4f, kBottom = -6.4f, kTop = 6.4f;

class DenseScene {
public:
    DenseScene(RunWorld& run, bool withShooters) : run_(run), rng_(2024) {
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
        for (auto* p : enemyShotTemplates_)
            if (!p) throw std::runtime_error("no enemy shot template");
        for (auto* p : pickupKinds_)
            if (!p) throw std::runtime_error("no power-up kind");
        refill(true);
    }

    // Replaces what left the field: new things enter at the edge they come from.
    void refill(bool anywhere = false) {
        for (eng::Ref<EnemyScript>& r : enemies_)
            if (EnemyScript* e = r.get()) e->health = e->maxHealth = 1e9f;
        for (int n = playerShots(); n < kPlayerShots; ++n)
            firePlayerShot({rng_.range(-kHalfWidth, kHalfWidth), anywhere ? rng_.range(kBottom, 11.0f) : rng_.range(kBottom, -5.0f), 0});
        trimEnemyShots();
        for (int n = enemyShots(); n < kEnemyShots; ++n)
            fireEnemyShot({rng_.range(-kHalfWidth, kHalfWidth), anywhere ? rng_.range(-7.0f, 11.0f) : rng_.range(9.0f, 11.0f), 0});
        for (int n = pickups(); n < kPickups; ++n) {
            PowerUpData& kind = *pickupKinds_[static_cast<size_t>(n) % pickupKinds_.size()];
            powerUps_->SpawnPowerup(kind, rng_.range(-kHalfWidth, kHalfWidth), anywhere ? rng_.range(kBottom, kTop) : kTop);
        }
    }

    int playerShots() const {
        return weapon_->playerBulletsPool.liveCount() - weapon_->playerBulletsPool.freeCount();
    }
    int enemyShots() const {
        int n = 0;
        for (eng::Transform* c : enemyShotParent_->children())
            if (!c->sceneObject().isPendingDestroy()) ++n;
        return n;
    }
    int enemies() const {
        int n = 0;
        for (const eng::Ref<EnemyScript>& r : enemies_)
            if (const EnemyScript* e = r.get(); e && !e->isDead) ++n;
        return n;
    }
    int pickups() const {
        int n = 0;
        for (const eng::Ref<PowerUpScript>& r : powerUps_->spawnedPowerups)
            if (r.get()) ++n;
        return n;
    }

private:
    // A shot as the main weapon's volley makes it under the piercing power-up:
    // it crosses the field hitting each enemy on its way once, so it stays in
    // flight until the top edge instead of ending on the first enemy.
    void firePlayerShot(eng::Vec3 at) {
        MainBulletScript* shot = weapon_->playerBulletsPool.Pop();
        if (!shot) throw std::runtime_error("the main weapon's pool made no shot");
        shot->transform().setPosition(at);
        shot->bulletVel = {0, weapon_->playerBulletSpeed};
        shot->targetShiftX = at.x;
        shot->weaponDamage = weapon_->GetAdditionalDamage();
        shot->damageMul = 1;
        eng::Ref<MainWeaponScript> w(weapon_);
        shot->OnDestroy += [w](BulletScript& s) {
            if (MainWeaponScript* m = w.get()) m->PoolBullet(s);
        };
        shot->destroyOnEnemyDamage = false;
        shot->slowEnemyOnHit = false;
        shot->ApplySkin({false, false, true});
    }
    void fireEnemyShot(eng::Vec3 at) {
        const eng::SceneObject& tpl = *enemyShotTemplates_[shotKind_++ % enemyShotTemplates_.size()];
        eng::SceneObject& shot = run_.world().instantiate(tpl, at, eng::Quat::identity(), enemyShotParent_);
        if (auto* b = shot.getComponentInChildren<EnemyBulletScript>())
            b->velocity = {rng_.range(-0.5f, 0.5f), -rng_.range(1.5f, 4.0f)};
    }
    // The shooters' own shots come on top: the oldest go.
    void trimEnemyShots() {
        int extra = enemyShots() - kEnemyShots;
        for (eng::Transform* c : enemyShotParent_->children()) {
            if (extra <= 0) break;
            if (c->sceneObject().isPendingDestroy()) continue;
            run_.world().destroy(c->sceneObject());
            --extra;
        }
    }

    RunWorld& run_;
    eng::Random rng_;  // the layout's own stream: the world's draws stay the game's
    PlayerScript* player_ = nullptr;
    MainWeaponScript* weapon_ = nullptr;
    NewEnemyManager* director_ = nullptr;
    PowerUpManager* powerUps_ = nullptr;
    eng::Transform* enemyShotParent_ = nullptr;
    std::vector<eng::Ref<EnemyScript>> enemies_;
    std::vector<const eng::SceneObject*> enemyShotTemplates_;
    std::vector<PowerUpData*> pickupKinds_;
    size_t shotKind_ = 0;
};

void reportAllocations(benchmark::State& state, uint64_t allocations, int64_t framesAllocating) {
    if (!eng::testing::allocationCountingAvailable()) {
        state.SetLabel("allocation counting unavailable in this build");
        return;
    }
    state.counters["allocsPerFrame"] = Counter(static_cast<double>(allocations), Counter::kAvgIterations);
    state.counters["framesAllocating"] = Counter(static_cast<double>(framesAllocating));
}

void BM_DenseFrame(benchmark::State& state) {
    QuietLog quiet;
    RunWorld run(1);
    run.startHoldingFinger();
    DenseScene dense(run, state.range(0) != 0);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        run.tw.frame();
        dense.refill();
    }

    eng::FrameProfiler profiler;
    run.world().setFrameProfiler(&profiler);
    uint64_t allocations = 0;
    int64_t framesAllocating = 0, contacts = 0;
    for (auto _ : state) {
        eng::testing::AllocationScope scope;
        run.tw.frame();
        const uint64_t n = scope.count();
        state.PauseTiming();
        allocations += n;
        framesAllocating += n > 0;
        contacts += static_cast<int64_t>(run.world().physics().contactCount());
        dense.refill();
        state.ResumeTiming();
    }
    run.world().setFrameProfiler(nullptr);

    reportPhases(state, profiler);
    reportAllocations(state, allocations, framesAllocating);
    state.counters["contacts"] = Counter(static_cast<double>(contacts), Counter::kAvgIterations);
    state.counters["objects"] = static_cast<double>(run.world().objectCount());
    // What the field held after the last refill: the counts the scene promises.
    state.counters["heroShots"] = dense.playerShots();
    state.counters["enemyShots"] = dense.enemyShots();
    state.counters["enemies"] = dense.enemies();
    state.counters["pickups"] = dense.pickups();
}
BENCHMARK(BM_DenseFrame)->ArgName("shooters")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Level 1 from the start: a minute of play after a 2 s settle, a fixed
// stretch so every run times the same frames (waves spawn, enemies die,
// coins drop, new map tiles come in).
void BM_RunFrame(benchmark::State& state) {
    QuietLog quiet;
    RunWorld run(1);
    run.startHoldingFinger();
    run.game().player->deathAllowedFuncs.push_back([](PlayerScript&) { return false; });
    run.tw.advance(2);  // past the delayed pause and the music change of the start

    eng::FrameProfiler profiler;
    run.world().setFrameProfiler(&profiler);
    uint64_t allocations = 0;
    int64_t framesAllocating = 0;
    for (auto _ : state) {
        eng::testing::AllocationScope scope;
        run.tw.frame();
        const uint64_t n = scope.count();
        allocations += n;
        framesAllocating += n > 0;
    }
    run.world().setFrameProfiler(nullptr);

    reportPhases(state, profiler);
    reportAllocations(state, allocations, framesAllocating);
    state.counters["objects"] = static_cast<double>(run.world().objectCount());
    state.counters["enemiesKilled"] = run.game().enemyManager->enemiesKilled;
    state.counters["timeScale"] = run.world().timeScale();
}
BENCHMARK(BM_RunFrame)->Iterations(3600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rs::bench

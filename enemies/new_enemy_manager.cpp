/*
 * Runs the enemy side of a level as a per-frame countdown. ResetState loads the definition for the
 * current level and sets the counters, StartSpawn opens the gate, and onUpdate then starts waves
 * and creates enemies until nothing is left, when it reports the level complete. Each spawned
 * enemy's death is forwarded to onEnemyDied, whose own subscriber here takes it off aliveEnemies
 * and updates the progress. That list decides when a wave is cleared and when the level ends, so
 * ResetState must follow a change of level and precede StartSpawn. Callbacks hold a Ref to the
 * manager and do nothing once it is gone.
 */
#include "enemies/new_enemy_manager.h"

#include <algorithm>
#include <cmath>

#include "core/app.h"
#include "core/game_manager.h"
#include "enemies/bosses/boss_enemy_script.h"
#include "player/powerups/power_up_manager.h"
#include "enemies/feedback.h"
#include "enemies/enemy_script.h"
#include "enemies/run_links.h"
#include "enemies/telegraphed_enemy.h"
#include "engine/math/mathf.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "engine/services/random.h"
#include "map/parents.h"

namespace rs {
namespace {

void destroyChildren(eng::World& world, eng::Transform& parent, bool withBoss) {
    const auto& children = parent.children();
    // Walking from the end keeps the remaining indices valid even if a destroyed child leaves the
    // list at once.
    for (size_t i = children.size(); i-- > 0;) {
        eng::SceneObject& child = children[i]->sceneObject();
        if (!withBoss && child.getComponent<BossEnemyScript>()) continue;
        world.destroy(child);
    }
}

}  // namespace

const Config* NewEnemyManager::config() const { return appData ? appData->config : nullptr; }

void NewEnemyManager::onCreate() {
    // A manager assigned beforehand is kept; the parents are searched just when none is set.
    if (!gm) gm = sceneObject().getComponentInParent<GameManager>(true);
    eng::Ref<NewEnemyManager> self(this);
    onEnemyDied += [self](EnemyScript& enemy) {
        if (NewEnemyManager* m = self.get()) m->OnEnemyDiedInternal(enemy);
    };
}

void NewEnemyManager::onStart() { ResetState(); }

// Level number 0 never counts as a boss level, whatever its definition says.
bool NewEnemyManager::IsBossLevel() const {
    const int level = currentLevel ? currentLevel->Value : 0;
    return level != 0 && currentLevelDef && currentLevelDef->isBossLevel;
}

// Draws its first delays from the gameplay random stream, so an extra call shifts the draws that
// follow. Without a definition it logs an error and leaves no waves to run.
void NewEnemyManager::ResetState() {
    const Config* cfg = config();
    currentLevelDef = cfg && currentLevel ? cfg->GetLevelDefiniton(currentLevel->Value, false) : nullptr;
    if (!currentLevelDef) eng::Log::error("NewEnemyManager: no level definition for the current level");
    eng::Random& rng = world().random().gameplay;
    if (IsBossLevel()) {
        wavesLeft = 1;
    } else if (currentLevelDef) {
        wavesLeft = currentLevelDef->numberOfWaves + numberOfWavesAdd();
        // cfg cannot be null in this branch, because currentLevelDef was obtained from it.
        const eng::Vec2 delay = cfg->levelConfig.delayBetweenEnemies;
        timeToNextEnemy = rng.range(delay.x, delay.y);
        timeToNextWave = rng.range(currentLevelDef->timeBetweenWaves.x, currentLevelDef->timeBetweenWaves.y);
    } else {
        wavesLeft = 0;
    }
    enemiesInWaveLeft = 0;
    // NextWave raises this to 0 for the first wave, so while a wave runs it equals the number of
    // waves before it.
    wavesDone = -1;
    isSpawning = false;
    // Passing false lets the stored progress fall back for the new level; the other callers can
    // only raise it.
    UpdateProgress(false);
}

bool NewEnemyManager::StartSpawn() {
    isSpawning = true;
    return IsBossLevel();
}

void NewEnemyManager::onUpdate() {
    if (!isSpawning) return;
    // Three things must be used up: waves to start, enemies still to create and listed enemies
    // still alive.
    if (wavesLeft <= 0 && enemiesInWaveLeft <= 0 && !IsAnyEnemyAlive()) {
        // Cleared before CompleteLevel, so the level is reported once and a StartSpawn made during
        // that call is not undone.
        isSpawning = false;
        if (GameManager* g = gm.get()) g->CompleteLevel();
        return;
    }
    const float dt = world().time().deltaTime;
    if (enemiesInWaveLeft > 0) {
        timeToNextEnemy -= dt;
        // At most one enemy appears per frame, and the delay is drawn afresh instead of carrying
        // over the time overshot.
        if (timeToNextEnemy <= 0) {
            const eng::Vec2 delay = config() ? config()->levelConfig.delayBetweenEnemies : eng::Vec2{1, 2};
            timeToNextEnemy = world().random().gameplay.range(delay.x, delay.y);
            if (IsBossLevel()) SpawnBossEnemy();
            else SpawnNextNormalEnemy();
            // Counted down even if nothing could be created; otherwise a missing template would
            // keep the wave open forever.
            --enemiesInWaveLeft;
        }
    }
    // An unset isTimerPaused means the timer runs. The pause holds back just the wave timer, not
    // the delay between enemies.
    if (!(isTimerPaused && isTimerPaused())) timeToNextWave -= dt;
    // Clearing a wave early brings the next one at once. The same condition starts the first wave
    // on the first update after StartSpawn, without waiting for the timer.
    if (timeToNextWave <= 0 || (enemiesInWaveLeft <= 0 && !IsAnyEnemyAlive())) NextWave();
}

void NewEnemyManager::NextWave() {
    // The wave timer goes on running after the last wave, so calls with nothing left are expected.
    if (wavesLeft <= 0) return;
    eng::Random& rng = world().random().gameplay;
    int size = 1;
    if (!IsBossLevel() && currentLevelDef)
        size = static_cast<int>(rng.range(currentLevelDef->enemiesPerWave.x, currentLevelDef->enemiesPerWave.y));
    // Both counters start equal; enemiesInWaveLeft then falls with each creation, while the total
    // stays as the divisor for the progress.
    enemiesInWaveLeft = enemiesInWaveTotal = size;
    // Lets the first enemy of the wave appear on the next update.
    timeToNextEnemy = 0;
    if (currentLevelDef)
        timeToNextWave = rng.range(currentLevelDef->timeBetweenWaves.x, currentLevelDef->timeBetweenWaves.y);
    --wavesLeft;
    ++wavesDone;
    UpdateProgress(true);
}

// ------------------------------------------------------------ creation

float NewEnemyManager::spawnX() { return world().random().gameplay.range(enemySpawnYRange.x, enemySpawnYRange.y); }

const eng::SceneObject* NewEnemyManager::GetNextEnemy() {
    if (!currentLevelDef) return nullptr;
    const std::vector<std::string>* pool = &currentLevelDef->enemies;
    if (pool->empty() && currentLevelDef->isInfiniteLevel) pool = &currentLevelDef->infiniteEnemyPool;
    if (pool->empty()) return nullptr;
    // Relies on range leaving out its upper bound: a pool of 3 must give 0, 1 or 2.
    const int i = world().random().gameplay.range(0, static_cast<int>(pool->size()));
    return world().templates().get((*pool)[static_cast<size_t>(i)]);
}

void NewEnemyManager::SpawnNextNormalEnemy() {
    // A level without templates creates nothing; its waves still run out.
    if (const eng::SceneObject* t = GetNextEnemy()) SpawnNormalEnemy(t);
}

EnemyScript* NewEnemyManager::SpawnNormalEnemy(const eng::SceneObject* enemyTemplate) {
    const float x = spawnX();
    return SpawnNormalEnemy(enemyTemplate, x, enemySpawnY);
}

// Maps 0 to the left end of the spawn line and 1 to the right. With bounds -3 and 3, 0.25 gives
// -1.5; values outside 0..1 are not clamped, so 1.5 gives 6.
EnemyScript* NewEnemyManager::SpawnNormalEnemy(const eng::SceneObject* enemyTemplate, float normalizedPos) {
    return SpawnNormalEnemy(enemyTemplate, eng::mathf::lerpUnclamped(enemySpawnYRange.x, enemySpawnYRange.y, normalizedPos),
                            enemySpawnY);
}

// The other overloads end here. It places the enemy, connects its death and decides what happens
// when it reaches the bottom. Returns null when the template is null or has no enemy component.
EnemyScript* NewEnemyManager::SpawnNormalEnemy(const eng::SceneObject* enemyTemplate, float x, float y) {
    if (!enemyTemplate) return nullptr;
    EnemyScript* enemy = place(*enemyTemplate, {x, y, 0});
    if (!enemy) return nullptr;
    eng::Ref<NewEnemyManager> self(this);
    enemy->OnDeathAction += [self](EnemyScript& e) {
        if (NewEnemyManager* m = self.get()) m->onEnemyDied(e);
    };
    enemy->OnDeathAction += [](EnemyScript&) { VibrationManager::Vibrate(VibrationManager::Force::Light, 1); };
    // A boss's minions (its walls and summons) that pass the bottom are gone:
    // brought back to the top they would pile up into a swarm the fight can
    // never clear, and a wall would come back as loose enemies.
    const bool leaves = dynamic_cast<TelegraphedEnemy*>(enemy) != nullptr || IsBossLevel();
    if (leaves) {
        enemy->OnReachedEndAction += [self](EnemyScript& e) {
            // Taken off the list before the object is destroyed, since an enemy that leaves this
            // way no longer counts towards clearing the wave.
            if (NewEnemyManager* m = self.get()) std::erase(m->aliveEnemies, eng::Ref<EnemyScript>(&e));
            if (!e.sceneObject().isPendingDestroy()) e.world().destroy(e.sceneObject());
        };
        // Telegraphed enemies stay unlisted, so they hold up neither the next wave nor the end of
        // the level.
        if (!dynamic_cast<TelegraphedEnemy*>(enemy)) aliveEnemies.push_back(enemy);
    } else {
        // Other enemies go back to the top at a new x and stay listed, so the wave is not cleared
        // until they die.
        enemy->OnReachedEndAction += [self](EnemyScript& e) {
            if (NewEnemyManager* m = self.get()) m->ResetEnemyPos(e, false, true);
        };
        aliveEnemies.push_back(enemy);
    }
    return enemy;
}

// Shared by normal and boss spawns, so enemiesSpawned counts both. An instance without an enemy
// component is destroyed again and not counted.
EnemyScript* NewEnemyManager::place(const eng::SceneObject& enemyTemplate, eng::Vec3 at) {
    eng::SceneObject* parent = enemySpawnParent.get();
    eng::SceneObject& o =
        world().instantiate(enemyTemplate, at, eng::Quat::identity(), parent ? &parent->transform() : nullptr);
    EnemyScript* enemy = o.getComponent<EnemyScript>();
    if (!enemy) {
        eng::Log::error("NewEnemyManager: template '" + enemyTemplate.name() + "' has no enemy component");
        world().destroy(o);
        return nullptr;
    }
    ++enemiesSpawned;
    return enemy;
}

// Picks from the level's own list, without the infinite pool. Null means that nothing was created.
EnemyScript* NewEnemyManager::SpawnBossEnemy() {
    if (!currentLevelDef || currentLevelDef->enemies.empty()) return nullptr;
    const auto& list = currentLevelDef->enemies;
    const int i = world().random().gameplay.range(0, static_cast<int>(list.size()));
    const eng::SceneObject* t = world().templates().get(list[static_cast<size_t>(i)]);
    if (!t) return nullptr;
    EnemyScript* enemy = place(*t, {0, enemySpawnY, 0});
    if (!enemy) return nullptr;
    eng::Ref<NewEnemyManager> self(this);
    BossEnemyScript* boss = dynamic_cast<BossEnemyScript*>(enemy);
    if (boss) {
        const eng::SceneObject* rest = bossPositionParent.get();
        const eng::Vec3 p = rest ? rest->transform().position() : eng::Vec3{};
        // The boss walks to the marker raised by its own offset: a marker at y 6 and an offset of
        // 1 give a target y of 7. Without a marker the origin is used.
        boss->walkToPos = {p.x, p.y + boss->walkToPosOffset};
        // The drop waits between its two power-ups, so it runs as a routine of the manager.
        boss->TwoThirdHealthAction += [self] {
            if (NewEnemyManager* m = self.get()) m->startRoutine(m->bossPowerupDrop());
        };
        boss->OneThirdHealthAction += [self] {
            if (NewEnemyManager* m = self.get()) m->startRoutine(m->bossPowerupDrop());
        };
    } else {
        // Just a warning: the enemy still fights and is listed, but has no walk target or power-up
        // drops.
        eng::Log::warn("NewEnemyManager: boss template '" + t->name() + "' has no boss component");
    }
    enemy->OnDeathAction += [self](EnemyScript& e) {
        if (NewEnemyManager* m = self.get()) m->onEnemyDied(e);
    };
    // The boss's death also brings down the enemies still listed.
    enemy->OnDeathAction += [self](EnemyScript&) {
        if (NewEnemyManager* m = self.get()) m->KillAllEnemies();
    };
    enemy->OnDeathAction += [](EnemyScript&) {
        VibrationManager::Vibrate(VibrationManager::Force::Heavy, kBossVibrationMul);
    };
    // While the boss is listed and alive, the level cannot complete.
    aliveEnemies.push_back(enemy);
    return enemy;
}

// Drops two power-ups, the first at once and the second after kBossPowerupGapSeconds, each at a
// random x between -3 and 3.
eng::Task NewEnemyManager::bossPowerupDrop() {
    for (int i = 0; i < 2; ++i) {
        if (i > 0) co_await eng::seconds(kBossPowerupGapSeconds);
        const float x = world().random().gameplay.range(-kBossPowerupHalfWidth, kBossPowerupHalfWidth);
        // Looked up again on each round, because the game manager may have gone during the wait.
        GameManager* g = gm.get();
        if (PowerUpManager* pm = g ? g->powerUpManager.get() : nullptr) pm->OnBossPowerupSpawn(x, enemySpawnY);
    }
}

// ------------------------------------------------------------- killing

void NewEnemyManager::KillAllEnemies() { startRoutine(killAllSequence()); }

// Deals one enemy its full health as damage and returns, discarding stale entries on the way. A
// killed enemy is taken off the list by OnEnemyDiedInternal, not here.
void NewEnemyManager::hitFirstListed() {
    // A listed enemy that is gone or already dead would never leave the list.
    while (!aliveEnemies.empty()) {
        EnemyScript* e = aliveEnemies.front().get();
        if (e && !e->isDead) {
            e->TakeDamage(e->maxHealth, true);
            return;
        }
        aliveEnemies.erase(aliveEnemies.begin());
    }
}

eng::Task NewEnemyManager::killAllSequence() {
    // The second pass catches enemies that joined the list during the pause after the first.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass > 0) co_await eng::seconds(kKillAllPauseSeconds);
        // Ends when the list is empty, so an enemy that survives its hit is hit again on a later
        // step. With 0.07 s per step, ten enemies that each die at once take about 0.7 s.
        while (!aliveEnemies.empty()) {
            hitFirstListed();
            co_await eng::seconds(kKillAllStepSeconds);
        }
    }
}

void NewEnemyManager::HammerHitAllEnemies() {
    // Works on a copy, because a death erases from aliveEnemies and would invalidate the
    // iteration.
    const std::vector<eng::Ref<EnemyScript>> snapshot = aliveEnemies;
    for (const auto& ref : snapshot) {
        EnemyScript* e = ref.get();
        if (!e) continue;
        const bool boss = dynamic_cast<BossEnemyScript*>(e) != nullptr;
        // A boss loses half of its maximum health, not of what it has left: with a maximum of 200
        // each hammer deals 100.
        e->TakeDamage(boss ? e->maxHealth * kHammerBossShare : e->maxHealth, true);
    }
}

// Removes enemies by destroying their objects instead of damaging them. Enemy bullets go as well,
// whatever withBoss says.
void NewEnemyManager::ClearEnemies(bool withBoss) {
    if (eng::SceneObject* parent = enemySpawnParent.get()) destroyChildren(world(), parent->transform(), withBoss);
    if (Parents* parents = Parents::instance.get())
        if (parents->enemyBullets) destroyChildren(world(), *parents->enemyBullets, true);
    aliveEnemies.clear();
}

void NewEnemyManager::OnEnemyDiedInternal(EnemyScript& enemy) {
    ++enemiesKilled;
    // Must come before UpdateProgress, which subtracts the listed enemies and would otherwise
    // still count this one as undefeated.
    std::erase(aliveEnemies, eng::Ref<EnemyScript>(&enemy));
    UpdateProgress(true);
}

// ------------------------------------------------------------- queries

bool NewEnemyManager::IsAnyEnemyAlive() const {
    // Skips references whose enemy is gone and enemies already marked dead, so stale entries do
    // not hold up a wave.
    for (const auto& ref : aliveEnemies)
        if (const EnemyScript* e = ref.get(); e && !e->isDead) return true;
    return false;
}

// Covers the waves started so far; wavesLeft may still be above 0.
bool NewEnemyManager::AllEnemiesCleared() const { return enemiesInWaveLeft <= 0 && !IsAnyEnemyAlive(); }

float NewEnemyManager::GetLevelProgress() const {
    const float t = static_cast<float>(enemiesInWaveTotal);
    // Neither waiting nor listed, so dealt with. With 4 waves, wavesDone 1 and a wave of 5 that
    // has 2 to come and 1 alive, this is 2 and the progress is (2/5 + 1) / 4 = 0.35.
    const float created = static_cast<float>(enemiesInWaveTotal - enemiesInWaveLeft - static_cast<int>(aliveEnemies.size()));
    const float n = currentLevelDef ? static_cast<float>(currentLevelDef->numberOfWaves) : 0.0f;
    return eng::mathf::clamp((created / t + static_cast<float>(wavesDone)) / n, 0.0f, 1.0f);
}

// With raiseOnly a lower value is ignored. Such a dip can occur when a wave starts over survivors:
// with 4 waves, 2 left of a first wave of 5 give 0.15, but once a wave of 4 begins they give (-2/4
// + 1) / 4 = 0.125.
void NewEnemyManager::UpdateProgress(bool raiseOnly) {
    GameManager* g = gm.get();
    FloatVariable* stored = g ? g->levelProgress : nullptr;
    if (!stored) return;
    const float value = GetLevelProgress();
    // Comparisons with NaN are false, so a stored NaN needs its own test or it could not be
    // replaced while raising.
    if (value > stored->Value || std::isnan(stored->Value) || !raiseOnly) stored->SetValue(value);
}

// ------------------------------------------------------------ positions

void NewEnemyManager::ResetEnemiesPos() {
    eng::SceneObject* parent = enemySpawnParent.get();
    if (!parent) return;
    // Goes through the children of the spawn parent, not aliveEnemies, so unlisted enemies are
    // moved too. They keep their x and get a random height.
    for (eng::Transform* child : parent->transform().children())
        if (EnemyScript* e = child->sceneObject().getComponent<EnemyScript>()) ResetEnemyPos(*e, true, false);
}

void NewEnemyManager::ResetEnemyPos(EnemyScript& entity, bool randomizeY, bool randomizeX) {
    // Moving an enemy back also turns off its ability to take damage; nothing in this class turns
    // it on again.
    entity.canReceiveDamage = false;
    eng::Random& rng = world().random().gameplay;
    eng::Vec3 p = entity.transform().position();
    if (randomizeX) p.x = spawnX();
    // With the default spawn height of 10 the jitter gives 9.5 to 10.5.
    p.y = enemySpawnY + (randomizeY ? rng.range(-kRespawnJitterY, kRespawnJitterY) : 0.0f);
    p.z = 0;
    entity.transform().setPosition(p);
}

// After a clone, points these two references at the copies of their objects. A new object
// reference on this class that should follow its clone needs a line here too.
void NewEnemyManager::remapReferences(const eng::CloneMap& map) {
    map.remap(enemySpawnParent);
    map.remap(bossPositionParent);
}

}  // namespace rs

/*
 * A single coroutine runs a stage: waves of timed enemy releases with an obstacle before each,
 * then the boss alert and the boss. Enemy and boss deaths arrive through process-wide signals; the
 * first frees lanes held by slow enemies, the second raises and saves the level, moves the stage
 * table on and waits for the biome change that starts the next sequence. m_spawning and m_target
 * are the shared state: the coroutine checks them again after its waits, because either may have
 * changed meanwhile.
 */
#include "stageworld/spawn/enemy_manager.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/routine/task.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "engine/services/random.h"
#include "stageworld/common/entities_parents.h"
#include "stageworld/enemies/a_boss.h"
#include "stageworld/map/map_manager.h"
#include "stageworld/obstacles/obstacle.h"
#include "stageworld/player/player.h"
#include "stageworld/shell/application_manager.h"

namespace sw {

// The signal lives in a function static, made on first use and shared by all managers. It carries
// the waves left and the total.
eng::Signal<float, float>& EnemyManager::OnProgress() {
    static eng::Signal<float, float> s;
    return s;
}

eng::Signal<bool>& EnemyManager::onShowBossAlert() {
    static eng::Signal<bool> s;
    return s;
}

namespace {
ApplicationManager* app() { return ApplicationManager::instance(); }
int savedLevel() { return app() ? app()->datas().level() : 0; }
const WavesSettings kNoSettings{};
// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int roundToInt(float v) { return eng::mathf::roundHalfEven(v); }
}  // namespace

void EnemyManager::remapReferences(const eng::CloneMap& map) { map.remap(m_cameraRig); }

const WavesSettings& EnemyManager::settings() const {
    return app() ? app()->config().game.waveSettings : kNoSettings;
}

ABoss* EnemyManager::currentBoss() const { return m_currentBoss.get(); }

const std::string& EnemyManager::bossStage() const {
    // A static empty string, so the returned reference stays valid when there is no stage.
    static const std::string kNone;
    const ApplicationManager* a = app();
    const Stage* s = a ? a->content().stageTable.currentStage() : nullptr;
    return s ? s->m_boss : kNone;
}

void EnemyManager::onCreate() {
    current = this;
    m_releases.reserve(kReleasesKept);
    // The handlers hold a Ref rather than a bare this, and test it before the call. The ids are
    // kept so that onDestroy can unsubscribe.
    eng::Ref<EnemyManager> self(this);
    m_enemyDiedId = AEnemy::onDied().add([self](AEnemy& e) {
        if (self) self->onEnemyDied(e);
    });
    m_bossDiedId = ABoss::onBossDied().add([self](ABoss& b) {
        if (self) self->onBossDied(b);
    });
}

void EnemyManager::onDestroy() {
    // A newer manager may have taken over as current and must not be cleared.
    if (current.get() == this) current = nullptr;
    AEnemy::onDied().remove(m_enemyDiedId);
    ABoss::onBossDied().remove(m_bossDiedId);
    if (m_biomeChangedId) MapManager::onBiomeChanged().remove(m_biomeChangedId);
}

void EnemyManager::setSpeedMultiplier(float f) {
    m_speedMultiplier = f;
    // The map follows at once; enemies and obstacles are given the value when they are spawned.
    if (MapManager* map = MapManager::current.get()) map->SetSpeedMultiplier(f);
}

void EnemyManager::StartSpawning(Player* target, float startDelay) {
    m_target = target;
    // The running sequence is stopped first, so two never release enemies side by side.
    stopRoutine(m_sequence);
    m_sequence = startRoutine(spawnSequence(startDelay));
}

// The coroutine is not cancelled; it sees the flag after its current wait. Clearing the target
// also keeps the boss from appearing if the alert has already begun.
void EnemyManager::StopSpawning() {
    m_target = nullptr;
    m_spawning = false;
}

void EnemyManager::onUpdate() {
    // The sequence starts this at 3, and at 0.05 a second it takes 40 seconds to come down to 1.
    if (m_timeMultiplier > 1) m_timeMultiplier = std::max(1.0f, m_timeMultiplier - 0.05f * world().time().deltaTime);
}

eng::Task EnemyManager::spawnSequence(float startDelay) {
    const WavesSettings& ws = settings();
    const int L = savedLevel();
    m_spawning = true;
    ++m_stagesStarted;
    m_slowEnemiesCount = 0;
    setSpeedMultiplier(1);
    const EntitiesParents* parents = EntitiesParents::instance();
    // One slot per lane, all free, matching the slow count reset above.
    m_slowEnemies.assign(parents ? parents->spawns.size() : 0, nullptr);
    // At level 3 with 0.5 waves per level and a base of 4, 1.5 rounds to 2 and the total is 6.
    const int total = roundToInt(ws.wavesBeforeBossPerLevel * float(L)) + ws.baseWavesBeforeBoss;
    m_wavesBeforeBoss = std::min(total, 10);
    m_baseWaveLength = ws.baseWaveLength + roundToInt(ws.waveLengthPerLevel * float(L));
    const float T = float(m_wavesBeforeBoss);
    m_timeMultiplier = 3;
    eng::Log::info("WAVE BEFORE BOSS  : " + std::to_string(m_wavesBeforeBoss));
    if (startDelay > 0) co_await eng::seconds(startDelay);
    // Difficulty starts two levels below the saved one and climbs by one per wave up to it: level
    // 5 plays 3, 4, 5, 5.
    int V = std::max(L - 2, 0);
    eng::Random& random = world().random().gameplay;
    static constexpr float kPaces[3] = {1.0f / 6, 1.0f / 4, 1.0f / 2};

    while (m_spawning && m_wavesBeforeBoss > 0) {
        OnProgress()(float(m_wavesBeforeBoss), float(total));
        co_await eng::seconds(1);
        if (!m_spawning) break;
        spawnObstacle(V);
        // Integer division: a length of 30 gives s = 2, a release count drawn between 30 and 60,
        // and a next length of 32. Below 15, s is 0, so the count lies between 0 and the length,
        // which stops growing.
        const int s = m_baseWaveLength / 15;
        const float a = float(m_baseWaveLength), b = float(s * m_baseWaveLength);
        const int n = int(random.range(std::min(a, b), std::max(a, b)));
        int lastLane = -1;
        for (int released = 0; m_spawning && released < n; ++released) {
            const int pace = random.range(0, 3);
            // At the starting multiplier of 3, the quickest pace waits 0.5 s and the slowest 1.5
            // s.
            co_await eng::seconds(m_timeMultiplier * kPaces[pace]);
            if (!m_spawning) break;
            // Progress counts completed waves: with four waves it is 0, 0.25, 0.5 and 0.75.
            spawnEnemy(pace, lastLane, 1.0f - float(m_wavesBeforeBoss) / T, V);
        }
        if (!m_spawning) break;
        m_baseWaveLength += s;
        if (V < L) ++V;
        setSpeedMultiplier(m_speedMultiplier + 0.05f);
        --m_wavesBeforeBoss;
        ++m_wavesPlayed;
        OnProgress()(float(m_wavesBeforeBoss), float(total));
    }
    // A sequence stopped during its waves skips the boss part.
    if (m_spawning && m_wavesBeforeBoss <= 0) {
        m_spawning = false;
        co_await eng::seconds(4);
        if (Player* p = m_target.get()) p->isBossIncomming = true;
        onShowBossAlert()(true);
        // Not awaited, so it runs during the alert: 1 s of centring and 1.5 s of shaking fit in
        // the 3 s wait.
        startRoutine(centreAndShake());
        co_await eng::seconds(3);
        if (Player* p = m_target.get()) p->isBossIncomming = false;
        onShowBossAlert()(false);
        // The target is read again after each wait, as the player may have gone by then.
        if (Player* p = m_target.get())
            if (eng::SceneObject* t = GameAssets::find(world(), bossStage())) {
                eng::SceneObject& o = world().instantiate(*t, {0, 7, 0}, eng::Quat{}, EntitiesParents::enemies());
                if (ABoss* boss = o.getComponent<ABoss>()) {
                    m_currentBoss = boss;
                    boss->SetTarget(p);
                }
            }
    }
    // Undoes the 0.05 gained per wave, whether the sequence finished or was stopped.
    setSpeedMultiplier(1);
}

void EnemyManager::spawnObstacle(int V) {
    const WavesSettings& ws = settings();
    const int ci = levelIndex(int(ws.obstacleChanceLevels.size()), V);
    // A draw from [0, 1) is always 0: any chance above 0 places an obstacle.
    if (ci < 0 || ws.obstacleChanceLevels[size_t(ci)] <= 0) return;
    const int oi = levelIndex(int(ws.obstaclesDifficulties.size()), V);
    if (oi < 0) return;
    eng::Random& random = world().random().gameplay;
    const int type = ws.obstaclesDifficulties[size_t(oi)].GetRandomObstacleType(random);
    eng::SceneObject* t = app() ? GameAssets::find(world(), app()->assets().obstacles, type) : nullptr;
    if (!t) return;
    eng::SceneObject& o = world().instantiate(*t, EntitiesParents::enemies());
    // The upper bound is exclusive, so this is an even choice between 0 and 1.
    const bool mirror = random.range(0, 2) == 1;
    if (Obstacle* ob = o.getComponent<Obstacle>())
        ob->Configure(m_speedMultiplier, mirror, m_target ? &m_target->sceneObject() : nullptr);
    ++m_obstaclesSpawned;
}

void EnemyManager::spawnEnemy(int pace, int& lastLane, float waveProgress, int waveLevel) {
    const WavesSettings& ws = settings();
    const ApplicationManager* a = app();
    EntitiesParents* parents = EntitiesParents::instance();
    const int ei = levelIndex(int(ws.enemiesDifficulties.size()), waveLevel);
    if (!a || !parents || ei < 0) return;
    eng::Random& random = world().random().gameplay;
    const EnemyDifficultyLevel& table = ws.enemiesDifficulties[size_t(ei)];
    // Asks the template, so a kind can be rejected before anything is instantiated.
    auto isSlow = [&](int type) {
        eng::SceneObject* t = GameAssets::find(world(), a->assets().enemies, type);
        const AEnemy* e = t ? t->getComponent<AEnemy>() : nullptr;
        return e && e->m_isSlow;
    };
    int type = table.GetRandomEnemyType(random);
    // Once the slow limit is reached, slow kinds are drawn again, but only kMaxRedraws times so
    // that the loop ends.
    for (int r = 0; r < kMaxRedraws && m_slowEnemiesCount >= kMaxSlowEnemies && isSlow(type); ++r)
        type = table.GetRandomEnemyType(random);
    if (m_slowEnemiesCount >= kMaxSlowEnemies && isSlow(type)) return;  // a table of slow kinds only: skip one
    eng::SceneObject* t = nullptr;
    eng::Vec3 at;
    int lane = -1;
    // This type is replaced by a left or right bonus with its own spawn point. It takes no lane:
    // lane stays -1 and lastLane is unchanged.
    if (type == 3) {
        const bool right = random.range(0, 2) == 0;
        t = GameAssets::find(world(), right ? a->assets().rightBonus : a->assets().leftBonus);
        const eng::SceneObject* spawn = (right ? parents->rightBonusSpawn : parents->leftBonusSpawn).get();
        if (spawn) at = spawn->transform().position();
    } else {
        t = GameAssets::find(world(), a->assets().enemies, type);
        const int lanes = int(parents->spawns.size());
        if (lanes <= 0) return;
        auto blocked = [&](int l) {
            // A lane is refused while a slow enemy holds it, or when it was used last and the pace
            // is the quickest, which would stack two enemies.
            return (l < int(m_slowEnemies.size()) && m_slowEnemies[size_t(l)]) || (l == lastLane && pace == 0);
        };
        lane = random.range(0, lanes);
        for (int r = 0; r < kMaxRedraws && blocked(lane); ++r) lane = random.range(0, lanes);
        if (blocked(lane)) {
            // Every lane held: the first free one, else skip this release.
            lane = -1;
            for (int l = 0; l < lanes && lane < 0; ++l)
                if (!blocked(l)) lane = l;
            if (lane < 0) return;
        }
        if (eng::SceneObject* p = parents->spawns[size_t(lane)].get()) at = p->transform().position();
        lastLane = lane;
    }
    if (!t) return;
    // Shifts the spawn by up to 0.2 units in a random direction.
    const eng::Vec2 jitter = random.insideUnitCircle() * 0.2f;
    eng::SceneObject& o = world().instantiate(*t, at + eng::Vec3{jitter.x, jitter.y, 0}, eng::Quat{},
                                              EntitiesParents::enemies());
    AEnemy* e = o.getComponent<AEnemy>();
    if (!e) return;
    e->Configure(m_speedMultiplier, waveProgress, true);
    e->SetTarget(m_target.get());
    ++m_enemiesSpawned;
    // Dropping the oldest first keeps the list within the capacity reserved in onCreate.
    if (m_releases.size() >= kReleasesKept) m_releases.erase(m_releases.begin());
    m_releases.push_back({lane, pace, type});
    // Slot and count change together here and in onEnemyDied; a slow enemy without a lane is not
    // counted.
    if (e->m_isSlow && lane >= 0 && lane < int(m_slowEnemies.size())) {
        m_slowEnemies[size_t(lane)] = e;
        ++m_slowEnemiesCount;
    }
}

void EnemyManager::onEnemyDied(AEnemy& e) {
    // Only an enemy that held a lane frees one.
    for (auto& slot : m_slowEnemies)
        if (slot.get() == &e) {
            slot = nullptr;
            m_slowEnemiesCount = std::max(m_slowEnemiesCount - 1, 0);
        }
}

void EnemyManager::onBossDied(ABoss& b) {
    // The signal is shared by all worlds, so bosses from another one are ignored.
    if (&b.world() != &world()) return;
    ApplicationManager* a = app();
    if (!a) return;
    a->datas().setLevel(a->datas().level() + 1);
    a->SaveGameDatas();
    // Subscribed before the stage table moves on, and only once even if another boss dies before
    // the biome changes.
    if (!m_biomeChangedId)
        m_biomeChangedId = MapManager::onBiomeChanged().add([self = eng::Ref<EnemyManager>(this)](const Biome& biome) {
            if (self) self->onBiomeChanged(biome);
        });
    a->content().stageTable.setLevel(a->datas().level());
    if (Player* p = m_target.get()) {
        p->GetPowerUp(PowerUpType::Magnet, 5);
        p->GetPowerUp(PowerUpType::Invincibility, 5);
        startRoutine(bossShake());
        if (p->resetAfterStage) p->ResetWeaponLevel();
    }
    // Without a map there is no biome to wait for.
    if (!MapManager::current) onBiomeChanged(*a->content().stageTable.currentBiome());
}

void EnemyManager::onBiomeChanged(const Biome&) {
    // The subscription serves one change only; clearing the id lets the next boss death subscribe
    // again.
    if (m_biomeChangedId) MapManager::onBiomeChanged().remove(m_biomeChangedId);
    m_biomeChangedId = 0;
    StartSpawning(m_target.get(), 0);
}

eng::Task EnemyManager::centreAndShake() {
    eng::SceneObject* rig = m_cameraRig.get();
    if (!rig) co_return;
    for (float t = 0; t < 1; t += world().time().deltaTime) {
        eng::Vec3 p = rig->transform().position();
        // Covers a share of the remaining distance each frame, 8% at 0.02 s, so about 2% is left
        // after the second. shakeRig then sets x to exactly 0.
        p.x = eng::mathf::lerpUnclamped(p.x, 0, world().time().deltaTime * 4);
        rig->transform().setPosition(p);
        co_await eng::nextFrame();
    }
    co_await shakeRig();
}

eng::Task EnemyManager::shakeRig() {
    eng::SceneObject* rig = m_cameraRig.get();
    if (!rig) co_return;
    eng::Vec3 at = rig->transform().position();
    at.x = 0;
    rig->transform().setPosition(at);
    for (float t = 0; t < 1.5f; t += world().time().deltaTime) {
        // Read afresh each frame so that movement on the other axes is kept.
        at = rig->transform().position();
        // Swings about 0.29 units to either side, nearly five times a second.
        at.x = std::sin(30 * t) / 3.5f;
        rig->transform().setPosition(at);
        co_await eng::nextFrame();
    }
}

eng::Task EnemyManager::bossShake() {
    // Raises the same player flag as the boss alert, for the length of the shake.
    if (Player* p = m_target.get()) p->isBossIncomming = true;
    co_await shakeRig();
    if (Player* p = m_target.get()) p->isBossIncomming = false;
}

}  // namespace sw

/*
 * Runs a leaping boss whose two phases share one pattern: drop something, wait, switch the
 * collider off and trigger a clip. Both attack slots lead to Land, which switches the collider
 * back on. The phase functions are handed to the base class in onCreate, and the attacks are bound
 * in onStart once the base has started.
 */
#include "enemies/bosses/bouboule_script.h"

#include "util/vibration_manager.h"
#include "enemies/bosses/boss_fields.h"
#include "enemies/new_enemy_manager.h"
#include "enemies/run_links.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"

namespace rs {

void BoubouleScript::onCreate() {
    BossEnemyScript::onCreate();
    // A collider assigned beforehand wins; otherwise the one on this object is used.
    if (!sphereCollider) sphereCollider = sceneObject().getComponent<eng::Collider2D>();
    phase1 = [this](float t) { return Phase1(t); };
    phase2 = [this](float t) { return Phase2(t); };
}

void BoubouleScript::onStart() {
    BossEnemyScript::onStart();
    playerScript = plr;
    enemyManager = findEnemyManager();
    bindAttack(0, [this] { Land(); });
    bindAttack(1, [this] { Land(); });
}

void BoubouleScript::ReadFields(const BossFields& f) {
    phase2HealthThreshold = f.number("phase2HealthThreshold", phase2HealthThreshold);
    p1Cadency = f.number("p1Cadency", p1Cadency);
    rocksPrefab = f.prefab("rocksPrefab");
    p2Cadency = f.number("p2Cadency", p2Cadency);
    meteorPrefab = f.prefab("meteorPrefab");
}

bool BoubouleScript::Phase1(float t) {
    // False means no attack began. With a cadency of 2, t = 1.9 is refused and t = 2 starts the
    // routine.
    if (t < p1Cadency || !bothAlive()) return false;
    startRoutine(rocksThenJump());
    return true;
}

bool BoubouleScript::Phase2(float t) {
    if (t < p2Cadency || !bothAlive()) return false;
    startRoutine(meteorThenJump());
    return true;
}

eng::Task BoubouleScript::rocksThenJump() {
    drop(rocksPrefab, kRocksX, kRocksY);
    drop(rocksPrefab, kRocksX, kRocksY);
    co_await eng::seconds(kRocksLeadSeconds);
    // The boss stays hittable through the 1.5 second lead and loses its collider just before the
    // jump is triggered. Only Land restores it, so the jump clip has to reach a bound attack.
    setColliderOn(false);
    trigger("spe");
}

eng::Task BoubouleScript::meteorThenJump() {
    drop(meteorPrefab, kMeteorX, kMeteorY);
    co_await eng::seconds(kMeteorLeadSeconds);
    setColliderOn(false);
    trigger("attack");
}

void BoubouleScript::setColliderOn(bool on) {
    if (eng::Collider2D* c = sphereCollider.get()) c->setEnabled(on);
}

void BoubouleScript::Land() {
    setColliderOn(true);
    shakeCamera(kLandShakeTime, kLandShakeStrength);
    VibrationManager::Vibrate(VibrationManager::Force::Heavy, 1);
}

void BoubouleScript::OnDied() {
    BossEnemyScript::OnDied();
    setAnimBool("Dead", true);
}

void BoubouleScript::remapReferences(const eng::CloneMap& map) {
    BossEnemyScript::remapReferences(map);
    map.remap(sphereCollider);
}

}  // namespace rs

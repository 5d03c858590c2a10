/*
 * Both phases set the same animator trigger and share one bound attack, so currentPhaseAttack
 * carries the choice between them. Each phase check waits for its cadency and for bothAlive,
 * records its number and fires the trigger; Attack later reads that number to drop a barrel or
 * start an aimed series.
 */
#include "enemies/bosses/troll_script.h"

#include "util/vibration_manager.h"
#include "enemies/bosses/boss_fields.h"
#include "enemies/new_enemy_manager.h"
#include "enemies/run_links.h"
#include "enemies/shooting_enemy.h"
#include "engine/scene/scene_object.h"

namespace rs {

void TrollScript::onCreate() {
    BossEnemyScript::onCreate();
    phase1 = [this](float t) { return Phase1(t); };
    phase2 = [this](float t) { return Phase2(t); };
}

void TrollScript::onStart() {
    BossEnemyScript::onStart();
    playerScript = plr;
    enemyManager = findEnemyManager();
    shootingEnemyScript = takeShooter([](eng::SceneObject& shot) { scaleInShot(shot); });
    bindAttack(0, [this] { Attack(); });
}

void TrollScript::ReadFields(const BossFields& f) {
    p1Cadency = f.number("p1Cadency", p1Cadency);
    barrelPrefab = f.prefab("barrelPrefab");
    p2Cadency = f.number("p2Cadency", p2Cadency);
    spawnedEnemies = f.spawnList("spawnedEnemies");
}

bool TrollScript::Phase1(float t) {
    if (t < p1Cadency || !bothAlive()) return false;
    // Written before the trigger, because Attack takes no argument and learns the phase only from
    // this field.
    currentPhaseAttack = 1;
    trigger("attack");
    return true;
}

bool TrollScript::Phase2(float t) {
    if (t < p2Cadency || !bothAlive()) return false;
    currentPhaseAttack = 2;
    trigger("attack");
    return true;
}

void TrollScript::Attack() {
    if (currentPhaseAttack == 1) {
        drop(barrelPrefab, kDropX, kDropY);
    } else if (ShootingEnemy* gun = shootingEnemyScript.get()) {
        startRoutine(aimedSeries(gun, kSeriesShots, kSeriesGap));
    }
    // Reached on both branches, even when the second phase finds no gun and nothing is fired.
    shakeCamera(kShakeTime, kShakeStrength);
    VibrationManager::Vibrate(VibrationManager::Force::Heavy, 1);
}

void TrollScript::OnDied() {
    BossEnemyScript::OnDied();
    setAnimBool("dead", true);
}

}  // namespace rs

/*
 * Runs a boss with two timed attacks, a dropped rock and a swept fan of shots. The phase functions
 * only raise an animator trigger; the damage comes later, when the clip reaches the attack bound
 * in onStart. That keeps the rock and the fan in step with the animation.
 */
#include "enemies/bosses/club_troll_script.h"

#include "util/vibration_manager.h"
#include "enemies/bosses/boss_fields.h"
#include "enemies/new_enemy_manager.h"
#include "enemies/run_links.h"
#include "enemies/shooting_enemy.h"
#include "engine/scene/scene_object.h"

namespace rs {

void ClubTrollScript::onCreate() {
    BossEnemyScript::onCreate();
    phase1 = [this](float t) { return Phase1(t); };
    phase2 = [this](float t) { return Phase2(t); };
}

void ClubTrollScript::onStart() {
    BossEnemyScript::onStart();
    playerScript = plr;
    enemyManager = findEnemyManager();
    shootingEnemyScript = takeShooter();
    bindAttack(0, [this] { ThrowRock(); });
    bindAttack(1, [this] { ShootFan(); });
}

void ClubTrollScript::ReadFields(const BossFields& f) {
    phase2HealthThreshold = f.number("phase2HealthThreshold", phase2HealthThreshold);
    p1Cadency = f.number("p1Cadency", p1Cadency);
    rocksPrefab = f.prefab("rocksPrefab");
    p2Cadency = f.number("p2Cadency", p2Cadency);
    spawnedEnemies = f.spawnList("spawnedEnemies");
}

bool ClubTrollScript::Phase1(float t) {
    // The wait must be over and bothAlive must hold; at the default cadency of 2, t = 1.5 does
    // nothing.
    if (t < p1Cadency || !bothAlive()) return false;
    trigger("Attack_Spe");
    return true;
}

bool ClubTrollScript::Phase2(float t) {
    if (t < p2Cadency || !bothAlive()) return false;
    trigger("attack");
    return true;
}

void ClubTrollScript::ThrowRock() {
    drop(rocksPrefab, kDropX, kDropY);
    // The shake and the vibration follow every smash, whatever drop did.
    shakeCamera(kShakeTime, kShakeStrength);
    VibrationManager::Vibrate(VibrationManager::Force::Heavy, 1);
}

void ClubTrollScript::ShootFan() {
    ShootingEnemy* gun = shootingEnemyScript.get();
    // Without a shooter the clip still plays, but no fan leaves.
    if (!gun) return;
    startRoutine(sweptFan(gun, muzzlePoint(*gun), kFanShots, kFanCone, kDownward, false));
}

void ClubTrollScript::OnDied() {
    BossEnemyScript::OnDied();
    setAnimBool("Dead", true);
}

}  // namespace rs

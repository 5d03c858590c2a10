/*
 * Runs a boss that fires through a ShootingEnemy in two styles. A phase function records which
 * style is due and asks the gun to attack; the gun's shoot request triggers the "attack" clip, and
 * the bound attack calls Attack, which sets up the bullet and fires. The recorded phase number is
 * what links the request to the shot.
 */
#include "enemies/bosses/cat_script.h"

#include "util/vibration_manager.h"
#include "enemies/bosses/boss_fields.h"
#include "enemies/new_enemy_manager.h"
#include "enemies/shooting_enemy.h"
#include "engine/scene/scene_object.h"

namespace rs {

void CatScript::onCreate() {
    BossEnemyScript::onCreate();
    phase1 = [this](float t) { return Phase1(t); };
    phase2 = [this](float t) { return Phase2(t); };
}

void CatScript::onStart() {
    BossEnemyScript::onStart();
    player = plr;
    enemyMan = findEnemyManager();
    ShootingEnemy* gun = takeShooter([](eng::SceneObject& shot) {
        scaleInShot(shot);
        VibrationManager::Vibrate(VibrationManager::Force::Heavy, 1);
    });
    shootingEnemyScript = gun;
    if (gun) {
        // Earlier listeners are removed first, so a request starts the clip and Attack does the
        // firing.
        gun->onShootRequested.clear();
        gun->onShootRequested += [this] { trigger("attack"); };
    }
    bindAttack(0, [this] { Attack(); });
}

void CatScript::ReadFields(const BossFields& f) {
    shootingCadency = f.number("shootingCadency", shootingCadency);
    bulletCount = f.integer("bulletCount", bulletCount);
    phase1bulletSpeed = f.number("phase1bulletSpeed", phase1bulletSpeed);
    phase1bullet = f.prefab("phase1bullet");
    p2Cadency = f.number("p2Cadency", p2Cadency);
    phase2bulletSpeed = f.number("phase2bulletSpeed", phase2bulletSpeed);
    phase2bullet = f.prefab("phase2bullet");
    spawnedEnemies = f.spawnList("spawnedEnemies");
}

bool CatScript::Phase1(float t) {
    ShootingEnemy* gun = shootingEnemyScript.get();
    if (t < shootingCadency || !gun) return false;
    // Set before TryAttack, because Attack reads it to choose between the series and the single
    // ball.
    currentPhaseShoot = 1;
    // The gun has the last word: if it refuses, the phase reports that no attack began.
    return gun->TryAttack();
}

bool CatScript::Phase2(float t) {
    ShootingEnemy* gun = shootingEnemyScript.get();
    if (t < p2Cadency || !gun) return false;
    currentPhaseShoot = 2;
    return gun->TryAttack();
}

void CatScript::Attack() {
    ShootingEnemy* gun = shootingEnemyScript.get();
    if (!gun) return;
    if (currentPhaseShoot == 1) {
        // A missing prefab leaves the gun's current bullet in place, while the speed is set either
        // way.
        if (phase1bullet) gun->enemyBullet = phase1bullet;
        gun->bulletSpeed = phase1bulletSpeed;
        startRoutine(aimedSeries(gun, bulletCount, kShotGap));
        return;
    }
    if (phase2bullet) gun->enemyBullet = phase2bullet;
    gun->bulletSpeed = phase2bulletSpeed;
    gun->ShootPlayer();
}

void CatScript::OnDied() {
    BossEnemyScript::OnDied();
    setAnimBool("Dead", true);
}

}  // namespace rs

/*
 * Both phases share one trigger and one bound attack, with currentShootingPhase telling Attack
 * which throw to make: a single ball or a swept fan. The phase checks wait for their cadency and
 * for bothAlive. Summoning runs separately, started by an animation event.
 */
#include "enemies/bosses/yeti_script.h"

#include "util/vibration_manager.h"
#include "enemies/bosses/boss_fields.h"
#include "enemies/new_enemy_manager.h"
#include "enemies/shooting_enemy.h"
#include "engine/anim/animator.h"
#include "engine/scene/scene_object.h"

namespace rs {

void YetiScript::onCreate() {
    BossEnemyScript::onCreate();
    phase1 = [this](float t) { return Phase1(t); };
    phase2 = [this](float t) { return Phase2(t); };
    if (eng::Animator* a = m_animator.get()) {
        eng::Ref<YetiScript> self(this);
        a->bindEvent("SpawnEnemies", [self](const eng::AnimationEvent&) {
            if (YetiScript* y = self.get()) y->SpawnEnemies();
        });
    }
}

void YetiScript::onStart() {
    BossEnemyScript::onStart();
    playerScript = plr;
    enemyManager = findEnemyManager();
    shootingEnemyScript = takeShooter([this](eng::SceneObject& shot) {
        // Looked up when a shot is dressed rather than captured earlier, because the field is
        // assigned only after takeShooter returns. Without a gun the muzzle passed on is null.
        const ShootingEnemy* gun = shootingEnemyScript.get();
        takeMuzzleLook(shot, gun ? gun->shootingPosition.get() : nullptr);
    });
    bindAttack(0, [this] { Attack(); });
}

void YetiScript::ReadFields(const BossFields& f) {
    phase2HealthThreshold = f.number("phase2HealthThreshold", phase2HealthThreshold);
    p1Cadency = f.number("p1Cadency", p1Cadency);
    p2Cadency = f.number("p2Cadency", p2Cadency);
    spawnedEnemies = f.spawnList("spawnedEnemies");
}

bool YetiScript::Phase1(float t) {
    if (t < p1Cadency || !bothAlive()) return false;
    // Must be in place before the animation reaches Attack, which has no other way to know the
    // phase.
    currentShootingPhase = 1;
    trigger("attack");
    return true;
}

bool YetiScript::Phase2(float t) {
    if (t < p2Cadency || !bothAlive()) return false;
    currentShootingPhase = 2;
    trigger("attack");
    return true;
}

void YetiScript::Attack() {
    ShootingEnemy* gun = shootingEnemyScript.get();
    // Leaves before the vibration, so a yeti without a gun does not buzz either.
    if (!gun) return;
    VibrationManager::Vibrate(VibrationManager::Force::Heavy, 1);
    const eng::Vec3 from = muzzlePoint(*gun);
    if (currentShootingPhase == 1) {
        // The hero's position read as a direction, not the way from the muzzle.
        const PlayerScript* p = playerScript.get();
        // A hero at (2, -3) gives the direction (2, -3) wherever the muzzle is; from a muzzle at
        // (0, 4) the straight way would be (2, -7).
        const eng::Vec3 dir = p ? p->transform().position() : eng::Vec3{0, -1, 0};
        // A hero standing exactly at the origin gives a zero vector, which has no direction, so
        // the ball goes straight down.
        gun->Shoot(from, dir.sqrMagnitude() > 0 ? dir : eng::Vec3{0, -1, 0});
        return;
    }
    startRoutine(sweptFan(gun, from, kP2Shots, kP2Cone, aimAngleFrom(from), false));
}

void YetiScript::SpawnEnemies() { startRoutine(summonList(spawnedEnemies, kSummonGap, {})); }

void YetiScript::OnDied() {
    BossEnemyScript::OnDied();
    trigger("Die");
}

}  // namespace rs

/*
 * Runs a boss that fires aimed shots, singly in phase 1 and in counted bursts in phase 2. Both
 * phases choose the gun's bullet and call TryAttack; the gun's request triggers the clip, whose
 * bound attack fires at the player. Phase 2 keeps its own timer and shot count between calls, and
 * both are cleared during the cooldown.
 */
#include "enemies/bosses/dragon_fafnir_script.h"

#include "util/vibration_manager.h"
#include "enemies/bosses/boss_fields.h"
#include "enemies/shooting_enemy.h"
#include "engine/anim/animator.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace rs {

void DragonFafnirScript::onCreate() {
    BossEnemyScript::onCreate();
    if (!fafnirAnimator) fafnirAnimator = m_animator;
    phase1 = [this](float t) { return Phase1(t); };
    phase2 = [this](float t) { return Phase2(t); };
}

void DragonFafnirScript::onStart() {
    BossEnemyScript::onStart();
    ShootingEnemy* gun = takeShooter([this](eng::SceneObject& shot) { OnShot(shot); });
    shootingEnemyScript = gun;
    if (gun) {
        // The gun's original bullet is saved here, since phase 2 overwrites it and phase 1 puts it
        // back.
        firstPhaseBullet = gun->enemyBullet;
        gun->onShootRequested.clear();
        gun->onShootRequested += [this] {
            if (eng::Animator* a = fafnirAnimator.get()) a->setTrigger("attack");
        };
    }
    bindAttack(0, [this] { Attack(); });
}

void DragonFafnirScript::ReadFields(const BossFields& f) {
    phase2HealthThreshold = f.number("phase2HealthThreshold", phase2HealthThreshold);
    shootingCadency = f.number("shootingCadency", shootingCadency);
    p2Cadency = f.number("p2Cadency", p2Cadency);
    p2CooldownTime = f.number("p2CooldownTime", p2CooldownTime);
    shootsInRow = f.integer("shootsInRow", shootsInRow);
    secondPhaseBullet = f.prefab("secondPhaseBullet");
}

bool DragonFafnirScript::Phase1(float t) {
    ShootingEnemy* gun = shootingEnemyScript.get();
    if (!gun) return false;
    gun->enemyBullet = firstPhaseBullet;
    return t >= shootingCadency && gun->TryAttack();
}

bool DragonFafnirScript::Phase2(float t) {
    ShootingEnemy* gun = shootingEnemyScript.get();
    if (!gun) return false;
    if (secondPhaseBullet) gun->enemyBullet = secondPhaseBullet;
    // The count is cleared only here, so each burst needs t to start below the cooldown; otherwise
    // the old count would end it at once.
    if (t < p2CooldownTime) {
        shootingTimer = 0;
        currentShotsInARow = 0;
        return false;
    }
    shootingTimer += world().time().deltaTime;
    // The timer restarts only when the gun accepts, so a refused shot is tried again on the next
    // call. With a cooldown of 1, a cadency of 0.25 and 5 shots, an unhindered burst runs from
    // about t = 1.25 to 2.25.
    if (shootingTimer >= p2Cadency && gun->TryAttack()) {
        shootingTimer = 0;
        ++currentShotsInARow;
    }
    p2shootsLeft = shootsInRow - currentShotsInARow;
    // The phase reports its attack done only after the full burst.
    return currentShotsInARow >= shootsInRow;
}

void DragonFafnirScript::Attack() {
    if (ShootingEnemy* gun = shootingEnemyScript.get()) gun->ShootPlayer();
}

void DragonFafnirScript::OnShot(eng::SceneObject& shot) {
    scaleInShot(shot);  // up to the shot's own scale
    VibrationManager::Vibrate(VibrationManager::Force::Heavy, 1);
}

void DragonFafnirScript::OnDied() {
    BossEnemyScript::OnDied();
    if (eng::Animator* a = fafnirAnimator.get()) a->setTrigger("Dead");
}

void DragonFafnirScript::remapReferences(const eng::CloneMap& map) {
    BossEnemyScript::remapReferences(map);
    map.remap(fafnirAnimator);
}

}  // namespace rs

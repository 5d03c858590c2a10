/*
 * Throws two different fans from one gun through a single animation trigger. Each phase check
 * stores its number in currentPhaseShooting and triggers "attack"; when attack 0 calls Shoot, that
 * number picks speed, shot count, angle and direction. Summoning is separate and starts from the
 * "SpawnEnemies" animation event.
 */
#include "enemies/bosses/odin_script.h"

#include "util/vibration_manager.h"
#include "enemies/bosses/boss_fields.h"
#include "enemies/new_enemy_manager.h"
#include "enemies/shooting_enemy.h"
#include "engine/anim/animator.h"
#include "engine/scene/scene_object.h"

namespace rs {

void OdinScript::onCreate() {
    BossEnemyScript::onCreate();
    phase1 = [this](float t) { return Phase1(t); };
    phase2 = [this](float t) { return Phase2(t); };
    if (eng::Animator* a = m_animator.get()) {
        // A Ref is captured in place of a bare pointer, so the handler can tell when Odin is gone.
        eng::Ref<OdinScript> self(this);
        a->bindEvent("SpawnEnemies", [self](const eng::AnimationEvent&) {
            if (OdinScript* o = self.get()) o->SpawnEnemies();
        });
    }
}

void OdinScript::onStart() {
    BossEnemyScript::onStart();
    player = plr;
    enemyMan = findEnemyManager();
    shootingEnemyScript = takeShooter([](eng::SceneObject& shot) {
        scaleInShot(shot);
        VibrationManager::Vibrate(VibrationManager::Force::Medium, 1);
    });
    bindAttack(0, [this] { Shoot(); });
}

void OdinScript::ReadFields(const BossFields& f) {
    shootingCadency = f.number("shootingCadency", shootingCadency);
    bulletCount = f.integer("bulletCount", bulletCount);
    coneAngle = f.number("coneAngle", coneAngle);
    p1BulletSpeed = f.number("p1BulletSpeed", p1BulletSpeed);
    p2Cadency = f.number("p2Cadency", p2Cadency);
    p2BulletSpeed = f.number("p2BulletSpeed", p2BulletSpeed);
    spawnedEnemies = f.spawnList("spawnedEnemies");
}

bool OdinScript::Phase1(float t) {
    const ShootingEnemy* gun = shootingEnemyScript.get();
    if (t < shootingCadency || !gun || !gun->CanShoot()) return false;
    // Must be stored before the trigger, since Shoot has no other way to know which phase asked.
    currentPhaseShooting = 1;
    trigger("attack");
    return true;
}

bool OdinScript::Phase2(float t) {
    // Does not look at the gun, unlike phase 1; if there is none, the animation is still triggered
    // and Shoot returns without firing.
    if (t < p2Cadency) return false;
    currentPhaseShooting = 2;
    trigger("attack");
    return true;
}

void OdinScript::Shoot() {
    ShootingEnemy* gun = shootingEnemyScript.get();
    if (!gun) return;
    const eng::Vec3 from = muzzlePoint(*gun);
    if (currentPhaseShooting == 1) {
        // Both branches write the speed before firing, because the gun is shared and would
        // otherwise keep the other phase's value.
        gun->bulletSpeed = p1BulletSpeed;
        instantFan(*gun, from, bulletCount, coneAngle, aimAngleFrom(from));
    } else {
        gun->bulletSpeed = p2BulletSpeed;
        instantFan(*gun, from, kRingShots, kRingAngle, kDownward);
    }
}

void OdinScript::SpawnEnemies() { startRoutine(summonList(spawnedEnemies, kSummonGap, {})); }

void OdinScript::OnDied() {
    BossEnemyScript::OnDied();
    setAnimBool("dead", true);
}

}  // namespace rs

/*
 * An attack passes through several hands. A phase check sets currentPhase and calls the gun's
 * TryAttack; the gun's request comes back to OnShootRequested, which picks an animator trigger;
 * the shooting methods bound to attack slots 0 to 2 then launch the bullets. The fields
 * currentPhase and shootWithLeft carry the choice along this path. Summoning stands apart and
 * starts from an animation event.
 */
#include "enemies/bosses/valkyrie_script.h"

#include "enemies/bosses/boss_fields.h"
#include "enemies/new_enemy_manager.h"
#include "enemies/shooting_enemy.h"
#include "engine/anim/animator.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"

namespace rs {

void ValkyrieScript::onCreate() {
    BossEnemyScript::onCreate();
    phase1 = [this](float t) { return Phase1(t); };
    phase2 = [this](float t) { return Phase2(t); };
    if (eng::Animator* a = m_animator.get()) {
        eng::Ref<ValkyrieScript> self(this);
        a->bindEvent("SpawnEnemies", [self](const eng::AnimationEvent&) {
            if (ValkyrieScript* v = self.get()) v->SpawnEnemies();
        });
    }
}

void ValkyrieScript::onStart() {
    BossEnemyScript::onStart();
    enemyMan = findEnemyManager();
    ShootingEnemy* gun = takeShooter([](eng::SceneObject& shot) { scaleInShot(shot); });
    shootingEnemyScript = gun;
    if (gun) {
        // Drops handlers subscribed earlier, so that a request leads only to this class's choice
        // of animation.
        gun->onShootRequested.clear();
        gun->onShootRequested += [this] { OnShootRequested(); };
    }
    bindAttack(0, [this] { ShootLeft(); });
    bindAttack(1, [this] { ShootRight(); });
    bindAttack(2, [this] { ShootSpecial(); });
}

void ValkyrieScript::ReadFields(const BossFields& f) {
    phase2HealthThreshold = f.number("phase2HealthThreshold", phase2HealthThreshold);
    shootingCadency = f.number("shootingCadency", shootingCadency);
    leftHandShootPos = f.part("leftHandShootPos");
    rightHandShootPos = f.part("rightHandShootPos");
    bulletCount = f.integer("bulletCount", bulletCount);
    coneAngle = f.number("coneAngle", coneAngle);
    p2Cadency = f.number("p2Cadency", p2Cadency);
    firstPhaseBullet = f.prefab("firstPhaseBullet");
    secondPhaseBullet = f.prefab("secondPhaseBullet");
    spawnedEnemies = f.spawnList("spawnedEnemies");
}

bool ValkyrieScript::Phase1(float t) {
    ShootingEnemy* gun = shootingEnemyScript.get();
    if (t < shootingCadency || !gun) return false;
    // Must be set before TryAttack, because OnShootRequested reads it to tell a volley from a
    // special.
    currentPhase = 0;
    // The gun's answer is passed on, so a refused attempt does not count as an attack made.
    return gun->TryAttack();
}

bool ValkyrieScript::Phase2(float t) {
    ShootingEnemy* gun = shootingEnemyScript.get();
    if (t < p2Cadency || !gun) return false;
    currentPhase = 1;
    return gun->TryAttack();
}

void ValkyrieScript::OnShootRequested() {
    if (currentPhase == 1) {
        trigger("attack_spe");
        return;
    }
    trigger(shootWithLeft ? "attack_left" : "attack_right");
    // Flipped only for volleys, so a special in between does not disturb the order: left, special,
    // right. Volley relies on the flip having already happened.
    shootWithLeft = !shootWithLeft;
}

void ValkyrieScript::Volley(const eng::SceneObject* hand) {
    ShootingEnemy* gun = shootingEnemyScript.get();
    if (!gun || !hand) return;
    // Set again for each volley, since ShootSpecial leaves its own bullet on the gun. A null
    // prefab keeps whatever bullet is there.
    if (firstPhaseBullet) gun->enemyBullet = firstPhaseBullet;
    // The hands sweep opposite ways: from the first slot after a left-hand
    // request (the flag is now false), from the last one after a right-hand one.
    startRoutine(sweptFan(gun, hand->transform().position(), bulletCount, coneAngle, kDownward, shootWithLeft));
}

void ValkyrieScript::ShootSpecial() {
    ShootingEnemy* gun = shootingEnemyScript.get();
    if (!gun) return;
    if (secondPhaseBullet) gun->enemyBullet = secondPhaseBullet;
    // The series is given no starting point, so the hand is set on the gun itself. Volleys are not
    // affected, as they pass their hand's position directly.
    gun->shootingPosition = rightHandShootPos;
    startRoutine(aimedSeries(gun, kSpecialShots, kSpecialGap));
}

void ValkyrieScript::SpawnEnemies() { startRoutine(summonList(spawnedEnemies, kSummonGap, {})); }

void ValkyrieScript::OnDied() {
    BossEnemyScript::OnDied();
    trigger("Dead");
}

void ValkyrieScript::remapReferences(const eng::CloneMap& map) {
    BossEnemyScript::remapReferences(map);
    map.remap(leftHandShootPos);
    map.remap(rightHandShootPos);
}

}  // namespace rs

/*
 * Fires aimed bursts from two hands that share a single gun. The phase checks only trigger
 * animations; the bound attacks 0, 1 and 2 then start handBurst for both hands, the left or the
 * right. Each burst is a routine of its own, so with both hands the two run side by side.
 */
#include "enemies/bosses/mammoth_script.h"

#include "util/vibration_manager.h"
#include "enemies/bosses/boss_fields.h"
#include "enemies/new_enemy_manager.h"
#include "enemies/shooting_enemy.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"

namespace rs {

void MammothScript::onCreate() {
    BossEnemyScript::onCreate();
    phase1 = [this](float t) { return Phase1(t); };
    phase2 = [this](float t) { return Phase2(t); };
}

void MammothScript::onStart() {
    BossEnemyScript::onStart();
    player = plr;
    enemyMan = findEnemyManager();
    shootingEnemyScript = takeShooter([](eng::SceneObject& shot) {
        scaleInShot(shot);
        VibrationManager::Vibrate(VibrationManager::Force::Light, 1);
    });
    bindAttack(0, [this] { ShootBoth(); });
    bindAttack(1, [this] { ShootLeft(); });
    bindAttack(2, [this] { ShootRight(); });
}

void MammothScript::ReadFields(const BossFields& f) {
    shootingCadency = f.number("shootingCadency", shootingCadency);
    bulletCount = f.integer("bulletCount", bulletCount);
    leftHand = f.part("leftHand");
    rightHand = f.part("rightHand");
    p2Cadency = f.number("p2Cadency", p2Cadency);
}

bool MammothScript::Phase1(float t) {
    const ShootingEnemy* gun = shootingEnemyScript.get();
    if (t < shootingCadency || !gun || !gun->CanShoot()) return false;
    trigger(nextLeft ? "attack_left" : "attack_right");
    // Flips when the animation is triggered, so the sides alternate even if the burst is later cut
    // short.
    nextLeft = !nextLeft;
    return true;
}

bool MammothScript::Phase2(float t) {
    if (t < p2Cadency) return false;
    trigger("attack");
    return true;
}

void MammothScript::ShootBoth() {
    ShootLeft();
    ShootRight();
}

void MammothScript::ShootLeft() { startRoutine(handBurst(leftHand)); }

void MammothScript::ShootRight() { startRoutine(handBurst(rightHand)); }

eng::Task MammothScript::handBurst(eng::Ref<eng::SceneObject> hand) {
    for (int i = 0; i < bulletCount; ++i) {
        if (i > 0) co_await eng::seconds(kShotGap);
        ShootingEnemy* gun = shootingEnemyScript.get();
        // Checked before each shot, as the gun or the hand may vanish during a wait; a bulletCount
        // of 0 fires nothing.
        if (!gun || !hand) co_return;
        // Set again for every shot, because the other hand's burst may have pointed the shared gun
        // elsewhere during the wait.
        gun->shootingPosition = hand;
        gun->ShootPlayer();
    }
}

void MammothScript::OnDied() {
    BossEnemyScript::OnDied();
    setAnimBool("Dead", true);
}

void MammothScript::remapReferences(const eng::CloneMap& map) {
    BossEnemyScript::remapReferences(map);
    // Points a clone at its own hands, not at those of the object it was copied from.
    map.remap(leftHand);
    map.remap(rightHand);
}

}  // namespace rs

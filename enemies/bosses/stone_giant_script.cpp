/*
 * The phase checks only decide when to attack: they compare the time passed in with a cadency plus
 * delay and set an animator trigger. The shots come from ShootFan and ShootSpray, which onStart
 * binds to attack slots 0 and 1. The field delay links the phases, since Phase2 sets it and Phase1
 * clears it after its next attack.
 */
#include "enemies/bosses/stone_giant_script.h"

#include "util/vibration_manager.h"
#include "enemies/bosses/boss_fields.h"
#include "enemies/run_links.h"
#include "enemies/shooting_enemy.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"

namespace rs {

void StoneGiantScript::onCreate() {
    BossEnemyScript::onCreate();
    phase1 = [this](float t) { return Phase1(t); };
    phase2 = [this](float t) { return Phase2(t); };
}

void StoneGiantScript::onStart() {
    BossEnemyScript::onStart();
    playerScript = plr;
    shootingEnemyScript = takeShooter([](eng::SceneObject& shot) { scaleInShot(shot); });
    bindAttack(0, [this] { ShootFan(); });
    bindAttack(1, [this] { ShootSpray(); });
}

void StoneGiantScript::ReadFields(const BossFields& f) {
    phase2HealthThreshold = f.number("phase2HealthThreshold", phase2HealthThreshold);
    p1Cadency = f.number("p1Cadency", p1Cadency);
    p1ShootPos = f.part("p1ShootPos");
    p1BulletCount = f.integer("p1BulletCount", p1BulletCount);
    p1ConeAngle = f.number("p1ConeAngle", p1ConeAngle);
    p2Cadency = f.number("p2Cadency", p2Cadency);
    p2ShootPos = f.part("p2ShootPos");
    p2BulletCount = f.integer("p2BulletCount", p2BulletCount);
}

bool StoneGiantScript::Phase1(float t) {
    const ShootingEnemy* gun = shootingEnemyScript.get();
    // A refusal leaves delay as it was, so the extra wait holds until an attack really starts.
    // With p1Cadency 2 and delay 4 the trigger comes at t = 6 at the earliest.
    if (t < p1Cadency + delay || !gun || !gun->CanShoot()) return false;
    trigger("attack");
    delay = 0;
    return true;
}

bool StoneGiantScript::Phase2(float t) {
    if (t < p2Cadency + delay) return false;
    trigger("spe");
    // Counts from the next check on, including a further Phase2: with p2Cadency 3 the first attack
    // can come at t = 3 and the following one at t = 7.
    delay = kPhase2Delay;
    return true;
}

void StoneGiantScript::ShootFan() {
    ShootingEnemy* gun = shootingEnemyScript.get();
    if (!gun) return;
    const eng::SceneObject* at = p1ShootPos.get();
    const eng::Vec3 from = at ? at->transform().position() : muzzlePoint(*gun);
    // The aim angle is taken from the same point the fan starts at, so a missing p1ShootPos moves
    // both to the muzzle together.
    startRoutine(sweptFan(gun, from, p1BulletCount, p1ConeAngle, aimAngleFrom(from), false));
    shakeCamera(kP1ShakeTime, kP1ShakeStrength);
    VibrationManager::Vibrate(VibrationManager::Force::Heavy, 1);
}

void StoneGiantScript::ShootSpray() {
    ShootingEnemy* gun = shootingEnemyScript.get();
    if (!gun) return;
    const eng::SceneObject* at = p2ShootPos.get();
    instantFan(*gun, at ? at->transform().position() : muzzlePoint(*gun), p2BulletCount, kP2Cone, kDownward);
    shakeCamera(kP2ShakeTime, kP2ShakeStrength);
    VibrationManager::Vibrate(VibrationManager::Force::Heavy, 1);
}

void StoneGiantScript::OnDied() {
    BossEnemyScript::OnDied();
    setAnimBool("Dead", true);
}

void StoneGiantScript::remapReferences(const eng::CloneMap& map) {
    BossEnemyScript::remapReferences(map);
    // Without these a cloned giant would go on shooting from the parts of the object it was copied
    // from.
    map.remap(p1ShootPos);
    map.remap(p2ShootPos);
}

}  // namespace rs

/*
 * Runs a boss that fires a timed fan in phase 1 and places a wall prefab in phase 2. The fan goes
 * through the gun: TryAttack raises a request, the handler triggers "attack", and attack 0 starts
 * the outwardFan routine. The wall skips the animation and uses the gun only as a gate.
 */
#include "enemies/bosses/hissy_cats_script.h"

#include "util/vibration_manager.h"
#include "enemies/bosses/boss_fields.h"
#include "enemies/new_enemy_manager.h"
#include "enemies/shooting_enemy.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/random.h"

namespace rs {

void HissyCatsScript::onCreate() {
    BossEnemyScript::onCreate();
    phase1 = [this](float t) { return Phase1(t); };
    phase2 = [this](float t) { return Phase2(t); };
}

void HissyCatsScript::onStart() {
    BossEnemyScript::onStart();
    player = plr;
    enemyMan = findEnemyManager();
    ShootingEnemy* gun = takeShooter([](eng::SceneObject& shot) {
        scaleInShot(shot);
        VibrationManager::Vibrate(VibrationManager::Force::Light, 1);
    });
    shootingEnemyScript = gun;
    if (gun) {
        gun->onShootRequested.clear();
        gun->onShootRequested += [this] { trigger("attack"); };
    }
    bindAttack(0, [this] { Attack(); });
}

void HissyCatsScript::ReadFields(const BossFields& f) {
    phase2HealthThreshold = f.number("phase2HealthThreshold", phase2HealthThreshold);
    shootingCadency = f.number("shootingCadency", shootingCadency);
    p2Cadency = f.number("p2Cadency", p2Cadency);
    catWall = f.prefab("catWall");
}

bool HissyCatsScript::Phase1(float t) {
    ShootingEnemy* gun = shootingEnemyScript.get();
    // The order matters: TryAttack can start an attack, so it is reached only once the cadence has
    // passed and a gun exists.
    return t >= shootingCadency && gun && gun->TryAttack();
}

bool HissyCatsScript::Phase2(float t) {
    const ShootingEnemy* gun = shootingEnemyScript.get();
    if (t < p2Cadency || !gun || !gun->CanShoot()) return false;
    wallSlot(catWall, world().random().gameplay.range(0, kWallSlots), kWallScale);
    return true;
}

// Pairs of shots, one to each side: n = 7 gives 2 * (3 + 1) = 8 shots, covering slots 0 to 7.
int HissyCatsScript::OutwardShotCount(int n) { return 2 * (n / 2 + 1); }

int HissyCatsScript::OutwardSlot(int shot, int n) {
    // Even shots climb and odd shots descend: n = 7 gives 4, 3, 5, 2, 6, 1, 7, 0. An even n starts
    // both sides on n / 2, so that slot is fired twice.
    const int step = shot / 2;
    return shot % 2 == 0 ? (n + 1) / 2 + step : n / 2 - step;
}

void HissyCatsScript::Attack() {
    ShootingEnemy* gun = shootingEnemyScript.get();
    if (!gun) return;
    const eng::Vec3 from = muzzlePoint(*gun);
    // Muzzle and aim are taken once here, so the fan does not follow the hero while it opens.
    startRoutine(outwardFan(from, aimAngleFrom(from)));
}

eng::Task HissyCatsScript::outwardFan(eng::Vec3 from, float center) {
    const int shots = OutwardShotCount(kFanShots);
    for (int s = 0; s < shots; ++s) {
        if (s > 0) co_await eng::seconds(kFanStep);
        ShootingEnemy* gun = shootingEnemyScript.get();
        if (!gun) co_return;
        shootAt(*gun, from, fanAngle(OutwardSlot(s, kFanShots), kFanShots, kFanCone, center));
    }
}

void HissyCatsScript::OnDied() {
    BossEnemyScript::OnDied();
    setAnimBool("dead", true);
}

}  // namespace rs

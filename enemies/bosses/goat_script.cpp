/*
 * Drives a boss that needs no gun: both phases wait for their cadence and for bothAlive. Phase 1
 * only triggers the "attack" animation, and the ice falls later, when attack 0 calls DropIce;
 * phase 2 places its wall at once, with no animation in between.
 */
#include "enemies/bosses/goat_script.h"

#include "util/vibration_manager.h"
#include "enemies/bosses/boss_fields.h"
#include "enemies/new_enemy_manager.h"
#include "enemies/run_links.h"
#include "engine/scene/world.h"
#include "engine/services/random.h"

namespace rs {

void GoatScript::onCreate() {
    BossEnemyScript::onCreate();
    phase1 = [this](float t) { return Phase1(t); };
    phase2 = [this](float t) { return Phase2(t); };
}

void GoatScript::onStart() {
    BossEnemyScript::onStart();
    player = plr;
    enemyMan = findEnemyManager();
    bindAttack(0, [this] { DropIce(); });
}

void GoatScript::ReadFields(const BossFields& f) {
    phase2HealthThreshold = f.number("phase2HealthThreshold", phase2HealthThreshold);
    shootingCadency = f.number("shootingCadency", shootingCadency);
    iceCubePrefab = f.prefab("iceCubePrefab");
    p2Cadency = f.number("p2Cadency", p2Cadency);
    goatWall = f.prefab("goatWall");
}

bool GoatScript::Phase1(float t) {
    if (t < shootingCadency || !bothAlive()) return false;
    // Returning true here means the attack was asked for, not that the ice has already dropped.
    trigger("attack");
    return true;
}

bool GoatScript::Phase2(float t) {
    if (t < p2Cadency || !bothAlive()) return false;
    // The slot is drawn afresh for each wall, so the same one can come up twice running.
    wallSlot(goatWall, world().random().gameplay.range(0, kWallSlots), kWallScale);
    return true;
}

void GoatScript::DropIce() {
    drop(iceCubePrefab, kDropX, kDropY);
    shakeCamera(kShakeTime, kShakeStrength);
    VibrationManager::Vibrate(VibrationManager::Force::Heavy, 1);
}

void GoatScript::OnDied() {
    BossEnemyScript::OnDied();
    trigger("Die");
}

}  // namespace rs

/*
 * Launches its walls directly from the phase functions, with no gun or animation callback in
 * between. Both phases wait for their cadence and for bothAlive, then draw a slot from the
 * gameplay random stream: phase 1 fills the drawn slot, phase 2 fills the others.
 */
#include "enemies/bosses/bat_script.h"

#include "enemies/bosses/boss_fields.h"
#include "enemies/new_enemy_manager.h"
#include "engine/scene/world.h"
#include "engine/services/random.h"

namespace rs {

void BatScript::onCreate() {
    BossEnemyScript::onCreate();
    phase1 = [this](float t) { return Phase1(t); };
    phase2 = [this](float t) { return Phase2(t); };
}

void BatScript::onStart() {
    BossEnemyScript::onStart();
    playerScript = plr;
    enemyMan = findEnemyManager();
}

void BatScript::ReadFields(const BossFields& f) {
    batWall = f.prefab("batWall");
    phase2HealthThreshold = f.number("phase2HealthThreshold", phase2HealthThreshold);
    shootingCadency = f.number("shootingCadency", shootingCadency);
    p2Cadency = f.number("p2Cadency", p2Cadency);
}

bool BatScript::Phase1(float t) {
    if (t < shootingCadency || !bothAlive()) return false;
    wallSlot(batWall, world().random().gameplay.range(0, kWallSlots), kWallScale);
    return true;
}

bool BatScript::Phase2(float t) {
    if (t < p2Cadency || !bothAlive()) return false;
    // Drawn once before the loop so that the gap stays the same for the whole volley: with open at
    // 2, slot 2 is skipped and the rest get a wall.
    const int open = world().random().gameplay.range(0, kWallSlots);
    for (int slot = 0; slot < kWallSlots; ++slot)
        if (slot != open) wallSlot(batWall, slot, kWallScale);
    return true;
}

void BatScript::OnDied() {
    BossEnemyScript::OnDied();
    setAnimBool("Dead", true);
}

}  // namespace rs

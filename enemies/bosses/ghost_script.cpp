/*
 * Runs a boss whose two attacks share one gun and one animation trigger. A phase check records its
 * number in shootingPhase and asks the gun to attack; the gun's request handler mirrors the body
 * and triggers "attack", and Attack, bound as attack 0, reads shootingPhase to pick the timed
 * sweep or the instant fan. Summoning runs apart from this path, started by an animation event.
 */
#include "enemies/bosses/ghost_script.h"

#include "util/vibration_manager.h"
#include "enemies/bosses/boss_fields.h"
#include "enemies/new_enemy_manager.h"
#include "enemies/shooting_enemy.h"
#include "engine/anim/animator.h"
#include "engine/scene/scene_object.h"

namespace rs {

void GhostScript::onCreate() {
    BossEnemyScript::onCreate();
    phase1 = [this](float t) { return Phase1(t); };
    phase2 = [this](float t) { return Phase2(t); };
    if (eng::Animator* a = m_animator.get()) {
        // The handler keeps a Ref and tests it when the event fires, so an event that outlives the
        // ghost does nothing.
        eng::Ref<GhostScript> self(this);
        a->bindEvent("SpawnEnemies", [self](const eng::AnimationEvent&) {
            if (GhostScript* g = self.get()) g->SpawnEnemies();
        });
    }
}

void GhostScript::onStart() {
    BossEnemyScript::onStart();
    player = plr;
    enemyMan = findEnemyManager();
    ShootingEnemy* gun = takeShooter([](eng::SceneObject& shot) {
        scaleInShot(shot);
        VibrationManager::Vibrate(VibrationManager::Force::Light, 1);
    });
    shootingEnemyScript = gun;
    if (gun) {
        // Earlier handlers are dropped first, so a shot request leads to OnShootRequested alone.
        gun->onShootRequested.clear();
        gun->onShootRequested += [this] { OnShootRequested(); };
    }
    bindAttack(0, [this] { Attack(); });
}

void GhostScript::ReadFields(const BossFields& f) {
    shootingCadency = f.number("shootingCadency", shootingCadency);
    bulletCount = f.integer("bulletCount", bulletCount);
    coneAngle = f.number("coneAngle", coneAngle);
    p2Cadency = f.number("p2Cadency", p2Cadency);
    spawnedEnemies = f.spawnList("spawnedEnemies");
}

bool GhostScript::Phase1(float t) {
    ShootingEnemy* gun = shootingEnemyScript.get();
    if (t < shootingCadency || !gun) return false;
    // Set before TryAttack, because the request it raises leads on to Attack, which reads this
    // value.
    shootingPhase = 1;
    return gun->TryAttack();
}

bool GhostScript::Phase2(float t) {
    ShootingEnemy* gun = shootingEnemyScript.get();
    if (t < p2Cadency || !gun) return false;
    shootingPhase = 2;
    return gun->TryAttack();
}

void GhostScript::OnShootRequested() {
    eng::Transform& t = transform();
    eng::Vec3 s = t.localScale();
    s.x = -s.x;
    t.setLocalScale(s);
    trigger("attack");
}

float GhostScript::SweepAngle(int shot, int n, float cone) {
    // With n = 6, shots 0 to 5 take slots 0 to 5 of 6; then shot 6 takes slot 7 of 7 and shot 12,
    // the last, slot 1 of 7.
    if (shot < n) return fanAngle(shot, n, cone, kDownward);
    // Back on a grid of n + 1 slots, from slot n + 1 down to slot 1.
    return fanAngle(n + 1 - (shot - n), n + 1, cone, kDownward);
}

void GhostScript::Attack() {
    ShootingEnemy* gun = shootingEnemyScript.get();
    if (!gun) return;
    if (shootingPhase == 1) {
        startRoutine(sweepAndReturn(muzzlePoint(*gun)));
        return;
    }
    instantFan(*gun, transform().position(), kP2Shots, kP2Cone, kDownward);
}

eng::Task GhostScript::sweepAndReturn(eng::Vec3 from) {
    const int n = bulletCount;
    const int shots = SweepShotCount(n);
    for (int s = 0; s < shots; ++s) {
        if (s > 0) co_await eng::seconds(kSweepStep);
        // Looked up again after each wait, since the gun may be gone by then, which ends the sweep
        // early.
        ShootingEnemy* gun = shootingEnemyScript.get();
        if (!gun) co_return;
        shootAt(*gun, from, SweepAngle(s, n, coneAngle));
    }
}

void GhostScript::SpawnEnemies() { startRoutine(summonList(spawnedEnemies, kSummonGap, {})); }

void GhostScript::OnDied() {
    BossEnemyScript::OnDied();
    trigger("Dead");
}

}  // namespace rs

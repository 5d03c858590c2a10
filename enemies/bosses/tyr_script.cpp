/*
 * Phase1 works in two steps around invincibleLeft: one call starts the hiding, and later calls
 * count it down until one ends it and returns true. Phase2 returns true at once and leaves the
 * unhiding to a routine. Both drive the "Hide" animator flag, and Attack picks its fan by
 * currentPhaseAttack.
 */
#include "enemies/bosses/tyr_script.h"

#include "enemies/bosses/boss_fields.h"
#include "enemies/enemy_shield_fx.h"
#include "enemies/new_enemy_manager.h"
#include "enemies/shooting_enemy.h"
#include "engine/anim/animator.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace rs {

void TyrScript::onCreate() {
    BossEnemyScript::onCreate();
    phase1 = [this](float t) { return Phase1(t); };
    phase2 = [this](float t) { return Phase2(t); };
    if (eng::Animator* a = m_animator.get()) {
        // The animator keeps this callback, so it holds a Ref and checks it instead of relying on
        // a bare this.
        eng::Ref<TyrScript> self(this);
        a->bindEvent("HideByAnimation", [self](const eng::AnimationEvent&) {
            if (TyrScript* t = self.get()) t->HideByAnimation();
        });
    }
}

void TyrScript::onStart() {
    BossEnemyScript::onStart();
    player = plr;
    enemyMan = findEnemyManager();
    shootingEnemyScript = takeShooter([](eng::SceneObject& shot) { scaleInShot(shot); });
    eng::Ref<TyrScript> self(this);
    OnDamageDeniedAction += [self](EnemyScript&) {
        if (TyrScript* t = self.get())
            if (EnemyShieldFX* fx = t->shield.get()) fx->Flash();
    };
    bindAttack(0, [this] { Attack(); });
}

void TyrScript::ReadFields(const BossFields& f) {
    invicibleCooldown = f.number("invicibleCooldown", invicibleCooldown);
    invicibleTime = f.number("invicibleTime", invicibleTime);
    p2Cadency = f.number("p2Cadency", p2Cadency);
    spawnedEnemies = f.spawnList("spawnedEnemies");
    if (eng::SceneObject* s = f.part("shield")) shield = s->getComponent<EnemyShieldFX>();
}

bool TyrScript::Phase1(float t) {
    // Comes before the cooldown test, so t plays no part while he hides. With the defaults hiding
    // can start at t = 3, and true is returned once 5 more seconds of frame time have been counted
    // off.
    if (invincibleLeft > 0) {
        invincibleLeft -= world().time().deltaTime;
        if (invincibleLeft > 0) return false;
        damageable = true;
        setAnimBool("Hide", false);
        return true;
    }
    if (t >= invicibleCooldown + nextPhaseDelay && bothAlive()) {
        invincibleLeft = invicibleTime;
        setAnimBool("Hide", true);
        currentPhaseAttack = 1;
        nextPhaseDelay = 0;
    }
    // Also returned by the call that starts the hiding, since the phase is not over until the
    // countdown ends.
    return false;
}

bool TyrScript::Phase2(float t) {
    if (t < p2Cadency + nextPhaseDelay || !bothAlive()) return false;
    currentPhaseAttack = 2;
    // Assigned, not added up, so repeats do not pile on: with the defaults a further Phase2 waits
    // 10 + 4 = 14, and a Phase1 waits 3 + 4 = 7 and then clears it.
    nextPhaseDelay = kPhase2ExtraDelay;
    setAnimBool("Hide", true);
    startRoutine(unhideAfter(kPhase2HideSeconds));
    return true;
}

eng::Task TyrScript::unhideAfter(float seconds) {
    co_await eng::seconds(seconds);
    setAnimBool("Hide", false);
}

void TyrScript::Attack() {
    ShootingEnemy* gun = shootingEnemyScript.get();
    if (currentPhaseAttack == 1) {
        // Invulnerability begins with the attack or HideByAnimation, not when Phase1 sets "Hide",
        // so he can be hurt in between. It takes effect even without a gun.
        damageable = false;
        if (gun) instantFan(*gun, muzzlePoint(*gun), kP1Shots, kP1Cone, kDownward);
    } else if (gun) {
        instantFan(*gun, muzzlePoint(*gun), kP2Shots, kP2Cone, kDownward);
    }
}

void TyrScript::OnDied() {
    BossEnemyScript::OnDied();
    trigger("Die");
}

void TyrScript::remapReferences(const eng::CloneMap& map) {
    BossEnemyScript::remapReferences(map);
    map.remap(shield);
}

}  // namespace rs

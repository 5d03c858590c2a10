/*
 * Steers a shot towards an enemy. Each movement step runs the base bullet's movement first, then
 * either turns the velocity towards a living target or, without one, counts down to the next
 * search. A target is kept until it dies or disappears, even if another comes closer, and a newly
 * found one is steered at from the following step. Impact effects are instantiated on demand and
 * destroyed after a delay taken from their particles.
 */
#include "player/auto_aim_bullet.h"

#include <algorithm>

#include "player/enemy.h"
#include "engine/math/mathf.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "player/bullet_fx_script.h"

namespace rs {

void AutoAimBullet::onCreate() {
    StartStep();
    aimRadius = kUnlimitedAim;
}

EnemyScript* AutoAimBullet::PickTarget(const std::vector<EnemyScript*>& candidates) const {
    const eng::Vec2 me = transform().position().xy();
    EnemyScript* best = nullptr;
    float bestDist = aimRadius;
    for (EnemyScript* e : candidates) {
        if (!e || e->isDead) continue;
        const eng::Vec2 p = e->transform().position().xy();
        // Ahead means higher up, whatever the sideways offset: for a shot at y 1 with a minimum of
        // 2, an enemy at y 2.9 is skipped and one at y 3 qualifies.
        if (p.y < me.y + minimumDistAheadToAim) continue;
        const float d = (p - me).magnitude();
        if (d < bestDist) {
            bestDist = d;
            best = e;
        }
    }
    return best;
}

void AutoAimBullet::UpdateMovement() {
    BulletScript::UpdateMovement();
    const float dt = world().time().deltaTime;
    EnemyScript* target = currentTarget.get();
    if (target && !target->isDead) {
        const eng::Vec2 to = target->transform().position().xy() - transform().position().xy();
        const float heading = eng::mathf::angleOf(bulletVel);
        const float limit = turningSpeed * dt;
        // Takes the signed shortest turn and limits it for this frame. At 10 degrees per second
        // and a dt of 0.02 the limit is 0.2, so a heading of 90 with the target at 60 becomes
        // 89.8.
        const float turn = std::clamp(eng::mathf::deltaAngle(heading, eng::mathf::angleOf(to)), -limit, limit);
        // Rebuilt from the new angle and the old length, so turning changes the direction but not
        // the speed.
        bulletVel = eng::mathf::direction(heading + turn) * bulletVel.magnitude();
        faceAlong(bulletVel);
        return;
    }
    // Runs only while there is no living target, which spares a world search on every frame. From
    // the initial 0 the first search happens at once; later ones are half a second apart.
    timeToUpdate -= dt;
    if (timeToUpdate > 0) return;
    timeToUpdate = kRetargetSeconds;
    enemies.clear();
    world().findAll(enemies);
    currentTarget = PickTarget(enemies);
}

void AutoAimBullet::SpawnFx() {
    BulletFxScript* prefab = fxPrefab.get();
    if (!prefab) return;
    eng::SceneObject& fx = world().instantiate(prefab->sceneObject(), transform().parent());
    fx.transform().setPosition(transform().position());
    // Nobody pools this copy: it plays once and goes when its particles have.
    float lifetime = 0;
    if (BulletFxScript* f = fx.getComponent<BulletFxScript>())
        if (eng::ParticleSystem* ps = f->mainEffect.get()) {
            // A looping effect would still be emitting when the copy is destroyed.
            ps->main.looping = false;
            ps->play();
            lifetime = ps->main.startLifetime;
        }
    // Without an effect component or a main effect, lifetime is still 0 and the copy is destroyed
    // with no delay.
    world().destroy(fx, lifetime);
}

}  // namespace rs

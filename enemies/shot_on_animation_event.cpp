/*
 * Takes over the shooter's request handlers and runs them from the attack clip's "Shoot" event.
 */
#include "enemies/shot_on_animation_event.h"

#include "enemies/enemy_script.h"
#include "enemies/shooting_enemy.h"
#include "engine/anim/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/services/log.h"

namespace rs {

void ShotOnAnimationEvent::onCreate() {
    ShootingEnemy* shooter = sceneObject().getComponent<ShootingEnemy>();
    eng::Animator* animator = sceneObject().getComponentInParent<eng::Animator>(true);
    if (!shooter || !animator) {
        eng::Log::warn("ShotOnAnimationEvent on '" + sceneObject().name() + "' needs a shooter and an animator");
        return;
    }
    requests_ = std::move(shooter->onShootRequested);
    // TryAttack now raises an empty signal. Handlers added after this point stay with the shooter
    // and still run at once.
    shooter->onShootRequested = eng::Signal<>();
    eng::Ref<ShotOnAnimationEvent> self(this);
    eng::Ref<ShootingEnemy> gun(shooter);
    animator->bindEvent("Shoot", [self, gun](const eng::AnimationEvent&) {
        ShotOnAnimationEvent* s = self.get();
        ShootingEnemy* g = gun.get();
        // Asked again because the enemy or the hero may have died since the attack began.
        if (s && g && g->CanShoot()) s->requests_();
    });
}

}  // namespace rs

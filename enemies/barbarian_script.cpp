/*
 * Sets the enemy's speed each frame from its lost health, then updates its swing, until it is
 * dead.
 */
#include "enemies/barbarian_script.h"

#include "enemies/enemy_script.h"
#include "engine/math/mathf.h"
#include "engine/scene/scene_object.h"

namespace rs {

void BarbarianScript::onCreate() { enemy_ = sceneObject().getComponent<EnemyScript>(); }

void BarbarianScript::onUpdate() {
    EnemyScript* e = enemy_.get();
    if (!e || e->isDead) return;
    // At 25 of 100 health, hurt is 0.75 and the default speeds give 1.25.
    const float hurt = e->maxHealth > 0 ? 1 - e->health / e->maxHealth : 0.0f;
    e->speed = eng::mathf::lerp(startSpeed, maxSpeed, hurt);
    attack.update(*e, e->plr.get());
}

}  // namespace rs

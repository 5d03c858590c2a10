/*
 * Counts down a randomly drawn lifetime while running the near attack, then kills the enemy
 * through its own damage path.
 */
#include "enemies/bug_script.h"

#include "enemies/enemy_script.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/random.h"

namespace rs {

void BugScript::onCreate() {
    enemy_ = sceneObject().getComponent<EnemyScript>();
    // With the defaults this lands between 1.8 and 2.2 seconds, so bugs created together do not
    // all burst together.
    lifetimeLeft = timeToDie + world().random().gameplay.range(-kLifetimeJitter, kLifetimeJitter);
}

void BugScript::onUpdate() {
    EnemyScript* e = enemy_.get();
    if (!e || e->isDead) return;
    attack.update(*e, e->plr.get());
    // Stays at or below zero once spent, so refused damage is tried again on every update until
    // isDead is set.
    lifetimeLeft -= world().time().deltaTime;
    // Ordinary damage: refused until the bug is inside the view.
    if (lifetimeLeft <= 0) e->TakeDamage(e->maxHealth);
}

}  // namespace rs

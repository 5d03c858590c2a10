/*
 * Triggers an enemy's attack a single time, when a living enemy first has the hero within reach.
 */
#include "enemies/near_attack.h"

#include "enemies/enemy_script.h"
#include "engine/scene/scene_object.h"

namespace rs {

bool NearAttack::update(EnemyScript& enemy, const PlayerScript* player) {
    if (attacked || enemy.isDead || !player) return false;
    const eng::Vec2 d = player->transform().position().xy() - enemy.transform().position().xy();
    // Compares squares to avoid a root: 1.4 gives a limit of 1.96, itself out of reach.
    if (d.sqrMagnitude() >= attackDist * attackDist) return false;
    attacked = true;
    enemy.OnAttack();
    return true;
}

}  // namespace rs

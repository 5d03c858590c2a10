#pragma once
// "One attack when near", shared by the melee kinds: the first time the hero
// comes within `attackDist` of a live enemy its "Attack" trigger fires, once.
#include "enemies/hero.h"

namespace rs {

class EnemyScript;

struct NearAttack {
    float attackDist = 1.4f;
    bool attacked = false;

    // True on the frame the attack fires.
    bool update(EnemyScript& enemy, const PlayerScript* player);
};

}  // namespace rs

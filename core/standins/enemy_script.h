#pragma once
// Stand-in for the common enemy and boss components: the flags the drops read
// and the death and exit callbacks the map entities subscribe to.
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace rs::standin {

class EnemyScript : public eng::ComponentT<EnemyScript> {
public:
    bool dropsMoney = true;
    bool canDropPowerup = true;
    bool isDead = false;
    eng::Signal<EnemyScript&> OnDeathAction;
    eng::Signal<EnemyScript&> OnReachedEndAction;
};

class BossEnemyScript : public eng::ComponentT<BossEnemyScript, EnemyScript> {};

}  // namespace rs::standin

namespace rs {
using EnemyScript = standin::EnemyScript;
using BossEnemyScript = standin::BossEnemyScript;
}

#pragma once
// Stand-in for the boss component: an enemy with the resting point the wave
// director sets and the two health-threshold notices it answers with
// power-ups. No walk-in, phases or boss death yet.
#include "enemies/enemy_script.h"
#include "engine/core/signal.h"
#include "engine/math/vec.h"

namespace rs::standin {

class BossEnemyScript : public eng::ComponentT<BossEnemyScript, EnemyScript> {
public:
    eng::Vec2 walkToPos;
    float walkToPosOffset = 0;
    eng::Signal<> OneThirdHealthAction;
    eng::Signal<> TwoThirdHealthAction;
};

}  // namespace rs::standin

namespace rs {
using BossEnemyScript = standin::BossEnemyScript;
}

#pragma once
// An enemy shot: flies at its velocity, drifts down with the ground unless
// told not to, and ends on a shot destroyer, the hero's shield or anything
// that kills the hero. Any enemy shot that reaches the hero kills it.
#include "engine/core/signal.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"

namespace rs {

class EnemyBulletScript : public eng::ComponentT<EnemyBulletScript> {
public:
    float defaultDamage = 1;  // not read
    bool scrollWithMap = true;
    float targetShiftX = 0;   // not read
    eng::Signal<EnemyBulletScript&> OnDestroy;
    eng::Vec2 velocity;  // units per second

    void onUpdate() override;
    void onTriggerEnter(eng::Collider2D& other) override;
};

}  // namespace rs

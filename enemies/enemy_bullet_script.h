#pragma once
// An enemy shot: flies at its velocity, drifts down with the ground unless
// told not to, and ends on a shot destroyer, the hero's shield or anything
// that kills the hero. Any enemy shot that reaches the hero kills it.
#include "engine/core/signal.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"

namespace eng {
class SceneObject;
}

namespace rs {

template <class T>
class SimplePool;

class EnemyBulletScript : public eng::ComponentT<EnemyBulletScript> {
public:
    float defaultDamage = 1;  // not read
    bool scrollWithMap = true;
    float targetShiftX = 0;   // not read
    eng::Signal<EnemyBulletScript&> OnDestroy;
    eng::Vec2 velocity;  // units per second

    void onUpdate() override;
    void onTriggerEnter(eng::Collider2D& other) override;

    // The shot ends: OnDestroy, then back to its pool or destroyed.
    void Finish();
    // Where Finish parks the shot's object, until it is taken again.
    void ReturnTo(SimplePool<eng::SceneObject>* pool) { returnPool_ = pool; }

private:
    SimplePool<eng::SceneObject>* returnPool_ = nullptr;
};

}  // namespace rs

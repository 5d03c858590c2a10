#pragma once
// Kinematic mover for trigger physics: each physics step adds gravity to its
// velocity and its velocity to the object's world position. Colliders on its
// object and on descendants belong to it (they never contact each other).
#include "engine/math/vec.h"
#include "engine/physics/physics_slot.h"
#include "engine/scene/component.h"

namespace eng {

class Body2D final : public ComponentT<Body2D> {
public:
    Vec2 velocity;
    float gravityScale = 0;
    bool simulated = true;  // false freezes the body; its colliders still report

    Body2D() { setPhysicsRole(PhysicsRole::Body); }
    Body2D(const Body2D&) = default;
    ~Body2D() override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    PhysicsSlot slot_;
};

}  // namespace eng

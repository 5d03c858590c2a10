#pragma once
// Base of the trigger shapes. Registered with the world's PhysicsWorld while
// enabled on an active object; contacts are reported to the trigger hooks of
// the components on its object and on its attached body's object.
#include <cstdint>

#include "engine/math/vec.h"
#include "engine/physics/physics_slot.h"
#include "engine/physics/shape2d.h"
#include "engine/scene/component.h"

namespace eng {

class Body2D;

// Who a collider belongs to: its attached body and the trigger hooks that
// hear its contacts. Kept until the hierarchy or the components around the
// collider change (PhysicsWorld::ownersChanged); copies start unresolved.
struct ColliderOwner {
    Body2D* body = nullptr;
    SceneObject* bodyObject = nullptr;  // the body's object when it is not the collider's
    uint32_t hooks = 0;                 // trigger hook bits of the components on both objects
    bool valid = false;

    ColliderOwner() = default;
    ColliderOwner(const ColliderOwner&) {}
    ColliderOwner& operator=(const ColliderOwner&) {
        valid = false;
        return *this;
    }
};

class Collider2D : public Component {
public:
    Vec2 offset;  // in the object's local space (scaled and rotated with it)

    ~Collider2D() override;

    // The Body2D on this object or its nearest ancestor, or null.
    Body2D* attachedBody() const { return owner().body; }
    const ColliderOwner& owner() const {
        if (!owner_.valid) resolveOwner();
        return owner_;
    }
    // Current world shape and its axis-aligned bounds (read from the transform now).
    virtual Shape2D worldShape() const = 0;
    Rect bounds() const;
    bool isRegistered() const { return slot_.valid(); }

    // Final: a collider is only a shape; put behaviour in another component.
    void onEnable() final;
    void onDisable() final;

protected:
    Collider2D() { setPhysicsRole(PhysicsRole::Collider); }
    Collider2D(const Collider2D&) = default;
    Vec2 worldCenter() const;

private:
    friend class PhysicsWorld;
    void resolveOwner() const;
    PhysicsSlot slot_;
    mutable ColliderOwner owner_;
};

}  // namespace eng

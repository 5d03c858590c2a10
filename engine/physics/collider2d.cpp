/*
 * Registers a collider with its world's physics while enabled. Disabling sends the Exits still
 * owed, whereas the destructor's fallback sends none. The owner is resolved on first use and
 * cached until ownersChanged clears it; bounds are recomputed on every call.
 */
#include "engine/physics/collider2d.h"

#include "engine/physics/body2d.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace eng {

Collider2D::~Collider2D() {
    // Only reached while registered if the object was freed without the
    // usual onDisable; drop the proxy so nothing points at freed memory.
    if (slot_.valid()) world().physics().forgetCollider(*this);
}

namespace {

// Disabled components count too, so the mask may name hooks nobody currently hears; delivery
// checks isActiveAndEnabled.
uint32_t triggerHooksOf(const SceneObject& o) {
    uint32_t m = 0;
    for (auto& c : o.components()) m |= c->hookMask() & kHookTrigger;
    return m;
}

}  // namespace

void Collider2D::resolveOwner() const {
    Body2D* body = nullptr;
    for (const SceneObject* o = &sceneObject(); o && !body; o = o->parentObject())
        for (auto& c : o->components())
            if (c->physicsRole() == PhysicsRole::Body) {
                body = static_cast<Body2D*>(c.get());
                break;
            }
    SceneObject* bodyObject = body ? &body->sceneObject() : nullptr;
    // Null for a body on the collider's own object, or its components would be called twice per
    // event.
    if (bodyObject == &sceneObject()) bodyObject = nullptr;
    owner_.body = body;
    owner_.bodyObject = bodyObject;
    owner_.hooks = triggerHooksOf(sceneObject()) | (bodyObject ? triggerHooksOf(*bodyObject) : 0u);
    owner_.valid = true;
}

Rect Collider2D::bounds() const {
    Aabb b = aabbOf(worldShape());
    return {b.min.x, b.min.y, b.max.x - b.min.x, b.max.y - b.min.y};
}

void Collider2D::onEnable() { world().physics().addCollider(*this); }
void Collider2D::onDisable() { world().physics().removeCollider(*this); }

// At world scale 2 without rotation, offset (1, 0) lands 2 units right of the origin.
Vec2 Collider2D::worldCenter() const { return transform().transformPoint(Vec3(offset)).xy(); }

}  // namespace eng

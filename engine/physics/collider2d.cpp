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

Body2D* Collider2D::attachedBody() const { return sceneObject().getComponentInParent<Body2D>(true); }

Rect Collider2D::bounds() const {
    Aabb b = aabbOf(worldShape());
    return {b.min.x, b.min.y, b.max.x - b.min.x, b.max.y - b.min.y};
}

void Collider2D::onEnable() { world().physics().addCollider(*this); }
void Collider2D::onDisable() { world().physics().removeCollider(*this); }

Vec2 Collider2D::worldCenter() const { return transform().transformPoint(Vec3(offset)).xy(); }

}  // namespace eng

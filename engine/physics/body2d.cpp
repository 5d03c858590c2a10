/*
 * Registers the body with the physics world while enabled, and unregisters it on disable or,
 * failing that, on destruction.
 */
#include "engine/physics/body2d.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"

namespace eng {

Body2D::~Body2D() {
    if (slot_.valid()) world().physics().removeBody(*this);  // freed without onDisable
}

void Body2D::onEnable() { world().physics().addBody(*this); }
void Body2D::onDisable() { world().physics().removeBody(*this); }

}  // namespace eng

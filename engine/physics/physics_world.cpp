#include "engine/physics/physics_world.h"
namespace eng {
void PhysicsWorld::step(float) { (void)world_; }
}  // namespace eng

#pragma once
// Enemy shots come from pools, one per shot template, kept by the scene's
// Parents (without one, every shot is a fresh copy). A shot that ends is parked
// (World::park) with its tweens killed; the next shot of its kind takes it
// back, reset to the template's state, placed and switched on in the place a
// fresh copy would take (World::reviveAsNew). A pool with nothing
// parked makes a new copy; shots destroyed otherwise (a run's reset clears
// them) simply never come back.
#include "engine/math/quat.h"
#include "engine/math/vec.h"

namespace eng {
class SceneObject;
class Transform;
class World;
}  // namespace eng

namespace rs {

template <class T>
class SimplePool;

// A shot of `shotTemplate` at `at`, turned by `rotation`, under `parent`.
eng::SceneObject& TakeEnemyShot(eng::World& world, const eng::SceneObject& shotTemplate, eng::Vec3 at,
                                eng::Quat rotation, eng::Transform* parent);
// An ended shot goes to `pool` at the end of the frame, where a destroyed one would go.
void ParkEnemyShot(eng::SceneObject& shot, SimplePool<eng::SceneObject>& pool);

}  // namespace rs

/*
 * Builds the parent registry and its two holder transforms. Create makes the object, the component
 * and both holders in one go, while onCreate claims the singleton and adds just the holders that
 * are still null.
 */
#include "map/parents.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/singleton.h"
#include "engine/scene/world.h"

namespace rs {

Parents& Parents::Create(eng::World& world, eng::Transform* parent) {
    eng::SceneObject& object = world.create("Parents", parent);
    Parents& parents = object.addComponent<Parents>();
    parents.movableEntities = &world.create("MovableEntities", &object.transform()).transform();
    parents.enemyBullets = &world.create("EnemyBullets", &object.transform()).transform();
    return parents;
}

void Parents::onCreate() {
    // A second registry fails the claim and leaves here, before this hook makes any holders for
    // it.
    if (!eng::claimSingleton(instance, *this)) return;
    // Built by hand rather than through Create: still give the holders.
    if (!movableEntities) movableEntities = &world().create("MovableEntities", &transform()).transform();
    if (!enemyBullets) enemyBullets = &world().create("EnemyBullets", &transform()).transform();
}

}  // namespace rs

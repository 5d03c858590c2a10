/*
 * Switches off the layer pairs that should not meet in the stage world and moves whole object
 * trees between layers. The matrix is set by exception: a pair not named here keeps the setting
 * the physics world already had.
 */
#include "stageworld/common/layers.h"

#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace sw {

void setupLayerMatrix(eng::World& world) {
    eng::PhysicsWorld& p = world.physics();
    // Runs over each layer index, kDead itself included, so moving an object to kDead is enough to
    // end its contacts.
    for (int a = 0; a < eng::LayerMatrix::kLayers; ++a) p.setLayerCollision(a, layers::kDead, false);
    using namespace layers;
    p.setLayerCollision(kEnemy, kEnemy, false);
    p.setLayerCollision(kEnemyShot, kEnemyShot, false);
    p.setLayerCollision(kEnemyShot, kEnemy, false);
    p.setLayerCollision(kEnemyShot, kPlayerShot, false);
    p.setLayerCollision(kPlayerShot, kPlayerShot, false);
    p.setLayerCollision(kPlayerShot, kPlayer, false);
    p.setLayerCollision(kPlayerShot, kPickup, false);
    p.setLayerCollision(kPickup, kPickup, false);
    p.setLayerCollision(kPickup, kEnemy, false);
    p.setLayerCollision(kPickup, kEnemyShot, false);
    // The magnet's pair with kPickup is left untouched, as is the bomb's with kEnemy further down.
    p.setLayerCollision(kMagnet, kEnemy, false);
    p.setLayerCollision(kMagnet, kEnemyShot, false);
    p.setLayerCollision(kMagnet, kPlayerShot, false);
    p.setLayerCollision(kMagnet, kPlayer, false);
    p.setLayerCollision(kBomb, kPlayer, false);
    p.setLayerCollision(kBomb, kPlayerShot, false);
    p.setLayerCollision(kBomb, kPickup, false);
    p.setLayerCollision(kBomb, kEnemyShot, false);
}

// Overwrites whatever layers the children had; they are not remembered, so a caller who wants them
// back must store them first.
void setLayerRecursive(eng::SceneObject& obj, int layer) {
    obj.setLayer(layer);
    for (eng::Transform* c : obj.transform().children()) setLayerRecursive(c->sceneObject(), layer);
}

}  // namespace sw

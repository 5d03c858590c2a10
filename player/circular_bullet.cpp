/*
 * Places the shot on a circle around its parent object on each update and ends it once that object
 * is gone.
 */
#include "player/circular_bullet.h"

#include <cmath>

#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace rs {

void CircularBullet::StartStep() {
    BulletScript::StartStep();
    // A parent assigned beforehand is kept.
    if (!parent) parent = sceneObject().parentObject();
}

void CircularBullet::remapReferences(const eng::CloneMap& map) { map.remap(parent); }

void CircularBullet::UpdateMovement() {
    const eng::SceneObject* centre = parent.get();
    if (!centre) {
        // What it circled is gone (the hero changed weapon): the shot ends.
        End();
        return;
    }
    // Speed 2, factor 1 and a 0.5 s frame add 1 radian, whatever the radius.
    angle += bulletSpeedMul * bulletVel.magnitude() * world().time().deltaTime;
    const eng::Vec3 c = centre->transform().position();
    transform().setPosition({c.x + std::cos(angle) * defaultRadius, c.y + shiftY + std::sin(angle) * defaultRadius, 0});
}

}  // namespace rs

/*
 * Moves its object onto the target's world point, or leaves it in place when there is no target to
 * follow.
 */
#include "ui/ui_point_follower.h"

#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "player/powerups/resource_wave_container.h"

namespace rs {

void UiPointFollower::remapReferences(const eng::CloneMap& map) { map.remap(target); }

void UiPointFollower::follow() {
    if (const eng::SceneObject* t = target.get()) sceneObject().transform().setPosition(worldPointOf(*t));
}

}  // namespace rs

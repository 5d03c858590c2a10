/*
 * Adds each frame's delta to a timer and fires two one-shot switches as it reaches their times.
 */
#include "util/deactivate_after_time.h"

#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace rs {

void DeactivateAfterTime::onUpdate() {
    timer += world().time().deltaTime;
    // The flag is set even when the reference is empty, so switching on is not retried.
    if (!activated && timer >= activationTime) {
        activated = true;
        if (eng::SceneObject* o = deactivatedObject.get()) o->setActive(true);
    }
    // Here the flag waits for an object.
    if (eng::SceneObject* o = deactivatedObject.get(); o && !deactivated && deactivationTime <= timer) {
        deactivated = true;
        o->setActive(false);
    }
}

void DeactivateAfterTime::remapReferences(const eng::CloneMap& map) { map.remap(deactivatedObject); }

}  // namespace rs

/*
 * Schedules the delayed destruction once, on start, so seconds must be set before then.
 */
#include "enemies/destroy_after.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace rs {

void DestroyAfter::onStart() { world().destroy(sceneObject(), seconds); }

}  // namespace rs

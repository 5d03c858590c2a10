#include "stageworld/behaviour/lifetime.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace sw {

void Lifetime::onUpdate() {
    if (m_ended) return;
    m_timer += world().time().deltaTime;
    if (m_timer < lifeTime) return;
    // Once: a subscriber's end (a boss object's death sequence) must not restart every frame.
    m_ended = true;
    if (!onLifeTimeEnd.empty()) onLifeTimeEnd();
    else world().destroy(sceneObject());
}

}  // namespace sw

/*
 * Advances the local angle by rate times elapsed time: 90 degrees a second over 0.1 seconds adds
 * 9.
 */
#include "player/spin.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace rs {

void Spin::onUpdate() {
    transform().setLocalZAngle(transform().localZAngle() + degreesPerSecond * world().time().deltaTime);
}

}  // namespace rs

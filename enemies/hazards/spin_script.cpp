/*
 * Adds a small z turn to the local rotation each frame, scaled by delta time to keep the speed
 * independent of frame rate.
 */
#include "enemies/hazards/spin_script.h"

#include "engine/math/quat.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace rs {

void SpinScript::onUpdate() {
    const float degrees = m_spinSpeed * world().time().deltaTime;
    transform().setLocalRotation(transform().localRotation() * eng::Quat::fromZ(degrees));
}

}  // namespace rs

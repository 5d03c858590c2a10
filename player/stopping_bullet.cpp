/*
 * Slows a shot by its drag and ends it with its effect when its time runs out.
 */
#include "player/stopping_bullet.h"

#include <cmath>

#include "engine/scene/world.h"

namespace rs {

void StoppingBullet::UpdateMovement() {
    const float dt = world().time().deltaTime;
    // The power makes the slowdown independent of step length: two steps of 0.5 seconds give the
    // same 0.95 as one of 1.
    bulletVel *= std::pow(drag, dt);
    timeToExplode -= dt;
    if (timeToExplode <= 0 && !ended()) {
        End();
        SpawnFx();
    }
    moveByVelocity();
}

}  // namespace rs

/*
 * Weaves a shot by turning its velocity in small steps while its speed stays the same.
 */
#include "player/sine_bullet.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/scene/world.h"

namespace rs {

void SineBullet::UpdateMovement() {
    lifeTime += world().time().deltaTime;
    const float o = std::cos(lifeTime * hz + side * eng::mathf::kPi / 2) * amplitude;
    const float speed = bulletVel.magnitude();
    // Only the change since the last step is added, otherwise the offsets would pile up: o going
    // from 0 to −10 turns the heading by +10 degrees.
    const float heading = eng::mathf::angleOf(bulletVel) + (lastAngle - o);
    bulletVel = eng::mathf::direction(heading) * speed;
    lastAngle = o;
    faceAlong(bulletVel);  // the look follows the weave
    moveByVelocity();
}

}  // namespace rs

/*
 * Builds the world-space circle; radius 0.5 under scale (-2, 1) becomes 1, so mirroring never
 * makes it negative.
 */
#include "engine/physics/circle_collider2d.h"

#include <cmath>

#include "engine/scene/transform.h"

namespace eng {

Shape2D CircleCollider2D::worldShape() const {
    Vec3 s = transform().lossyScale();
    float scale = std::fmax(std::fabs(s.x), std::fabs(s.y));
    return Shape2D::circle(worldCenter(), std::fabs(radius) * scale);
}

}  // namespace eng

#include "engine/physics/box_collider2d.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/scene/transform.h"

namespace eng {

Shape2D BoxCollider2D::worldShape() const {
    const Transform& t = transform();
    Quat q = t.rotation();
    Vec2 axisX;
    if (q.x == 0 && q.y == 0) {
        // Pure z rotation (every 2D object): (1, 0) turned by q, no trigonometry.
        axisX = Vec2{q.w * q.w - q.z * q.z, 2.0f * q.w * q.z}.normalized();
    } else {
        axisX = mathf::direction(t.zAngle());
    }
    Vec3 s = t.lossyScale();
    Vec2 half{std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f};
    return Shape2D::box(worldCenter(), half, axisX);
}

}  // namespace eng

/*
 * Builds, combines and applies rotations, and converts them to and from Euler angles. euler and
 * eulerDegrees assume the same axis order, so a change to one needs the matching change in the
 * other.
 */
#include "engine/math/quat.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace eng {

Quat Quat::angleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.normalized();
    float half = degrees * mathf::kDeg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::euler(Vec3 d) {
    // Rotation order z, x, y: q = qy * qx * qz.
    Quat qx = angleAxis(d.x, {1, 0, 0});
    Quat qy = angleAxis(d.y, {0, 1, 0});
    Quat qz = angleAxis(d.z, {0, 0, 1});
    return (qy * qx * qz).normalized();
}

Quat Quat::operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w,
            w * o.w - x * o.x - y * o.y - z * o.z};
}

// Needs a unit quaternion. For 90 degrees about z and v = (1, 0, 0), t is (0, 1.414, 0) and the
// sum gives (0, 1, 0).
Vec3 Quat::rotate(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = cross(u, v) * 2.0f;
    return v + t * w + cross(u, t);
}

Quat Quat::normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-8f) return {};
    return {x / m, y / m, z / m, w / m};
}

bool Quat::approxEqual(const Quat& o, float eps) const {
    // q and -q are the same rotation, so the sign of the dot product is ignored.
    float d = std::fabs(x * o.x + y * o.y + z * o.z + w * o.w);
    return d > 1.0f - eps;
}

Vec3 Quat::eulerDegrees() const {
    // Inverse of q = qy * qx * qz (rotation matrix R = Ry Rx Rz).
    float sx = 2.0f * (w * x - y * z);
    // Rounding can push sx slightly past 1, where asin would return NaN.
    sx = mathf::clamp(sx, -1.0f, 1.0f);
    float ax, ay, az;
    // Here y and z turn about the same axis, so only their combination survives: (90, 50, 20)
    // comes back as (90, 30, 0).
    if (std::fabs(sx) > 0.99999f) {
        // Gimbal lock: fold z into y.
        ax = std::copysign(90.0f, sx);
        ay = std::atan2(2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * mathf::kRad2Deg;
        ay = -ay;
        az = 0;
    } else {
        ax = std::asin(sx) * mathf::kRad2Deg;
        ay = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * mathf::kRad2Deg;
        az = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * mathf::kRad2Deg;
    }
    return {mathf::repeat(ax, 360.0f), mathf::repeat(ay, 360.0f), mathf::repeat(az, 360.0f)};
}

}  // namespace eng

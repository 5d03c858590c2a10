#pragma once
// Unit quaternion for full 3D rotations; 2D code mostly reads and writes the z angle.
#include "engine/math/vec.h"

namespace eng {

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static Quat identity() { return {}; }
    // Euler angles in degrees, applied z, then x, then y (the order 2D authoring tools use).
    static Quat euler(Vec3 degrees);
    static Quat euler(float xDeg, float yDeg, float zDeg) { return euler(Vec3{xDeg, yDeg, zDeg}); }
    static Quat angleAxis(float degrees, Vec3 axis);
    static Quat fromZ(float degrees) { return angleAxis(degrees, {0, 0, 1}); }

    Vec3 eulerDegrees() const;  // each angle in [0, 360)
    Quat operator*(const Quat& o) const;
    Vec3 rotate(Vec3 v) const;
    Quat inverse() const { return {-x, -y, -z, w}; }
    Quat normalized() const;
    bool approxEqual(const Quat& o, float eps = 1e-5f) const;
};

inline Vec3 operator*(const Quat& q, Vec3 v) { return q.rotate(v); }

}  // namespace eng
